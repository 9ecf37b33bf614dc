// Weak handles to nodes and components. The tree owns its nodes; everything else that keeps
// one for longer than a call (the pool, a screen's cached widgets, delayed calls) holds a
// handle, which reads as empty once the target has been destroyed.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace eng {

class Node;
class Component;

// The shared cell a live object points at itself; its destructor clears it.
template <class T>
struct LifeCell {
    T* target = nullptr;
};

class NodeRef {
public:
    NodeRef() = default;
    NodeRef(const Node* node);  // NOLINT: a node converts to its handle
    NodeRef(const Node& node) : NodeRef(&node) {}  // NOLINT

    Node* get() const { return cell_ ? cell_->target : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    // Checked access: a destroyed or empty handle throws (and the hook guard logs it).
    Node* operator->() const { return Checked(); }
    Node& operator*() const { return *Checked(); }
    // True when the handle once pointed at a node that has been destroyed since.
    bool IsDestroyed() const { return cell_ && !cell_->target; }
    void Reset() { cell_.reset(); }

    friend bool operator==(const NodeRef& a, const NodeRef& b) { return a.get() == b.get(); }

private:
    Node* Checked() const {
        if (Node* n = get()) return n;
        throw std::runtime_error(IsDestroyed() ? "access to a destroyed node" : "access to an empty node handle");
    }
    std::shared_ptr<LifeCell<Node>> cell_;
};

// Shared by every ComponentRef<T>; kept apart so the template stays header-only.
std::shared_ptr<LifeCell<Component>> CellOf(const Component* c);

template <class T>
class ComponentRef {
public:
    ComponentRef() = default;
    ComponentRef(const T* c) : cell_(CellOf(c)) {}  // NOLINT: a component converts to its handle

    T* get() const { return cell_ && cell_->target ? static_cast<T*>(cell_->target) : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    bool IsDestroyed() const { return cell_ && !cell_->target; }
    void Reset() { cell_.reset(); }

    friend bool operator==(const ComponentRef& a, const ComponentRef& b) { return a.get() == b.get(); }

private:
    T* Checked() const {
        if (T* c = get()) return c;
        throw std::runtime_error(IsDestroyed() ? "access to a destroyed component" : "access to an empty component handle");
    }
    std::shared_ptr<LifeCell<Component>> cell_;
};

}  // namespace eng
