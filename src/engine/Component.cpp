/*
 * Ties a component to its handle cell, to Lifecycle and to the current engine's invoker.
 * Scheduling a call throws when no engine is alive, while cancelling or asking about one then does
 * nothing or answers false.
 */
#include "engine/Component.h"

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Lifecycle.h"
#include "engine/Node.h"

namespace eng {

std::shared_ptr<LifeCell<Component>> CellOf(const Component* c) { return c ? c->cell_ : nullptr; }

// The other members take their defaults, so a copy starts unattached, not awoken and with a cell
// of its own.
Component::Component(const Component& other) : enabled_(other.enabled_) {}

Component::~Component() {
    cell_->target = nullptr;
    Lifecycle::Forget(*this);
}

Node& Component::node() const {
    if (!node_) throw std::logic_error(std::string(TypeName()) + " is not attached to a node");
    return *node_;
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    Lifecycle::Refresh(*this);
}

void Component::Invoke(std::string_view name, double seconds, std::function<void()> fn) {
    Engine& e = Engine::Current();
    // Inside a fixed step NowUs is the fixed time, so the delay counts from that step and not from
    // the frame.
    e.invoker().Schedule(*this, name, e.clock().NowUs() + SecondsToMicros(seconds), 0, std::move(fn));
}

void Component::InvokeRepeating(std::string_view name, double delay, double rate, std::function<void()> fn) {
    // A rate that is not a positive number would repeat without end within one frame.
    if (!(rate > 0.00001)) throw std::invalid_argument("InvokeRepeating: repeat rate of " + std::string(name) + " is too small");
    Engine& e = Engine::Current();
    // A rate past the check rounds to at least 10 us, so it cannot become the 0 that Invoke
    // passes.
    e.invoker().Schedule(*this, name, e.clock().NowUs() + SecondsToMicros(delay), SecondsToMicros(rate), std::move(fn));
}

void Component::CancelInvoke(std::string_view name) {
    if (Engine* e = Engine::CurrentOrNull()) e->invoker().Cancel(*this, name);
}

void Component::CancelInvoke() {
    if (Engine* e = Engine::CurrentOrNull()) e->invoker().CancelAll(*this);
}

bool Component::IsInvoking(std::string_view name) const {
    Engine* e = Engine::CurrentOrNull();
    return e && e->invoker().IsPending(*this, name);
}

bool Component::IsInvoking() const {
    Engine* e = Engine::CurrentOrNull();
    return e && e->invoker().IsPendingAny(*this);
}

}  // namespace eng
