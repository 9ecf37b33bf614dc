// The behaviour attached to a node. The engine calls the hooks; every call is guarded, so an
// exception ends that one callback (it is logged) and play goes on.
//
// Order for one component: Awake when its node first becomes active in a live scene (even
// while the component itself is disabled), OnEnable each time it becomes enabled and active,
// Start once before its first FixedUpdate or Update, then FixedUpdate per fixed step and
// Update per frame while enabled and active, OnDisable when that ends, and OnDestroy when it
// is destroyed after having awoken.
#pragma once

#include <cstdint>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Handles.h"

namespace eng {

class Node;
class CloneMap;

// Declares the clone and the type name for a component class; put it in the class body.
#define ENG_COMPONENT(Type)                                                                       \
public:                                                                                          \
    std::unique_ptr<::eng::Component> CloneComponent() const override { return std::make_unique<Type>(*this); } \
    const char* TypeName() const override { return #Type; }                                     \
                                                                                                 \
private:

class Component {
public:
    virtual ~Component();
    Component& operator=(const Component&) = delete;

    // A fresh copy for Instantiate: fields copied, lifecycle, node and delayed calls not.
    virtual std::unique_ptr<Component> CloneComponent() const = 0;
    virtual const char* TypeName() const = 0;
    // After a whole tree has been cloned: lets a copy point its handles at the cloned nodes.
    virtual void OnCloned(const CloneMap& map) { (void)map; }
    // What the harness dump shows for this component ("" shows nothing).
    virtual std::string DumpValue() const { return {}; }

    // The node it is attached to; node() throws when there is none.
    Node& node() const;
    Node* nodePtr() const noexcept { return node_; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled and its node active in a live scene: what FixedUpdate and Update require.
    bool isActiveAndEnabled() const { return enabledState_; }

    // Delayed calls by name. Times are seconds of game time; they run after the frame updates
    // of the frame in which they fall due, earliest first, then in the order they were asked.
    void Invoke(std::string_view name, double seconds, std::function<void()> fn);
    // Repeats every `rate` seconds after the first delay; a rate at or below 0.00001 s is
    // refused with an exception.
    void InvokeRepeating(std::string_view name, double delay, double rate, std::function<void()> fn);
    template <class C>
    void Invoke(std::string_view name, double seconds, void (C::*method)()) {
        Invoke(name, seconds, [this, method] { (static_cast<C*>(this)->*method)(); });
    }
    template <class C>
    void InvokeRepeating(std::string_view name, double delay, double rate, void (C::*method)()) {
        InvokeRepeating(name, delay, rate, [this, method] { (static_cast<C*>(this)->*method)(); });
    }
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

protected:
    Component() = default;
    Component(const Component& other);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate(float dt) { (void)dt; }
    virtual void Update(float dt) { (void)dt; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class Lifecycle;
    friend class Engine;
    friend struct LayoutAccess;
    friend struct PaintAccess;
    friend std::shared_ptr<LifeCell<Component>> CellOf(const Component* c);

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledState_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool removing_ = false;      // Destroy was asked; gone at the end of the frame
    bool destroyed_ = false;     // OnDestroy ran (or was skipped for a component never awake)
    bool layoutWatched_ = false; // the layout pass compares its fields before each pass
    signed char paintKind_ = -1; // painter's cache: -1 unknown, 0 draws nothing, 1 a Graphic
    signed char hookBits_ = -1;  // which of FixedUpdate and Update the class has; -1 unknown
    // Where the component stands in the log of running-list changes (see Lifecycle.h).
    std::uint64_t changeLog_ = 0;
    std::uint32_t changeSlot_ = 0;
    std::shared_ptr<LifeCell<Component>> cell_ = std::make_shared<LifeCell<Component>>(LifeCell<Component>{this});
};

}  // namespace eng
