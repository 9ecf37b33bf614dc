// The typewriter of the story player. A line is revealed by characters (UTF-8 code points,
// never bytes, so a Chinese character never shows as a broken half), and a rich-text tag only
// once it is whole: while the typewriter stands inside "<color=red>" the label shows the text
// before it, never the half-typed tag.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace juqing {

// The characters of the text as the typewriter counts them (tags included, a stray byte one).
std::size_t CharCount(std::string_view text);

// The first n characters of the text, cut before any tag that is not yet whole. A "<" that
// opens no tag the labels know is ordinary text and is typed like any other character.
std::string TypedPrefix(std::string_view text, std::size_t n);

}  // namespace juqing
