// A filled rectangle in one colour. The sprite name is kept for the full widget set, which
// draws pictures; until then the colour stands in for it.
#pragma once

#include <string>

#include "engine/Graphic.h"

namespace eng {

class Image : public Graphic {
    ENG_COMPONENT(Image)

public:
    Image() = default;
    explicit Image(Color c) { color = c; }

    std::string sprite;

    void Paint(Renderer& r, const Frame& frame) override;
};

}  // namespace eng
