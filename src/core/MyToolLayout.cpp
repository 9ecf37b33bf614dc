// Placement helpers for moving widgets (lunges, floating texts) without changing their size.
#include "core/MyTool.h"
#include "engine/Node.h"

namespace {

using eng::Edge;

// The size is read before the first call, and each call gets the node's own extent on its axis, so
// only the position changes.
void PlaceAgainst(eng::Node& rt, Edge horizontal, float h, Edge vertical, float v) {
    const eng::Vec2 size = rt.Size();
    rt.SetInsetAndSizeFromParentEdge(horizontal, h, size.x);
    rt.SetInsetAndSizeFromParentEdge(vertical, v, size.y);
}

// A node without a parent is measured against the canvas frame.
eng::Vec2 ParentSize(const eng::Node& n) {
    if (const eng::Node* p = n.parent()) return p->Size();
    return eng::CanvasFrame().size;
}

}  // namespace

void MyTool::LeftTop(eng::Node& rt, float left, float top) { PlaceAgainst(rt, Edge::Left, left, Edge::Top, top); }
void MyTool::LeftBottom(eng::Node& rt, float left, float bottom) {
    PlaceAgainst(rt, Edge::Left, left, Edge::Bottom, bottom);
}
void MyTool::RightBottom(eng::Node& rt, float right, float bottom) {
    PlaceAgainst(rt, Edge::Right, right, Edge::Bottom, bottom);
}
void MyTool::RightTop(eng::Node& rt, float right, float top) { PlaceAgainst(rt, Edge::Right, right, Edge::Top, top); }

// Shifts anchoredPosition by the gap between the wanted and the present pivot position, leaving
// the anchors alone. In an 800 by 600 parent with a centred pivot, (10, 20) aims at (410, 320); a
// pivot now at (400, 300) moves by (10, 20).
void MyTool::Center(eng::Node& rt, float x, float y) {
    const eng::Vec2 parentSize = ParentSize(rt);
    const eng::Vec2 parentPivot = rt.parent() ? rt.parent()->rect().pivot : eng::Vec2{0.5f, 0.5f};
    const eng::Vec2 target{parentSize.x * parentPivot.x + x, parentSize.y * parentPivot.y + y};
    const eng::Vec2 now = eng::PivotInParent(rt.rect(), parentSize);
    rt.rect().anchoredPosition.x += target.x - now.x;
    rt.rect().anchoredPosition.y += target.y - now.y;
}
