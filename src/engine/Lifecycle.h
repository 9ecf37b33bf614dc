// The hook state machine of components, shared by the node tree and the engine loop.
// Engine-internal: game code changes state through Node and Component, never through this.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"

namespace eng {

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

    // Counts every change that can alter the engine's lists of what to start and call: a
    // component that has a hook or is yet to start switched on or off (activity, adding,
    // removing and destroying all come down to that), or such a running component moved to
    // another place in the tree order. The engine keeps its lists until this moves.
    static std::uint64_t Generation() { return generation_; }
    // A change the log does not describe (a scene switch, a new top-level node): every list
    // is collected again.
    static void TreeChanged();
    // The subtree of `n` moved in the tree order (a new parent, a new sibling index).
    static void OrderChanged(const Node& n);

    // The log of the components whose place in the lists may have changed since the log began,
    // each once, so an engine can bring its lists up to date by looking at those alone. A
    // component freed meanwhile stays in it as `gone`, to be dropped from the lists unread.
    struct Change {
        Component* c;
        bool gone;
    };
    static std::uint64_t ChangeLog() { return log_; }
    static const std::vector<Change>& Changes() { return Log(); }
    // Starts a new, empty log; engines that had not read the old one to its end collect anew.
    static void ClearChanges();
    // Before a component is freed.
    static void Forget(Component& c);
    // Whether `a` comes before `b` in the tree order the lists keep (components of one node in
    // their order, a node before its children, `roots` the top-level nodes in order).
    static bool Before(const Component& a, const Component& b, const std::vector<Node*>& roots);
    // Whether the component's class has its own FixedUpdate or Update (the engine's lists of
    // what to call per step and per frame leave out the ones that would do nothing).
    static bool HasFixedUpdate(Component& c) { return (HookBits(c) & 1) != 0; }
    static bool HasUpdate(Component& c) { return (HookBits(c) & 2) != 0; }
    static bool Started(const Component& c) { return c.started_; }
    // Whether the component can be in one of the engine's lists.
    static bool Listed(Component& c) { return !c.started_ || HookBits(c) != 0; }

private:
    static bool ShouldBeAwake(const Component& c);
    static int HookBits(Component& c) { return c.hookBits_ >= 0 ? c.hookBits_ : FindHookBits(c); }
    static int FindHookBits(Component& c);
    static void Changed(Component& c);
    static std::vector<Change>& Log();
    static void LogListedRunning(Node& n);
    static inline std::uint64_t generation_ = 0;
    static inline std::uint64_t log_ = 1;
};

}  // namespace eng
