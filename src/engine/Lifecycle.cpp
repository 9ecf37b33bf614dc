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
        if (Listed(c)) Changed(c);
        Guarded(c.node_, c.TypeName(), "OnEnable", [&] { c.OnEnable(); });
    } else if (!want && c.enabledState_) {
        c.enabledState_ = false;
        if (Listed(c)) Changed(c);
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

namespace {

// A longer log costs more to read than collecting the lists anew.
constexpr std::size_t kMaxChanges = 256;

int Depth(const Node* n) {
    int d = 0;
    for (; n->parent(); n = n->parent()) ++d;
    return d;
}

// Which of two different nodes comes first in `list` (by address; the first found wins).
template <class List>
bool FirstIn(const List& list, const Node* a, const Node* b) {
    for (const auto& x : list) {
        const Node* n = &*x;
        if (n == a) return true;
        if (n == b) return false;
    }
    return false;
}

}  // namespace

std::vector<Lifecycle::Change>& Lifecycle::Log() {
    // Never freed: components of static objects still leave it while the program ends.
    static auto* changes = new std::vector<Change>;
    return *changes;
}

void Lifecycle::TreeChanged() {
    ++generation_;
    ClearChanges();
}

void Lifecycle::ClearChanges() {
    Log().clear();
    ++log_;
}

void Lifecycle::Changed(Component& c) {
    ++generation_;
    if (c.changeLog_ == log_) return;  // the reader looks at its state then, not at each change
    std::vector<Change>& log = Log();
    if (log.size() >= kMaxChanges) {
        TreeChanged();
        return;
    }
    c.changeLog_ = log_;
    c.changeSlot_ = static_cast<std::uint32_t>(log.size());
    log.push_back({&c, false});
}

void Lifecycle::Forget(Component& c) {
    std::vector<Change>& log = Log();
    if (c.changeLog_ == log_) {
        log[c.changeSlot_].gone = true;
    } else if (c.enabledState_) {
        ++generation_;
        if (log.size() >= kMaxChanges) TreeChanged();
        else log.push_back({&c, true});
    }
}

void Lifecycle::LogListedRunning(Node& n) {
    if (!n.activeSelf_ || n.dying_) return;
    for (const auto& c : n.components_)
        if (c->enabledState_ && Listed(*c)) Changed(*c);
    for (const auto& ch : n.children_) LogListedRunning(*ch);
}

void Lifecycle::OrderChanged(const Node& n) { LogListedRunning(const_cast<Node&>(n)); }

bool Lifecycle::Before(const Component& a, const Component& b, const std::vector<Node*>& roots) {
    const Node* na = a.node_;
    const Node* nb = b.node_;
    if (na == nb) {
        for (const auto& c : na->components_) {
            if (c.get() == &a) return true;
            if (c.get() == &b) return false;
        }
        return false;
    }
    int da = Depth(na), db = Depth(nb);
    for (; da > db; --da) {
        if (na->parent_ == nb) return false;  // b's node is above a's: its components go first
        na = na->parent_;
    }
    for (; db > da; --db) {
        if (nb->parent_ == na) return true;
        nb = nb->parent_;
    }
    while (na->parent_ != nb->parent_) {
        na = na->parent_;
        nb = nb->parent_;
    }
    if (const Node* p = na->parent_) return FirstIn(p->children_, na, nb);
    return FirstIn(roots, na, nb);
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
