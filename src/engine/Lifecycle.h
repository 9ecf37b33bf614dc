// The hook state machine of components, shared by the node tree and the engine loop.
// Engine-internal: game code changes state through Node and Component, never through this.
#pragma once

#include <cstdint>
#include <vector>

namespace eng {

class Component;
class Node;

class Lifecycle {
public:
    // Brings one component's hooks in line with its state: Awake when it first runs live and
    // active, OnEnable or OnDisable as its enabled-and-active state changes. Safe to repeat.
    static void Refresh(Component& c);
    static void RefreshSubtree(Node& n);
    // OnDestroy for every awake component of the subtree (after their OnDisable).
    static void DestroyHooks(Node& n);
    static void DestroyHook(Component& c);

    // The enabled and active components of a subtree, in tree order.
    static void CollectRunning(Node& n, std::vector<Component*>& out);
    static void StartIfNeeded(Component& c);
    static void FixedUpdate(Component& c, float dt);
    static void Update(Component& c, float dt);
    // Whether delayed calls of the component may still run (it is not on its way out).
    static bool AcceptsCalls(const Component& c);

    // Counts every change that can alter what CollectRunning gives: a component switched on
    // or off, a node activated, added, moved, reordered or going away, a component added or
    // removed. The engine keeps its running list until this moves.
    static std::uint64_t Generation() { return generation_; }
    static void TreeChanged() { ++generation_; }
    // Whether the component's class has its own FixedUpdate or Update (the engine's lists of
    // what to call per step and per frame leave out the ones that would do nothing).
    static bool HasFixedUpdate(Component& c);
    static bool HasUpdate(Component& c);
    static bool Started(const Component& c);

private:
    static bool ShouldBeAwake(const Component& c);
    static inline std::uint64_t generation_ = 0;
};

}  // namespace eng
