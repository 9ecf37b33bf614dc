#include "engine/Painter.h"

#include <algorithm>

#include "engine/Graphic.h"
#include "engine/Guard.h"
#include "engine/Node.h"

namespace eng {

namespace {

// `clip` is the area left visible by the clipping ancestors (null: none). A graphic wholly
// outside it is not painted at all, so the rows of a long list that are scrolled out of
// sight cost no text layout and no draw calls.
void PaintNode(Node& n, const Frame& parent, Renderer& r, const RectF* clip) {
    if (!n.activeSelf()) return;
    const Frame f = ChildFrame(parent, n.rect());
    const RectF rect = f.WorldRect();
    const bool visible = !clip || rect.Overlaps(*clip);
    if (visible) {
        for (const auto& c : n.components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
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
