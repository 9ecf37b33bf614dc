// A label: UTF-8 text in one size, colour and alignment inside its node's rectangle.
#pragma once

#include <string>

#include "engine/Graphic.h"
#include "engine/TextLayout.h"

namespace eng {

class Text : public Graphic {
    ENG_COMPONENT(Text)

public:
    Text() { color = {50, 50, 50, 255}; }
    Text(std::string t, int size, Color c, TextAnchor a = TextAnchor::UpperLeft)
        : text(std::move(t)), fontSize(size), alignment(a) {
        color = c;
    }

    std::string text;
    int fontSize = 32;  // canvas pixels, before the node's scale
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;

    void Paint(Renderer& r, const Frame& frame) override;
    std::string DumpValue() const override;
};

// The text as one line for dumps: quoted, with quotes, backslashes and line breaks escaped.
std::string QuoteForDump(const std::string& s);

}  // namespace eng
