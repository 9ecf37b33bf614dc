/*
 * Routes pointer, wheel, text and key input to the handler interfaces that components implement.
 * Down sets the focus, reports the press and picks a drag target; Move turns the press into a drag
 * once it has gone far enough, and Up ends it. The drag target stays the same for the whole press,
 * wherever the pointer goes. Text and keys go to the focused component, which Focus alone changes.
 */
#include "engine/ui/UiInput.h"

#include <algorithm>
#include <utility>
#include <cmath>

#include "engine/Graphic.h"
#include "engine/Guard.h"
#include "engine/Node.h"
#include "engine/Pointer.h"
#include "engine/Selectable.h"
#include "engine/ui/PointerHandlers.h"

namespace eng {

namespace {

bool TakesPointer(const Node& n) {
    if (n.blocksPointer) return true;
    for (const auto& c : n.components()) {
        if (!c->enabled()) continue;
        if (dynamic_cast<const Graphic*>(c.get()) || dynamic_cast<const Selectable*>(c.get())) return true;
    }
    return false;
}

// Walks depth first, parents before children, and lets each later match replace the earlier one,
// so the last node in that order wins. Children are visited even when the point is outside their
// parent, since they may stick out of it; only clipsChildren narrows where they can be hit.
void Visit(Node& n, const Frame& parent, const RectF& clip, Vec2 p, Node*& best) {
    if (!n.activeSelf()) return;
    const Frame f = ChildFrame(parent, std::as_const(n).rect());
    const RectF r = f.WorldRect();
    if (clip.Contains(p.x, p.y) && r.Contains(p.x, p.y) && TakesPointer(n)) best = &n;
    const RectF inner = n.clipsChildren ? clip.Intersect(r) : clip;
    for (const auto& ch : n.children()) Visit(*ch, f, inner, p, best);
}

// Starts at the node itself and climbs, so a drag over a child without a handler can reach the
// scroll view around it. Inactive nodes are passed over, not treated as the end.
template <class Handler>
Component* FindUpwards(Node* n) {
    for (; n; n = n->parent()) {
        if (!n->activeInHierarchy()) continue;
        for (const auto& c : n->components())
            if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return c.get();
    }
    return nullptr;
}

// Does nothing when the component is null or lacks the handler, so callers need not check.
template <class Handler, class F>
void Call(Component* c, const char* hook, F&& fn) {
    auto* h = c ? dynamic_cast<Handler*>(c) : nullptr;
    if (h) Guarded(c->nodePtr(), c->TypeName(), hook, [&] { fn(*h); });
}

}  // namespace

Node* UiInput::TopMostAt(const std::vector<Node*>& roots, Vec2 p) {
    Node* best = nullptr;
    const RectF everything{-1e30f, -1e30f, 2e30f, 2e30f};
    for (Node* r : roots)
        if (r) Visit(*r, CanvasFrame(), everything, p, best);
    return best;
}

void UiInput::Down(const std::vector<Node*>& roots, Vec2 p) {
    const PointerHit hit = PointerRouter::HitTest(roots, p.x, p.y);
    // A component that is not interactable gets neither focus nor OnPointerDown.
    Component* target = hit.target && hit.target->IsInteractable() ? hit.target : nullptr;
    if (target && dynamic_cast<TextInputHandler*>(target)) {
        Focus(target);
    } else {
        // A press on anything but a text field takes the focus away.
        Focus(nullptr);
    }
    Call<PointerDownHandler>(target, "OnPointerDown", [p](PointerDownHandler& h) { h.OnPointerDown(p); });
    pressed_ = true;
    dragging_ = false;
    pressAt_ = p;
    // Found apart from the press target: a press on a button inside a list can still drag the
    // list.
    dragTarget_ = ComponentRef<Component>(FindUpwards<DragHandler>(TopMostAt(roots, p)));
}

void UiInput::Move(const std::vector<Node*>& roots, Vec2 p, PointerRouter& pointer) {
    (void)roots;
    if (!pressed_) return;
    Component* target = dragTarget_.get();
    // Without a drag target the press is not cancelled, however far the pointer moves.
    if (!target) return;
    if (!dragging_) {
        if (std::hypot(p.x - pressAt_.x, p.y - pressAt_.y) < kDragThreshold) return;
        dragging_ = true;
        pointer.CancelPress();
        // The drag begins at the press point, so the distance covered before the threshold counts
        // in the OnDrag that follows at once.
        const Vec2 from = pressAt_;
        Call<DragHandler>(target, "OnBeginDrag", [from](DragHandler& h) { h.OnBeginDrag(from); });
    }
    // Read from the reference again, because OnBeginDrag may have changed it.
    Call<DragHandler>(dragTarget_.get(), "OnDrag", [p](DragHandler& h) { h.OnDrag(p); });
}

void UiInput::Up(Vec2 p) {
    // A press that stayed below the threshold gets no OnEndDrag, as it had no OnBeginDrag.
    if (dragging_) Call<DragHandler>(dragTarget_.get(), "OnEndDrag", [p](DragHandler& h) { h.OnEndDrag(p); });
    pressed_ = false;
    dragging_ = false;
    dragTarget_.Reset();
}

void UiInput::Wheel(const std::vector<Node*>& roots, Vec2 p, float delta) {
    // The first test drops NaN, the one value unequal to itself.
    if (!(delta == delta) || delta == 0.f) return;
    Component* target = FindUpwards<WheelHandler>(TopMostAt(roots, p));
    Call<WheelHandler>(target, "OnWheel", [delta](WheelHandler& h) { h.OnWheel(delta); });
}

void UiInput::Focus(Component* field) {
    Component* old = focus_.get();
    if (old == field) return;
    // Set before the calls, so OnBlur and OnFocus already find the new focus in place.
    focus_ = ComponentRef<Component>(field);
    Call<TextInputHandler>(old, "OnBlur", [](TextInputHandler& h) { h.OnBlur(); });
    Call<TextInputHandler>(field, "OnFocus", [](TextInputHandler& h) { h.OnFocus(); });
}

void UiInput::TextInput(const std::string& utf8) {
    Component* f = focus_.get();
    // A field that was disabled or hidden loses the focus at the next input, and that input is
    // dropped.
    if (f && !f->isActiveAndEnabled()) {
        Focus(nullptr);
        return;
    }
    Call<TextInputHandler>(f, "OnTextInput", [&utf8](TextInputHandler& h) { h.OnTextInput(utf8); });
}

void UiInput::Key(InputKey key) {
    Component* f = focus_.get();
    if (!f) return;
    if (!f->isActiveAndEnabled()) {
        Focus(nullptr);
        return;
    }
    Call<TextInputHandler>(f, "OnKey", [key](TextInputHandler& h) { h.OnKey(static_cast<int>(key)); });
    // The field handles the key first, so its OnKey comes before its OnBlur.
    if (key == InputKey::Enter || key == InputKey::Escape) Focus(nullptr);
}

}  // namespace eng
