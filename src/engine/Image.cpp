/*
 * Fills the frame's world rectangle and, for a non-empty sprite name, draws a band and a border
 * over the fill in colours Shade derives from the same, possibly faded, colour, so its alpha
 * carries through.
 */
#include "engine/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"
#include "engine/Selectable.h"

namespace eng {

namespace {

// Clamped before the cast, since converting a float outside the byte's range is undefined.
std::uint8_t Channel(float v) { return static_cast<std::uint8_t>(std::clamp(std::nearbyint(v), 0.f, 255.f)); }

bool SwitchedOff(const Component& c) {
    const Node* n = c.nodePtr();
    const Selectable* s = n ? n->GetComponent<Selectable>() : nullptr;
    return s && s->enabled() && !s->interactable;
}

}  // namespace

Color Shade(Color c, float f) {
    if (f <= 1.f) return {Channel(c.r * f), Channel(c.g * f), Channel(c.b * f), c.a};
    // f = 1.25 moves a channel a quarter of its way to 255: 100 becomes 138.75, stored as 139.
    // From f = 2 up the result is white.
    const float t = std::min(f - 1.f, 1.f);  // towards white
    return {Channel(c.r + (255 - c.r) * t), Channel(c.g + (255 - c.g) * t), Channel(c.b + (255 - c.b) * t), c.a};
}

void Image::Paint(Renderer& r, const Frame& frame) {
    Color c = color;
    if (SwitchedOff(*this)) c.a = static_cast<std::uint8_t>(c.a / 2);
    if (c.a == 0) return;
    const RectF rect = frame.WorldRect();
    if (rect.w <= 0 || rect.h <= 0) return;
    r.FillRect(rect, c);
    if (sprite.empty()) return;
    const float border = borderWidth * std::fabs(frame.scale.y);
    const float band = std::min(rect.h / 3.f, 10.f * std::fabs(frame.scale.y));
    r.FillRect({rect.x, rect.y, rect.w, band}, Shade(c, 1.25f));
    if (border > 0) r.StrokeRect(rect, Shade(c, 0.6f), border);
}

}  // namespace eng
