/*
 * Turns anchors, pivots and offsets into rectangles. LocalSize and PivotInParent resolve a
 * transform against its parent's unscaled size, and both LocalRectInParent and ChildFrame build on
 * them. Applying ChildFrame from CanvasFrame downwards accumulates origin and scale, from which
 * WorldRect gives the canvas rectangle.
 */
#include "engine/RectTransform.h"

#include <algorithm>

namespace eng {

void RectTransform::StretchToParent() {
    anchorMin = {0.f, 0.f};
    anchorMax = {1.f, 1.f};
    sizeDelta = {0.f, 0.f};
    anchoredPosition = {0.f, 0.f};
}

void RectTransform::PinTo(Vec2 anchor, Vec2 size, Vec2 position) {
    anchorMin = anchor;
    anchorMax = anchor;
    // The pivot follows the anchor, so with a zero position a node pinned to (1, 1) has its
    // bottom-right corner on the parent's.
    pivot = anchor;
    sizeDelta = size;
    anchoredPosition = position;
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const bool horizontal = edge == Edge::Left || edge == Edge::Right;
    const bool farEdge = edge == Edge::Right || edge == Edge::Bottom;
    const float anchor = farEdge ? 1.f : 0.f;
    float& pivotAxis = horizontal ? pivot.x : pivot.y;
    if (horizontal) {
        anchorMin.x = anchorMax.x = anchor;
        sizeDelta.x = size;
    } else {
        anchorMin.y = anchorMax.y = anchor;
        sizeDelta.y = size;
    }
    // The offset places the pivot, not the edge, so a later pivot change moves the rectangle. With
    // inset 10, size 100 and pivot 0.25, the near edge gives 10 + 25 = 35 and the far edge -10 -
    // 75 = -85.
    const float offset = farEdge ? -inset - size * (1.f - pivotAxis) : inset + size * pivotAxis;
    (horizontal ? anchoredPosition.x : anchoredPosition.y) = offset;
}

RectF Frame::WorldRect() const {
    float x0 = origin.x, y0 = origin.y;
    float x1 = origin.x + size.x * scale.x, y1 = origin.y + size.y * scale.y;
    // A negative scale mirrors the rectangle; keep the reported one the right way round.
    if (x1 < x0) std::swap(x0, x1);
    if (y1 < y0) std::swap(y0, y1);
    return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 Frame::ToWorld(Vec2 local) const { return {origin.x + local.x * scale.x, origin.y + local.y * scale.y}; }

Frame CanvasFrame() { return Frame{}; }

// Anchors that coincide make sizeDelta the size itself; anchors apart stretch with the parent. A
// parent width of 200, anchors 0.25 and 0.75 and a delta of -20 give 100 - 20 = 80.
Vec2 LocalSize(const RectTransform& rt, Vec2 parentSize) {
    return {parentSize.x * (rt.anchorMax.x - rt.anchorMin.x) + rt.sizeDelta.x,
            parentSize.y * (rt.anchorMax.y - rt.anchorMin.y) + rt.sizeDelta.y};
}

Vec2 PivotInParent(const RectTransform& rt, Vec2 parentSize) {
    const float refX = parentSize.x * (rt.anchorMin.x + (rt.anchorMax.x - rt.anchorMin.x) * rt.pivot.x);
    const float refY = parentSize.y * (rt.anchorMin.y + (rt.anchorMax.y - rt.anchorMin.y) * rt.pivot.y);
    return {refX + rt.anchoredPosition.x, refY + rt.anchoredPosition.y};
}

RectF LocalRectInParent(const RectTransform& rt, Vec2 parentSize) {
    const Vec2 size = LocalSize(rt, parentSize);
    const Vec2 p = PivotInParent(rt, parentSize);
    return {p.x - size.x * rt.pivot.x, p.y - size.y * rt.pivot.y, size.x, size.y};
}

// Negative when the rectangle reaches past that edge; localScale is not taken into account.
float InsetFromParentEdge(const RectTransform& rt, Vec2 parentSize, Edge edge) {
    const RectF r = LocalRectInParent(rt, parentSize);
    switch (edge) {
        case Edge::Left: return r.x;
        case Edge::Top: return r.y;
        case Edge::Right: return parentSize.x - (r.x + r.w);
        case Edge::Bottom: return parentSize.y - (r.y + r.h);
    }
    return 0.f;
}

Frame ChildFrame(const Frame& parent, const RectTransform& rt) {
    Frame f;
    // The size stays unscaled because children resolve their anchors against it; scale travels
    // separately.
    f.size = LocalSize(rt, parent.size);
    f.scale = {parent.scale.x * rt.localScale.x, parent.scale.y * rt.localScale.y};
    const Vec2 pivotWorld = parent.ToWorld(PivotInParent(rt, parent.size));
    // The node scales about its pivot.
    f.origin = {pivotWorld.x - f.scale.x * f.size.x * rt.pivot.x, pivotWorld.y - f.scale.y * f.size.y * rt.pivot.y};
    return f;
}

}  // namespace eng
