// How a painted label uses its box: the lines it was broken into and the room its text leaves
// at the sides. Paint first (testsupport::Shoot).
#pragma once

#include <algorithm>
#include <limits>

#include "engine/Text.h"

namespace testsupport {

inline int PaintedLineCount(const eng::Text& t) { return t.LastLayout().lineCount; }

// The smaller of the gaps between the text and its box's left and right edges.
inline float PaintedSideRoom(const eng::Text& t) {
    float left = std::numeric_limits<float>::max(), right = left;
    const float w = t.LastPaintedBox().w;
    for (const eng::PlacedRun& run : t.LastLayout().runs) {
        left = std::min(left, run.x);
        right = std::min(right, w - (run.x + run.w));
    }
    return std::min(left, right);
}

}  // namespace testsupport
