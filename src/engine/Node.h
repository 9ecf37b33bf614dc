// One object of the scene tree: a name, an active flag, a rectangle placed in its parent's,
// ordered children and components. A node is owned by its parent, or, at the top, by its scene;
// code that keeps a node beyond a call holds a NodeRef.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Handles.h"
#include "engine/RectTransform.h"

namespace eng {

class Scene;

namespace detail {
// One address per component type: the key of a node's lookup cache.
template <class T>
struct TypeKey {
    static constexpr char id = 0;
};
}  // namespace detail

class Node {
public:
    explicit Node(std::string name = "Node");
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // "Canvas/Image_content/showTitle": the names from the top of the tree down to this node.
    std::string Path() const;

    // --- hierarchy
    Node* parent() const { return parent_; }
    Node& Root();
    int ChildCount() const { return static_cast<int>(children_.size()); }
    // Null when the index is outside the children.
    Node* GetChild(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped into the sibling range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Walks names below this node, "a/b/c", taking the first child of each name (inactive ones
    // too). An empty path gives this node; a missing step gives null.
    Node* Find(std::string_view path) const;
    bool IsChildOf(const Node& ancestor) const;

    Node& AddChild(std::string name);
    Node& AddChild(std::unique_ptr<Node> child);
    // Moves the node under `parent` (null: to the top of its scene). With worldPositionStays the
    // node keeps its canvas position and scale; without, it keeps its local values. Moving a
    // node under itself or its own descendant is refused (logged).
    void SetParent(Node* parent, bool worldPositionStays = true);

    // --- activity
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool on);
    // True when the node's tree belongs to a scene that is running (not a resource template,
    // not a scene still being built) and the node is not being destroyed.
    bool IsLive() const;
    bool IsDestroyPending() const;

    // --- placement
    // Writable access is noted, so the layout pass can tell whether anything it reads changed.
    RectTransform& rect() {
        if (!rectNoted_) NoteRectAccess();
        return rect_;
    }
    const RectTransform& rect() const { return rect_; }
    Frame WorldFrame() const;
    RectF WorldRect() const { return WorldFrame().WorldRect(); }
    Vec2 Size() const;  // unscaled width and height
    // The pivot's canvas position.
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 p);
    Vec2 WorldScale() const { return WorldFrame().scale; }
    float InsetFromParentEdge(Edge edge) const;
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
        rect().SetInsetAndSizeFromParentEdge(edge, inset, size);
    }

    // A blocking panel: pointer presses on it go nowhere, so nothing under it is reached.
    bool blocksPointer = false;
    // Children are drawn and hit only inside this node's rectangle.
    bool clipsChildren = false;

    // --- components
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        AttachComponent(std::move(owned));
        return ref;
    }
    Component& AttachComponent(std::unique_ptr<Component> c);

    // The first component that is a T. The answer per type is kept until the components of
    // the node change, since screens ask for the same few types every frame.
    template <class T>
    T* GetComponent() const {
        const void* key = &detail::TypeKey<T>::id;
        for (const Lookup& e : lookups_)
            if (e.key == key) return static_cast<T*>(e.hit);
        T* found = nullptr;
        for (const auto& c : components_)
            if ((found = dynamic_cast<T*>(c.get()))) break;
        lookups_.push_back({key, const_cast<void*>(static_cast<const void*>(found))});
        return found;
    }
    // This node first, then its descendants depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        return FindInSubtree<T>(includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        if (includeInactive || activeInHierarchy()) CollectInSubtree<T>(includeInactive, out);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

    NodeRef Ref() const { return NodeRef(this); }

    // Deep copy of this subtree: names, flags, placement, components (through CloneComponent).
    // The copy belongs to no scene; `map` records which original became which copy.
    std::unique_ptr<Node> CloneTree(CloneMap& map) const;

private:
    friend class NodeRef;
    friend class Scene;
    friend class Lifecycle;
    friend class Engine;
    friend class Resources;
    friend struct LayoutAccess;

    // Takes the node out of its parent or scene; the caller owns it afterwards. Only the engine
    // frees nodes (at the end of a frame), so this is not for game code.
    std::unique_ptr<Node> Detach();

    template <class T>
    T* FindInSubtree(bool includeInactive) const {
        if (T* t = GetComponent<T>()) return t;
        for (const auto& ch : children_) {
            if (!includeInactive && !ch->activeSelf_) continue;
            if (T* t = ch->template FindInSubtree<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    void CollectInSubtree(bool includeInactive, std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const auto& ch : children_)
            if (includeInactive || ch->activeSelf_) ch->template CollectInSubtree<T>(includeInactive, out);
    }
    std::unique_ptr<Node>* OwnerSlot();
    std::vector<std::unique_ptr<Node>>* OwnerList() const;
    Frame ParentFrame() const;
    // Tells the layout pass that this node and the nodes above it must be visited again.
    void MarkLayoutDirty();
    void NoteRectAccess();
    // The list of components changed: cached lookups and the running list are stale.
    void ComponentsChanged();

    struct Lookup {
        const void* key;
        void* hit;
    };

    std::string name_;
    bool activeSelf_ = true;
    bool dying_ = false;         // being destroyed: no hook may wake it again
    bool destroyPending_ = false;
    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;     // set on top-level nodes only
    RectTransform rect_;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::vector<Lookup> lookups_;
    // Layout bookkeeping (see ui/Layout.cpp): whether anything in this subtree changed since the
    // pass last visited it, the pass generation of that visit and the parent size it had then.
    bool rectNoted_ = false;
    bool layoutDirty_ = true;
    bool layoutScrolled_ = false;
    std::uint32_t layoutEpoch_ = 0;
    Vec2 layoutParentSize_{};
    std::shared_ptr<LifeCell<Node>> cell_ = std::make_shared<LifeCell<Node>>(LifeCell<Node>{this});
};

// Which original node or component became which copy, for Component::OnCloned.
class CloneMap {
public:
    void Add(const Node* from, Node* to) { nodes_[from] = to; }
    void Add(const Component* from, Component* to) { components_[from] = to; }
    // The copy of `n` when it was part of the cloned tree, else `n` itself.
    Node* Map(const Node* n) const;
    Component* Map(const Component* c) const;
    NodeRef Map(const NodeRef& r) const { return NodeRef(Map(r.get())); }
    template <class F>
    void ForEachComponentCopy(F&& fn) const {
        for (const auto& [from, to] : components_) fn(*to);
    }
    template <class T>
    ComponentRef<T> Map(const ComponentRef<T>& r) const {
        return ComponentRef<T>(static_cast<T*>(Map(static_cast<const Component*>(r.get()))));
    }

private:
    std::map<const Node*, Node*> nodes_;
    std::map<const Component*, Component*> components_;
};

}  // namespace eng
