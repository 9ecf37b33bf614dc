#include "engine/Text.h"

#include <cmath>

namespace eng {

void Text::Paint(Renderer& r, const Frame& frame) {
    if (text.empty() || color.a == 0) return;
    const float px = std::nearbyint(static_cast<float>(fontSize) * std::fabs(frame.scale.y));
    if (!(px >= 1.f) || px > 4096.f) return;
    const int size = static_cast<int>(px);
    const MeasureFn measure = [&r, size](std::string_view s) { return r.MeasureText(s, size).w; };
    for (const LaidLine& line : LayoutText(text, frame.WorldRect(), alignment, r.LineHeight(size), wrap, measure))
        if (!line.text.empty()) r.DrawText(line.x, line.y, line.text, size, color);
}

std::string QuoteForDump(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string Text::DumpValue() const { return "text=" + QuoteForDump(text); }

}  // namespace eng
