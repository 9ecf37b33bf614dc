// Finding the CJK font the game's texts need.
#pragma once

#include <string>
#include <vector>

namespace eng {

// The files tried first, in order, before asking fontconfig.
const std::vector<std::string>& KnownCjkFontPaths();

// Picks the font to draw with: the --font file when one is given (it must exist), else the
// system's CJK font (FindSystemCjkFont in Renderer.h). Returns "" and sets `error` to a
// one-line reason when there is none.
std::string ResolveFontPath(const std::string& requested, std::string& error);

// True when the font file at `path` opens and has glyphs for Chinese text.
bool FontHasCjkGlyphs(const std::string& path);

}  // namespace eng
