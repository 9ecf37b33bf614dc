// The base of widgets that paint their node's rectangle.
#pragma once

#include "engine/Component.h"
#include "engine/RectTransform.h"
#include "engine/Renderer.h"

namespace eng {

class Graphic : public Component {
public:
    Color color{255, 255, 255, 255};

    // `frame` is the node's placement in canvas pixels (its rectangle and accumulated scale).
    virtual void Paint(Renderer& r, const Frame& frame) = 0;
};

}  // namespace eng
