#include "engine/Lifecycle.h"

#include "engine/Component.h"
#include "engine/Guard.h"
#include "engine/Node.h"

namespace eng {

bool Lifecycle::ShouldBeAwake(const Component& c) {
    return !c.removing_ && !c.destroyed_ && c.node_ && c.node_->IsLive() && c.node_->activeInHierarchy();
}

void Lifecycle::Refresh(Component& c) {
    if (!c.awoken_ && ShouldBeAwake(c)) {
        c.awoken_ = true;
        Guarded(c.node_, c.TypeName(), "Awake", [&] { c.Awake(); });
    }
    // Awake may have switched things off again, so the state is read afresh.
    const bool want = c.enabled_ && ShouldBeAwake(c);
    if (want && !c.enabledState_) {
        c.enabledState_ = true;
        if (Listed(c)) TreeChanged();
        Guarded(c.node_, c.TypeName(), "OnEnable", [&] { c.OnEnable(); });
    } else if (!want && c.enabledState_) {
        c.enabledState_ = false;
        if (Listed(c)) TreeChanged();
        Guarded(c.node_, c.TypeName(), "OnDisable", [&] { c.OnDisable(); });
    }
}

void Lifecycle::RefreshSubtree(Node& n) {
    // Hooks may add components or children while this walks; it works on snapshots, and the
    // raw pointers stay valid because nothing is freed before the end of the frame.
    std::vector<Component*> comps;
    comps.reserve(n.components_.size());
    for (auto& c : n.components_) comps.push_back(c.get());
    for (Component* c : comps) Refresh(*c);
    std::vector<Node*> kids;
    kids.reserve(n.children_.size());
    for (auto& ch : n.children_) kids.push_back(ch.get());
    for (Node* ch : kids) RefreshSubtree(*ch);
}

void Lifecycle::DestroyHook(Component& c) {
    if (c.destroyed_) return;
    c.destroyed_ = true;
    if (c.awoken_) Guarded(c.node_, c.TypeName(), "OnDestroy", [&] { c.OnDestroy(); });
}

void Lifecycle::DestroyHooks(Node& n) {
    std::vector<Component*> comps;
    for (auto& c : n.components_) comps.push_back(c.get());
    for (Component* c : comps) DestroyHook(*c);
    std::vector<Node*> kids;
    for (auto& ch : n.children_) kids.push_back(ch.get());
    for (Node* ch : kids) DestroyHooks(*ch);
}

bool Lifecycle::HasListedRunning(const Node& n) {
    if (!n.activeSelf_ || n.dying_) return false;
    for (const auto& c : n.components_)
        if (c->enabledState_ && Listed(*c)) return true;
    for (const auto& ch : n.children_)
        if (HasListedRunning(*ch)) return true;
    return false;
}

void Lifecycle::OrderChanged(const Node& n) {
    if (HasListedRunning(n)) TreeChanged();
}

void Lifecycle::CollectRunning(Node& n, std::vector<Component*>& out) {
    if (!n.activeSelf_ || n.dying_) return;
    for (auto& c : n.components_)
        if (c->enabledState_) out.push_back(c.get());
    for (auto& ch : n.children_) CollectRunning(*ch, out);
}

void Lifecycle::StartIfNeeded(Component& c) {
    if (c.started_ || !c.enabledState_) return;
    c.started_ = true;
    Guarded(c.node_, c.TypeName(), "Start", [&] { c.Start(); });
}

void Lifecycle::FixedUpdate(Component& c, float dt) {
    if (!c.enabledState_) return;
    Guarded(c.node_, c.TypeName(), "FixedUpdate", [&] { c.FixedUpdate(dt); });
}

void Lifecycle::Update(Component& c, float dt) {
    if (!c.enabledState_) return;
    Guarded(c.node_, c.TypeName(), "Update", [&] { c.Update(dt); });
}

bool Lifecycle::AcceptsCalls(const Component& c) {
    return !c.removing_ && !c.destroyed_ && !(c.node_ && c.node_->IsDestroyPending());
}

}  // namespace eng

namespace eng {

namespace {

// A component that overrides nothing: what the base hooks resolve to.
class Plain final : public Component {
    ENG_COMPONENT(Plain)
};

}  // namespace


// GCC resolves a virtual member for one object to a plain function address, which tells an
// override from the base's empty hook without calling it. Elsewhere every hook counts as
// overridden, which only costs the calls.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
namespace {
using StepFn = void (*)(Component*, float);
}  // namespace

int Lifecycle::FindHookBits(Component& c) {
    static Plain plain;
    static const StepFn fixedBase = (StepFn)(plain.*(&Component::FixedUpdate));
    static const StepFn frameBase = (StepFn)(plain.*(&Component::Update));
    c.hookBits_ = static_cast<signed char>(((StepFn)(c.*(&Component::FixedUpdate)) != fixedBase ? 1 : 0) |
                                           ((StepFn)(c.*(&Component::Update)) != frameBase ? 2 : 0));
    return c.hookBits_;
}
#pragma GCC diagnostic pop
#else
int Lifecycle::FindHookBits(Component& c) { return c.hookBits_ = 3; }
#endif


}  // namespace eng
