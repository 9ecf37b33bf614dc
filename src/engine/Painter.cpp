#include "engine/Painter.h"

#include "engine/Graphic.h"
#include "engine/Guard.h"
#include "engine/Node.h"

namespace eng {

namespace {

void PaintNode(Node& n, const Frame& parent, Renderer& r) {
    if (!n.activeSelf()) return;
    const Frame f = ChildFrame(parent, n.rect());
    for (const auto& c : n.components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (g && g->enabled()) Guarded(&n, g->TypeName(), "Paint", [&] { g->Paint(r, f); });
    }
    if (n.clipsChildren) r.PushClip(f.WorldRect());
    for (const auto& ch : n.children()) PaintNode(*ch, f, r);
    if (n.clipsChildren) r.PopClip();
}

}  // namespace

void PaintTree(const std::vector<Node*>& roots, Renderer& r) {
    for (Node* root : roots)
        if (root) PaintNode(*root, CanvasFrame(), r);
}

}  // namespace eng
