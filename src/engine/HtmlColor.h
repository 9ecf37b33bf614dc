// HTML colour texts as rich text and the game's colour helpers write them: "#RGB", "#RGBA",
// "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "blue", ...; any case).
#pragma once

#include <string_view>

#include "engine/Renderer.h"

namespace eng {

// False (and `out` untouched) when the text is none of those forms.
bool ParseHtmlColor(std::string_view text, Color& out);

}  // namespace eng
