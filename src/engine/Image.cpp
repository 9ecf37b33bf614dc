#include "engine/Image.h"

namespace eng {

void Image::Paint(Renderer& r, const Frame& frame) {
    if (color.a == 0) return;
    const RectF rect = frame.WorldRect();
    if (rect.w <= 0 || rect.h <= 0) return;
    r.FillRect(rect, color);
}

}  // namespace eng
