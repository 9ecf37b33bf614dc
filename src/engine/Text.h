// A label: UTF-8 rich text (see ui/RichText.h) in a base size, colour and alignment inside its
// node's rectangle. The laid-out lines are kept until the text, the box or the renderer
// changes, so a label that stays the same costs only its draw calls.
#pragma once

#include <string>

#include "engine/Graphic.h"
#include "engine/TextLayout.h"
#include "engine/ui/RichText.h"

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
    bool wrap = true;             // off: lines run past the right edge
    bool supportRichText = true;  // off: tags are shown as typed
    bool truncate = false;        // on: lines below the rectangle are not drawn
    float lineSpacing = 1.f;

    void Paint(Renderer& r, const Frame& frame) override;
    std::string DumpValue() const override;

    // The size the text takes when laid out `width` wide (unscaled canvas pixels; 0 or less:
    // no wrapping).
    SizeF PreferredSize(Renderer& r, float width) const;
    // The lines as last painted, relative to the rectangle's top-left (for tests and tools).
    const RichLayout& LastLayout() const { return cache_.layout; }
    // The rectangle (canvas pixels) the text was last painted in; the runs of LastLayout are
    // placed from its top-left.
    const RectF& LastPaintedBox() const { return paintedBox_; }

private:
    struct Cache {
        const Renderer* renderer = nullptr;
        std::string text;
        int fontSize = 0;
        Color color;
        float w = -1, h = -1, scale = 0;
        int alignment = -1;
        bool wrap = false, rich = false, truncate = false;
        float lineSpacing = 0;
        RichLayout layout;
    };
    struct PrefCache {
        const Renderer* renderer = nullptr;
        std::string text;
        int fontSize = 0;
        float width = -1, lineSpacing = 0;
        bool wrap = false, rich = false;
        SizeF size;
    };
    bool CacheMatches(const Renderer& r, float w, float h, float scale) const;
    Cache cache_;
    RectF paintedBox_{};
    mutable PrefCache pref_;
    mutable RichMeasureCache measure_;
};

// The text as one line for dumps: quoted, with quotes, backslashes and line breaks escaped.
std::string QuoteForDump(const std::string& s);

}  // namespace eng
