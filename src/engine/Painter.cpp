#include "engine/Painter.h"

#include <algorithm>
#include <utility>

#include "engine/Graphic.h"
#include "engine/Guard.h"
#include "engine/Node.h"

namespace eng {

// Which components paint is found once per component rather than by a type check per frame.
struct PaintAccess {
    static Graphic* AsGraphic(Component& c) {
        if (c.paintKind_ < 0) c.paintKind_ = dynamic_cast<Graphic*>(&c) ? 1 : 0;
        return c.paintKind_ ? static_cast<Graphic*>(&c) : nullptr;
    }
};

namespace {

// `clip` is the area left visible by the clipping ancestors (null: none). A graphic wholly
// outside it is not painted at all, so the rows of a long list that are scrolled out of
// sight cost no text layout and no draw calls.
void PaintNode(Node& n, const Frame& parent, Renderer& r, const RectF* clip) {
    if (!n.activeSelf()) return;
    const Frame f = ChildFrame(parent, std::as_const(n).rect());
    const RectF rect = f.WorldRect();
    const bool visible = !clip || rect.Overlaps(*clip);
    if (visible) {
        for (const auto& c : n.components()) {
            Graphic* g = PaintAccess::AsGraphic(*c);
            if (g && g->enabled()) Guarded(&n, g->TypeName(), "Paint", [&] { g->Paint(r, f); });
        }
    }
    RectF inner;
    if (n.clipsChildren) {
        inner = clip ? clip->Intersect(rect) : rect;
        clip = &inner;
        r.PushClip(rect);
    }
    for (const auto& ch : n.children()) PaintNode(*ch, f, r, clip);
    if (n.clipsChildren) r.PopClip();
}

}  // namespace

void PaintTree(const std::vector<Node*>& roots, Renderer& r) {
    for (Node* root : roots)
        if (root) PaintNode(*root, CanvasFrame(), r, nullptr);
}

}  // namespace eng
