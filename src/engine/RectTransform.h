// Placement of a node inside its parent's rectangle. Everything is measured from the top-left
// with y pointing down, the way the canvas is drawn: an anchor or pivot of (0, 0) is the
// top-left corner, (1, 1) the bottom-right one.
#pragma once

#include "engine/Renderer.h"

namespace eng {

struct Vec2 {
    float x = 0, y = 0;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

enum class Edge { Left, Right, Top, Bottom };

struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};  // the pivot's offset from its anchor reference point
    Vec2 sizeDelta{100.f, 100.f};
    Vec2 localScale{1.f, 1.f};

    // Anchors at the parent's corners and no size delta: the rectangle fills its parent.
    void StretchToParent();
    // Anchors at one point of the parent with a fixed size and the pivot placed on that point.
    void PinTo(Vec2 anchor, Vec2 size, Vec2 position = {});
    // Docks the rectangle to one parent edge at a distance, with the given extent across that
    // axis; the other axis is untouched.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
};

// A node's rectangle in canvas pixels, carried down the tree so children need not walk up.
// `origin` is where the node's own top-left corner lands, `scale` the accumulated scale, and
// `size` the rectangle's unscaled size (what its children are anchored in).
struct Frame {
    Vec2 origin{};
    Vec2 scale{1.f, 1.f};
    Vec2 size{static_cast<float>(kCanvasWidth), static_cast<float>(kCanvasHeight)};

    RectF WorldRect() const;
    // The canvas point of a point given in this frame's own unscaled units.
    Vec2 ToWorld(Vec2 local) const;
};

// The frame of the full canvas: what root nodes are placed in.
Frame CanvasFrame();

// The size of a rectangle once its anchors have been applied to the parent's size.
Vec2 LocalSize(const RectTransform& rt, Vec2 parentSize);
// The rectangle inside the parent's unscaled space (x, y from the parent's top-left).
RectF LocalRectInParent(const RectTransform& rt, Vec2 parentSize);
// The pivot point inside the parent's unscaled space.
Vec2 PivotInParent(const RectTransform& rt, Vec2 parentSize);
// The distance from the rectangle's side to the parent's edge of the same name.
float InsetFromParentEdge(const RectTransform& rt, Vec2 parentSize, Edge edge);

Frame ChildFrame(const Frame& parent, const RectTransform& rt);

}  // namespace eng
