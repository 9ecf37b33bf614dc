/*
 * Turns drags, wheel steps and normalized positions into an offset and moves the content's
 * anchoredPosition to match. The offset is not stored: Offset and MaxOffset work it out from the
 * current rects, so a change of layout counts from the next call. User input and the setters all
 * pass through ScrollTo, which clamps, calls Place and then tells the listeners. OnDrag relies on
 * the start values that OnBeginDrag saved.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Node.h"

namespace eng {

namespace {

// NaN becomes 0. A negative upper bound is raised to 0 because std::clamp needs its bounds in
// order.
float Clamp(float v, float hi) {
    if (!(v == v)) return 0.f;
    return std::clamp(v, 0.f, std::max(hi, 0.f));
}

}  // namespace

// Listeners and drag state are not copied. The copied references are mapped to the cloned nodes
// later, in OnCloned.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Component(other), DragHandler(), WheelHandler(), content(other.content), viewport(other.viewport),
      horizontal(other.horizontal), vertical(other.vertical), scrollSensitivity(other.scrollSensitivity) {}

Node* ScrollRect::Viewport() const {
    if (Node* v = viewport.get()) return v;
    return nodePtr();
}

Vec2 ScrollRect::Offset() const {
    const Node* c = content.get();
    const Node* v = Viewport();
    if (!c || !v) return {};
    // The offset is the content's top-left negated: content lying at y = -50 in the viewport is
    // scrolled by 50.
    const RectF r = LocalRectInParent(c->rect(), v->Size());
    return {-r.x, -r.y};
}

Vec2 ScrollRect::MaxOffset() const {
    const Node* c = content.get();
    const Node* v = Viewport();
    if (!c || !v) return {};
    const Vec2 vs = v->Size();
    const RectF r = LocalRectInParent(c->rect(), vs);
    return {std::max(0.f, r.w - vs.x), std::max(0.f, r.h - vs.y)};
}

// Shifts by the difference from the current offset, so the content's anchors and pivot need no
// separate handling.
void ScrollRect::Place(Vec2 offset) {
    Node* c = content.get();
    if (!c) return;
    const Vec2 now = Offset();
    c->rect().anchoredPosition.x -= offset.x - now.x;
    c->rect().anchoredPosition.y -= offset.y - now.y;
}

void ScrollRect::ScrollTo(Vec2 offset) {
    const Vec2 max = MaxOffset();
    const Vec2 now = Offset();
    // An axis that is switched off keeps its present offset, unclamped.
    const Vec2 next{horizontal ? Clamp(offset.x, max.x) : now.x, vertical ? Clamp(offset.y, max.y) : now.y};
    if (next == now) return;
    Place(next);
    onValueChanged.Invoke(normalizedPosition());
}

bool ScrollRect::ClampToContent() {
    const Vec2 max = MaxOffset();
    const Vec2 now = Offset();
    // Unlike ScrollTo, this clamps both axes whether or not they are switched on.
    const Vec2 next{Clamp(now.x, max.x), Clamp(now.y, max.y)};
    if (next == now) return false;
    Place(next);
    return true;
}

Vec2 ScrollRect::normalizedPosition() const {
    const Vec2 max = MaxOffset();
    const Vec2 o = Offset();
    // Content that fits the viewport shows its end: it counts as scrolled to the bottom.
    const float x = max.x > 0 ? std::clamp(o.x / max.x, 0.f, 1.f) : 0.f;
    // The y axis is flipped: with a maximum of 200, an offset of 50 gives 1 - 50 / 200 = 0.75, and
    // SetNormalizedPosition turns 0.75 back into 50.
    const float y = max.y > 0 ? std::clamp(1.f - o.y / max.y, 0.f, 1.f) : 0.f;
    return {x, y};
}

void ScrollRect::SetNormalizedPosition(Vec2 n) {
    const Vec2 max = MaxOffset();
    ScrollTo({n.x * max.x, (1.f - n.y) * max.y});
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
    SetNormalizedPosition({horizontalNormalizedPosition(), v});
}

// Half a pixel of slack keeps float rounding from hiding the end.
bool ScrollRect::AtBottom() const { return MaxOffset().y - Offset().y <= 0.5f; }

void ScrollRect::OnBeginDrag(Vec2 p) {
    dragStartPointer_ = p;
    dragStartOffset_ = Offset();
}

void ScrollRect::OnDrag(Vec2 p) {
    const Node* v = Viewport();
    const Vec2 scale = v ? v->WorldScale() : Vec2{1.f, 1.f};
    const float sx = scale.x != 0.f ? scale.x : 1.f, sy = scale.y != 0.f ? scale.y : 1.f;
    // Measured from the start of the drag, so clamped moves do not add up. At scale 2, a pointer
    // 40 higher adds 20 to the offset.
    ScrollTo({dragStartOffset_.x - (p.x - dragStartPointer_.x) / sx, dragStartOffset_.y - (p.y - dragStartPointer_.y) / sy});
}

// The vertical axis wins when both are on. With a sensitivity of 60, a delta of -1 adds 60 to the
// offset.
void ScrollRect::OnWheel(float delta) {
    if (vertical) {
        ScrollBy({0.f, -delta * scrollSensitivity});
    } else if (horizontal) {
        ScrollBy({-delta * scrollSensitivity, 0.f});
    }
}

void ScrollRect::OnCloned(const CloneMap& map) {
    content = map.Map(content);
    viewport = map.Map(viewport);
}

std::string ScrollRect::DumpValue() const {
    char buf[64];
    const Vec2 n = normalizedPosition();
    std::snprintf(buf, sizeof buf, "scroll=%.3g,%.3g", static_cast<double>(n.x), static_cast<double>(n.y));
    return buf;
}

}  // namespace eng
