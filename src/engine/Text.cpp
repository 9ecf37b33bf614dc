/*
 * Draws a label from a cached layout and measures its preferred size through a second cache. Paint
 * lays the text out again only when CacheMatches finds a changed input, then draws the runs offset
 * from the current box. PreferredSize keeps its own key and result, and as a const method it
 * writes to the mutable pref_ and measure_.
 */
#include "engine/Text.h"

#include <cmath>

namespace eng {

namespace {

// Runs are parsed in full opacity; the label's own alpha fades every run alike when drawn.
Color Opaque(Color c) {
    c.a = 255;
    return c;
}

}  // namespace

// The box's position is not compared, since runs are placed relative to it: a label that only
// moves keeps its layout. Any new field that affects the layout must be added here and to Cache.
bool Text::CacheMatches(const Renderer& r, float w, float h, float scale) const {
    const Cache& c = cache_;
    return c.renderer == &r && c.w == w && c.h == h && c.scale == scale && c.fontSize == fontSize &&
           c.color == color && c.alignment == static_cast<int>(alignment) && c.wrap == wrap &&
           c.rich == supportRichText && c.truncate == truncate && c.lineSpacing == lineSpacing && c.text == text;
}

void Text::Paint(Renderer& r, const Frame& frame) {
    if (text.empty() || color.a == 0) return;
    const RectF box = frame.WorldRect();
    paintedBox_ = box;
    // A node flipped by a negative scale still needs a positive text size.
    const float scale = std::fabs(frame.scale.y);
    if (!CacheMatches(r, box.w, box.h, scale)) {
        RichLayoutOptions o;
        o.boxWidth = box.w;
        o.boxHeight = box.h;
        o.scale = scale;
        o.anchor = alignment;
        o.wrap = wrap;
        o.truncate = truncate;
        o.lineSpacing = lineSpacing;
        cache_ = Cache{&r, text, fontSize, color, box.w, box.h, scale, static_cast<int>(alignment), wrap,
                       supportRichText, truncate, lineSpacing,
                       LayoutRichText(ParseRichText(text, Opaque(color), fontSize, supportRichText), o, r)};
    }
    for (const PlacedRun& run : cache_.layout.runs) {
        Color c = run.color;
        // Widened to int because the product exceeds a byte: a run at 128 under a label at 128 is
        // drawn at 128 * 128 / 255 = 64.
        c.a = static_cast<std::uint8_t>(static_cast<int>(c.a) * static_cast<int>(color.a) / 255);
        r.DrawText(box.x + run.x, box.y + run.y, run.text, run.pixelSize, c);
    }
}

SizeF Text::PreferredSize(Renderer& r, float width) const {
    if (text.empty()) return {0.f, 0.f};
    const PrefCache& p = pref_;
    if (p.renderer == &r && p.width == width && p.fontSize == fontSize && p.wrap == wrap && p.rich == supportRichText &&
        p.lineSpacing == lineSpacing && p.text == text) {
        return p.size;
    }
    RichLayoutOptions o;
    // Box height, alignment and truncation are not set, so they are not part of the key below
    // either.
    o.boxWidth = width;
    o.wrap = wrap && width > 0;
    o.lineSpacing = lineSpacing;
    const SizeF size = MeasureRichText(ParseRichText(text, color, fontSize, supportRichText), o, r, measure_);
    pref_ = PrefCache{&r, text, fontSize, width, lineSpacing, wrap, supportRichText, size};
    return pref_.size;
}

// A quote, a backslash and a line break each become two characters, so a"b comes out as "a\"b";
// other bytes pass unchanged.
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
