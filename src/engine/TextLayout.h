// Line breaking and placement of plain text inside a rectangle. Lines break at "\n" and, when
// wrapping, before the character (or the run of Latin letters and digits) that would cross
// the right edge.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Renderer.h"

namespace eng {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// Byte length of the UTF-8 sequence starting at s[i]; a broken sequence counts as one byte,
// so any input walks to its end.
std::size_t Utf8Length(std::string_view s, std::size_t i);
// Number of code points (broken bytes count one each).
std::size_t Utf8Count(std::string_view s);

// The pieces a line may not break inside: a run of Latin letters and digits or one code point,
// with an opening bracket held to what follows and closing punctuation to what precedes it.
// The views point into s.
std::vector<std::string_view> BreakTokens(std::string_view s);
// Calls part(piece) for each piece of s between line breaks, and brk() at each break between them.
template <class Part, class Break>
void ForEachParagraph(std::string_view s, Part&& part, Break&& brk) {
    for (std::size_t start = 0;;) {
        const std::size_t nl = s.find('\n', start);
        part(s.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
        if (nl == std::string_view::npos) return;
        brk();
        start = nl + 1;
    }
}

// Whether a line may not break after this token / before it.
bool EndsWithOpener(std::string_view token);
bool StartsWithCloser(std::string_view token);

struct LaidLine {
    std::string text;
    float x = 0, y = 0;  // top-left, canvas pixels
};

using MeasureFn = std::function<float(std::string_view)>;

std::vector<std::string> BreakLines(std::string_view text, float maxWidth, bool wrap, const MeasureFn& measure);
std::vector<LaidLine> LayoutText(std::string_view text, const RectF& box, TextAnchor anchor, float lineHeight,
                                 bool wrap, const MeasureFn& measure);

}  // namespace eng
