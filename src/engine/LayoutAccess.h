// Engine-internal: the bookkeeping that lets the layout pass visit only what changed. Game code
// never calls this; it changes nodes through their public fields and methods as before.
//
// A node is dirty when something in its subtree that a layout pass reads may have changed
// since the pass last visited it: its rect, activity, children or components. A dirty mark
// always reaches the top of the tree. Rects are public fields, so writable access to one is
// only noted, and the pass compares the noted rects with what they were when handed out.
#pragma once

#include "engine/Node.h"

namespace eng {

struct LayoutAccess {
    // The rect without noting the access: the pass writes through this and marks what it moved.
    static RectTransform& Rect(Node& n) { return n.rect_; }
    static void MarkDirty(Node& n) { n.MarkLayoutDirty(); }
    // Marks the nodes whose rect was handed out writable and now differs; forgets the rest. A
    // node that only moved is marked only when `placementRead` says the pass reads where it is
    // (sizes never depend on positions).
    static void CheckNotedRects(bool (*placementRead)(const Node&));

    static bool Dirty(const Node& n) { return n.layoutDirty_; }
    static std::uint32_t Epoch(const Node& n) { return n.layoutEpoch_; }
    static const Vec2& ParentSize(const Node& n) { return n.layoutParentSize_; }
    static void Visited(Node& n, std::uint32_t epoch, Vec2 parentSize) {
        n.layoutDirty_ = false;
        n.layoutEpoch_ = epoch;
        n.layoutParentSize_ = parentSize;
    }

    // A scroll view's content or viewport: the pass reads where it stands (set by the pass when
    // it meets the scroll view, kept afterwards, which only costs a visit more).
    static void SetScrolled(Node& n) { n.layoutScrolled_ = true; }
    static bool Scrolled(const Node& n) { return n.layoutScrolled_; }

    static bool Watched(const Component& c) { return c.layoutWatched_; }
    static void SetWatched(Component& c) { c.layoutWatched_ = true; }
};

}  // namespace eng
