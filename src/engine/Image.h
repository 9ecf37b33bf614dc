// A filled rectangle in one colour. With a sprite name the rectangle is drawn as a panel of
// that colour: a darker border and a lighter band along the top, so buttons and dialog frames
// read as such without picture files. A widget that is switched off (a button that is not
// interactable) is drawn faded.
#pragma once

#include <string>

#include "engine/Graphic.h"

namespace eng {

class Image : public Graphic {
    ENG_COMPONENT(Image)

public:
    Image() = default;
    explicit Image(Color c) { color = c; }
    Image(Color c, std::string spriteName) : sprite(std::move(spriteName)) { color = c; }

    std::string sprite;
    float borderWidth = 4.f;  // of a sprite panel, canvas pixels before scaling

    void Paint(Renderer& r, const Frame& frame) override;
};

// c with each channel scaled by f (0..1 darkens, above 1 lightens), alpha kept.
Color Shade(Color c, float f);

}  // namespace eng
