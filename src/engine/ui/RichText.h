// Rich text as labels show it: "<color=name|#hex>", "<size=N>", "<b>", "<i>" and their closing
// tags, "\n" for line breaks. A tag that is empty, unknown, malformed or closes nothing is
// drawn as the text it is, so any string can be shown.
//
// Layout breaks lines between Chinese characters and between Latin words (a word wider than
// the line is split), places the runs of different sizes of one line on a common bottom line
// and aligns the lines in a box.
#pragma once

#include <string>
#include <unordered_map>
#include <string_view>
#include <vector>

#include "engine/Renderer.h"
#include "engine/TextLayout.h"

namespace eng {

struct RichRun {
    std::string text;
    Color color;
    int size = 0;  // canvas pixels before the node's scale
    friend bool operator==(const RichRun&, const RichRun&) = default;
};

// With `rich` off the whole text is one run.
std::vector<RichRun> ParseRichText(std::string_view text, Color baseColor, int baseSize, bool rich);

// The text without its recognised tags (what the player reads).
std::string PlainText(std::string_view text);

struct PlacedRun {
    std::string text;
    float x = 0, y = 0;  // top-left, relative to the box's top-left
    int pixelSize = 0;   // after scaling
    Color color;
    float w = 0, h = 0;  // the extent the renderer measured for the run (width, line height)
};

struct RichLayout {
    std::vector<PlacedRun> runs;
    float width = 0, height = 0;  // of the laid text, canvas pixels
    int lineCount = 0;
};

struct RichLayoutOptions {
    float boxWidth = 0, boxHeight = 0;  // canvas pixels
    float scale = 1;                    // the node's vertical scale: run sizes are multiplied by it
    TextAnchor anchor = TextAnchor::UpperLeft;
    bool wrap = true;                   // break lines at the box's width
    bool truncate = false;              // drop the lines that do not fit the box's height
    float lineSpacing = 1;
};

RichLayout LayoutRichText(const std::vector<RichRun>& runs, const RichLayoutOptions& opts, Renderer& r);

// What the paragraphs of the last measured text came to, so that a text sharing most of its
// paragraphs with the one before (a log that gains a line) lays out only the new ones.
class RichMeasureCache {
public:
    struct LineSize {
        float width = 0, height = 0;  // the line's raw height, before the line spacing
    };
    // A piece of a run inside one paragraph.
    struct Part {
        std::string_view text;
        int px = 0;
        Color color;
    };

private:
    friend SizeF MeasureRichText(const std::vector<RichRun>&, const RichLayoutOptions&, Renderer&, RichMeasureCache&);
    // Forgets what was measured for another renderer or box, and starts the text's new set.
    void Begin(const RichLayoutOptions& opts, const Renderer& r);
    // A paragraph's lines: from this text, from the last one, or laid out now.
    const std::vector<LineSize>& Lines(const std::string& key, bool last, int breakPx,
                                       const std::vector<Part>& parts, const RichLayoutOptions& opts,
                                       Renderer& r);
    // What this text used is what the next one may reuse.
    void End();
    const Renderer* renderer_ = nullptr;
    float boxWidth_ = -1;
    bool wrap_ = false;
    std::unordered_map<std::string, std::vector<LineSize>> last_, next_;
};

// The width and height LayoutRichText gives these runs when nothing is truncated, the same to
// the bit, with the paragraphs it has seen in the last text taken from the cache.
SizeF MeasureRichText(const std::vector<RichRun>& runs, const RichLayoutOptions& opts, Renderer& r,
                      RichMeasureCache& cache);

}  // namespace eng
