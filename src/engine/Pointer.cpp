/*
 * Finds the node under a point and turns a press and release on the same node into a click.
 * HitTest walks the active tree in drawing order and lets later hits overwrite earlier ones, so
 * the last match wins. Only the pressed node is kept between the two calls; Release tests the
 * point afresh and compares.
 */
#include "engine/Pointer.h"

#include <algorithm>
#include <utility>

#include "engine/Guard.h"
#include "engine/Node.h"
#include "engine/Selectable.h"

namespace eng {

namespace {

void Visit(Node& n, const Frame& parent, const RectF& clip, float x, float y, PointerHit& best) {
    if (!n.activeSelf()) return;
    const Frame f = ChildFrame(parent, std::as_const(n).rect());
    const RectF r = f.WorldRect();
    if (clip.Contains(x, y) && r.Contains(x, y)) {
        Selectable* s = n.GetComponent<Selectable>();
        if (s && s->enabled()) {
            // A Selectable that is enabled but not interactable still takes the hit, so Release
            // returns it without a click.
            best = {&n, s};
        } else if (n.blocksPointer) {
            best = {&n, nullptr};
        }
    }
    // Children are visited even when the point misses this node, since they may reach outside it.
    const RectF inner = n.clipsChildren ? clip.Intersect(r) : clip;
    for (const auto& ch : n.children()) Visit(*ch, f, inner, x, y, best);
}

}  // namespace

PointerHit PointerRouter::HitTest(const std::vector<Node*>& roots, float x, float y) {
    PointerHit best;
    const RectF everything{-1e30f, -1e30f, 2e30f, 2e30f};
    for (Node* r : roots)
        if (r) Visit(*r, CanvasFrame(), everything, x, y, best);
    return best;
}

void PointerRouter::Press(const std::vector<Node*>& roots, float x, float y) { pressed_ = HitTest(roots, x, y).node; }

PointerHit PointerRouter::Release(const std::vector<Node*>& roots, float x, float y) {
    const PointerHit hit = HitTest(roots, x, y);
    Node* pressed = pressed_.get();
    pressed_.Reset();
    if (!hit.node || hit.node != pressed || !hit.target || !hit.target->IsInteractable()) return hit;
    Selectable* target = hit.target;
    Guarded(hit.node, target->TypeName(), "OnPointerClick", [target] { target->OnPointerClick(); });
    return hit;
}

PointerHit PointerRouter::Click(const std::vector<Node*>& roots, float x, float y) {
    Press(roots, x, y);
    return Release(roots, x, y);
}

}  // namespace eng
