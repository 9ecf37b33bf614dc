/*
 * Turns tagged text into runs of one colour and size, breaks the runs into lines that fit a box,
 * and places or measures those lines. ParseRichText keeps a stack of open tags and cuts a run
 * where a tag takes effect. LayoutRichText feeds the runs to a Breaker, then positions the
 * finished lines by the anchor. MeasureRichText needs only the size, so where it can it breaks
 * each paragraph by itself and reuses the line sizes cached by the previous measure; both ways
 * must give the same lines, so a change to Breaker has to hold for both.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/HtmlColor.h"

namespace eng {

namespace {

enum class TagKind { Color, Size, Bold, Italic };

struct OpenTag {
    TagKind kind;
    Color color;
    int size = 0;
};

// Only a matching pair is removed; a lone quote or two different ones stay, and the value then
// fails to parse as a size.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

bool ParseSize(std::string_view v, int& out) {
    v = Unquote(v);
    int n = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    // The number must fill the whole value, so "24px" is refused, and out is left as it was on
    // failure.
    if (ec != std::errc() || end != v.data() + v.size() || n < 1 || n > 512) return false;
    out = n;
    return true;
}

std::optional<TagKind> KindOfName(std::string_view name) {
    if (name == "color") return TagKind::Color;
    if (name == "size") return TagKind::Size;
    if (name == "b") return TagKind::Bold;
    if (name == "i") return TagKind::Italic;
    return std::nullopt;
}

// Applies one tag body (between "<" and ">") to the stack; false when it is not a tag we know
// in a well-formed shape, and so is text.
bool ApplyTag(std::string_view body, std::vector<OpenTag>& stack) {
    if (body.empty()) return false;
    if (body.front() == '/') {
        // A closing tag takes no value: "/color=red" looks up the name "color=red" and stays text.
        const auto kind = KindOfName(body.substr(1));
        if (!kind) return false;
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
            if (it->kind == *kind) {
                // Removes the innermost tag of that kind and leaves the ones opened after it, so
                // in "<b><color=red></b>" the colour stays open. The base of the next reverse
                // iterator points at the very element it refers to.
                stack.erase(std::next(it).base());
                return true;
            }
        }
        // A closing tag with nothing to close is shown as text.
        return false;
    }
    const std::size_t eq = body.find('=');
    // Without "=" eq is npos and substr takes the whole body as the name.
    const auto kind = KindOfName(body.substr(0, eq));
    if (!kind) return false;
    OpenTag tag{*kind, {}, 0};
    if (*kind == TagKind::Color) {
        if (eq == std::string_view::npos || !ParseHtmlColor(Unquote(body.substr(eq + 1)), tag.color)) return false;
    } else if (*kind == TagKind::Size) {
        if (eq == std::string_view::npos || !ParseSize(body.substr(eq + 1), tag.size)) return false;
    } else if (eq != std::string_view::npos) {
        return false;
    }
    stack.push_back(tag);
    return true;
}

// Gathers text until the style changes; Flush must therefore get the stack that was in force while
// the text was gathered.
class RunBuilder {
public:
    RunBuilder(Color base, int size) : baseColor_(base), baseSize_(size) {}
    void Append(std::string_view s) { current_.append(s); }
    void Flush(const std::vector<OpenTag>& stack) {
        if (current_.empty()) return;
        Color c = baseColor_;
        int size = baseSize_;
        // Later entries overwrite earlier ones, so the innermost colour and size win. Bold and
        // italic leave the run as it is.
        for (const OpenTag& t : stack) {
            if (t.kind == TagKind::Color) c = t.color;
            if (t.kind == TagKind::Size) size = t.size;
        }
        // Text on both sides of a tag that changed neither colour nor size becomes one run again.
        if (!runs_.empty() && runs_.back().color == c && runs_.back().size == size) {
            runs_.back().text += current_;
        } else {
            runs_.push_back({std::move(current_), c, size});
        }
        current_.clear();
    }
    std::vector<RichRun> Take() { return std::move(runs_); }

private:
    Color baseColor_;
    int baseSize_;
    std::string current_;
    std::vector<RichRun> runs_;
};

}  // namespace

std::vector<RichRun> ParseRichText(std::string_view text, Color baseColor, int baseSize, bool rich) {
    if (!rich) return text.empty() ? std::vector<RichRun>{} : std::vector<RichRun>{{std::string(text), baseColor, baseSize}};
    RunBuilder b(baseColor, baseSize);
    std::vector<OpenTag> stack;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            const std::size_t nextOpen = text.find('<', i + 1);
            // A "<" can open a tag only if its ">" comes before the next "<". In "a < b <b>x</b>"
            // the first one stays text and the second is a tag.
            if (close != std::string_view::npos && (nextOpen == std::string_view::npos || close < nextOpen)) {
                // Tried on a copy, because the text before the tag still has to be flushed with
                // the old stack.
                std::vector<OpenTag> after = stack;
                if (ApplyTag(text.substr(i + 1, close - i - 1), after)) {
                    b.Flush(stack);
                    stack = std::move(after);
                    i = close + 1;
                    continue;
                }
            }
        }
        // Copying single bytes keeps multi-byte characters whole, since runs are cut only at a
        // "<".
        b.Append(text.substr(i, 1));
        ++i;
    }
    b.Flush(stack);
    return b.Take();
}

std::string PlainText(std::string_view text) {
    std::string out;
    for (const RichRun& r : ParseRichText(text, {}, 1, true)) out += r.text;
    return out;
}

namespace {

struct Piece {
    std::string text;
    float width = 0;
    int px = 0;
    Color color;
};

struct Line {
    std::vector<Piece> pieces;
    float width = 0;
    int emptyPx = 0;  // the size an empty line takes its height from
};

int PixelSize(int size, float scale) {
    // The sign of the scale is ignored: 36 at -0.5 gives 18. A result outside 1 to 4096 becomes 0,
    // which marks a run that is not drawn.
    const float px = std::nearbyint(static_cast<float>(size) * std::fabs(scale));
    return (px >= 1.f && px <= 4096.f) ? static_cast<int>(px) : 0;
}

// Builds lines greedily: tokens wait in group_ until it is known that nothing must stay with them,
// then PlaceGroup adds them to current_, and NewLine moves that to lines_. Finish or
// FinishFollowing has to be called last, and once, since it places the waiting group and gives the
// lines away.
class Breaker {
public:
    Breaker(const RichLayoutOptions& o, Renderer& r) : o_(o), r_(r) {}

    void AddRun(const RichRun& run) {
        const int size = PixelSize(run.size, o_.scale);
        lastPx_ = size;
        ForEachParagraph(
            run.text, [&](std::string_view part) { AddPart(part, size, run.color); }, [&] { EndParagraph(size); });
    }

    // A piece of a run with no line break in it.
    void AddPart(std::string_view part, int px, Color c) {
        // A run of size 0 adds no text, but its line breaks still reach EndParagraph.
        if (px > 0)
            for (std::string_view tok : BreakTokens(part)) Push(tok, px, c);
    }

    // The line break of a run of `px`.
    void EndParagraph(int px) {
        // The waiting tokens belong before the break; left in group_ they would land on the next
        // line.
        PlaceGroup();
        NewLine(false, px);
    }

    // The lines of the paragraphs given, when they follow other lines: an empty last line counts
    // only where a break made it.
    std::vector<Line> FinishFollowing() {
        PlaceGroup();
        if (!current_.pieces.empty()) lines_.push_back(std::move(current_));
        return std::move(lines_);
    }

    std::vector<Line> Finish() {
        PlaceGroup();
        // "a" followed by a break makes one line, not two, while text with nothing to show still
        // makes one empty line.
        if (lines_.empty() || !current_.pieces.empty() || current_.emptyPx) lines_.push_back(std::move(current_));
        return std::move(lines_);
    }

    int lastPx() const { return lastPx_; }

private:
    bool Wraps() const { return o_.wrap && o_.boxWidth > 0; }

    // text is a view into the caller's run, and a group can span runs, so the runs must stay alive
    // until the breaker is finished.
    struct Token {
        std::string_view text;
        int px;
        Color color;
    };

    // Tokens of different runs that may not be parted ("[" + "<color=blue>4</color>" + "]") are
    // gathered and moved to the next line together.
    void Push(std::string_view tok, int px, Color c) {
        const bool joins = !group_.empty() && group_.back().text != " " && tok != " " &&
                           (EndsWithOpener(group_.back().text) || StartsWithCloser(tok));
        if (!joins) PlaceGroup();
        group_.push_back({tok, px, c});
    }

    void PlaceGroup() {
        if (group_.size() > 1 && Wraps() && !current_.pieces.empty()) {
            float w = 0;
            // With 90 of 100 used and "[", "4", "]" 5 wide each, 105 does not fit and all three
            // move down. Placed singly, the first two would stay and "]" would stand alone on the
            // next line.
            for (const Token& t : group_) w += r_.MeasureText(t.text, t.px).w;
            if (current_.width + w > o_.boxWidth) NewLine(true, group_.front().px);
        }
        for (const Token& t : group_) AddToken(t.text, t.px, t.color);
        group_.clear();
    }

    void AddToken(std::string_view tok, int px, Color c) {
        const float w = r_.MeasureText(tok, px).w;
        if (Wraps() && !current_.pieces.empty() && current_.width + w > o_.boxWidth) {
            NewLine(true, px);
            if (tok == " ") return;  // the space the line broke at
        }
        // A token too wide for a whole line is split into code points. The length test ends the
        // recursion: a single code point is placed even when it is wider than the box.
        if (Wraps() && current_.pieces.empty() && w > o_.boxWidth && Utf8Length(tok, 0) < tok.size()) {
            for (std::size_t i = 0; i < tok.size();) {
                const std::size_t n = Utf8Length(tok, i);
                AddToken(tok.substr(i, n), px, c);
                i += n;
            }
            return;
        }
        // Spaces are dropped at the start of a line made by wrapping, but kept as an indent at the
        // start of a paragraph.
        if (current_.pieces.empty() && wrapped_ && tok == " ") return;
        if (!current_.pieces.empty() && current_.pieces.back().px == px && current_.pieces.back().color == c) {
            current_.pieces.back().text.append(tok);
            current_.pieces.back().width += w;
        } else {
            current_.pieces.push_back({std::string(tok), w, px, c});
        }
        current_.width += w;
    }

    void NewLine(bool wrapped, int px) {
        // Only wrapping trims; spaces before a line break in the text still count in the line's
        // width, which centre and right alignment use.
        if (wrapped) TrimTrailingSpace();
        if (current_.pieces.empty() && !current_.emptyPx) current_.emptyPx = px;
        lines_.push_back(std::move(current_));
        current_ = Line{};
        current_.emptyPx = 0;
        wrapped_ = wrapped;
    }

    void TrimTrailingSpace() {
        // Trailing spaces may span several pieces, so emptied pieces are removed and the one
        // before is looked at. Each space gives back the width it has at its own piece's size.
        while (!current_.pieces.empty()) {
            Piece& p = current_.pieces.back();
            while (!p.text.empty() && p.text.back() == ' ') {
                p.text.pop_back();
                const float w = r_.MeasureText(" ", p.px).w;
                p.width -= w;
                current_.width -= w;
            }
            if (!p.text.empty()) break;
            current_.pieces.pop_back();
        }
    }

    const RichLayoutOptions& o_;
    Renderer& r_;
    std::vector<Line> lines_;
    std::vector<Token> group_;
    Line current_;
    bool wrapped_ = false;
    int lastPx_ = 0;
};

float LineHeightOf(const Line& line, int fallbackPx, Renderer& r) {
    float h = 0;
    for (const Piece& p : line.pieces) h = std::max(h, r.LineHeight(p.px));
    if (line.pieces.empty()) h = r.LineHeight(line.emptyPx ? line.emptyPx : fallbackPx);
    return h;
}

}  // namespace

RichLayout LayoutRichText(const std::vector<RichRun>& runs, const RichLayoutOptions& opts, Renderer& r) {
    RichLayout out;
    if (runs.empty()) return out;
    Breaker b(opts, r);
    for (const RichRun& run : runs) b.AddRun(run);
    const std::vector<Line> lines = b.Finish();
    const int fallback = b.lastPx();
    std::vector<float> heights;
    float total = 0;
    for (const Line& l : lines) {
        const float h = LineHeightOf(l, fallback, r) * opts.lineSpacing;
        // Half a unit of overrun is allowed: two lines of 40 fit a box of 79.6, but only one fits
        // a box of 79. The first line that does not fit ends the text, even if it is the first of
        // all.
        if (opts.truncate && total + h > opts.boxHeight + 0.5f) break;
        heights.push_back(h);
        total += h;
    }
    const int a = static_cast<int>(opts.anchor);
    // The anchor counts a 3 by 3 table row by row: 5 gives column 2 and row 1, so right and
    // middle.
    const int column = a % 3, row = a / 3;
    // Text taller than its box gets a negative start: 120 in a box of 100 begins at -10 when
    // centred.
    float y = row == 1 ? (opts.boxHeight - total) / 2.f : row == 2 ? opts.boxHeight - total : 0.f;
    for (std::size_t i = 0; i < heights.size(); ++i) {
        const Line& line = lines[i];
        float x = column == 1 ? (opts.boxWidth - line.width) / 2.f : column == 2 ? opts.boxWidth - line.width : 0.f;
        for (const Piece& p : line.pieces) {
            const float runH = r.LineHeight(p.px) * opts.lineSpacing;
            // Smaller pieces stand on the bottom of the line: one 20 high in a line of 40 starts
            // 20 below the line's top.
            if (!p.text.empty()) out.runs.push_back({p.text, x, y + heights[i] - runH, p.px, p.color, p.width, runH});
            x += p.width;
        }
        out.width = std::max(out.width, line.width);
        y += heights[i];
    }
    out.height = total;
    out.lineCount = static_cast<int>(heights.size());
    return out;
}

namespace {

using Part = RichMeasureCache::Part;

// A paragraph's key: every part's size, colour and length in raw bytes, then its text, after
// whether it is the last paragraph or ends in a break of `breakPx`.
void ParagraphKey(const std::vector<Part>& parts, bool last, int breakPx, std::string& key) {
    const auto raw = [&key](const auto& v) { key.append(reinterpret_cast<const char*>(&v), sizeof v); };
    key.assign(1, last ? 'L' : 'P');
    raw(breakPx);
    for (const Part& p : parts) {
        raw(p.px);
        raw(p.color);
        // The length goes before the text, so "ab" and "c" can't give the same key as "a" and
        // "bc".
        raw(p.text.size());
        key += p.text;
    }
}

// The lines one paragraph makes when lines came before it, as the whole text's breaker makes them.
std::vector<RichMeasureCache::LineSize> ParagraphLines(const std::vector<Part>& parts, bool last, int breakPx,
                                                       const RichLayoutOptions& opts, Renderer& r) {
    // A fresh breaker matches the one for the whole text, because EndParagraph leaves no waiting
    // group, an empty line and wrapped_ false.
    Breaker b(opts, r);
    for (const Part& p : parts) b.AddPart(p.text, p.px, p.color);
    if (!last) b.EndParagraph(breakPx);
    std::vector<RichMeasureCache::LineSize> sizes;
    // Heights are kept without the line spacing, so a change of spacing needs no new breaking. The
    // fallback of 0 is not reached, as MeasuresByParagraph lets no run of size 0 through.
    for (const Line& l : b.FinishFollowing()) sizes.push_back({l.width, LineHeightOf(l, 0, r)});
    return sizes;
}

// Paragraph by paragraph is exact only with more than one paragraph, nothing cut, and no run
// too small to draw (an empty line of such a run takes its height from another run).
bool MeasuresByParagraph(const std::vector<RichRun>& runs, const RichLayoutOptions& opts) {
    bool split = false;
    for (const RichRun& run : runs) {
        if (PixelSize(run.size, opts.scale) == 0) return false;
        split = split || run.text.find('\n') != std::string::npos;
    }
    return split && !opts.truncate;
}

}  // namespace

const std::vector<RichMeasureCache::LineSize>& RichMeasureCache::Lines(const std::string& key, bool last, int breakPx,
                                                                       const std::vector<Part>& parts,
                                                                       const RichLayoutOptions& opts, Renderer& r) {
    // next_ is searched first: a paragraph that occurs twice has already had its sizes moved out
    // of last_, where only an emptied entry is left.
    if (auto found = next_.find(key); found != next_.end()) return found->second;
    auto old = last_.find(key);
    auto sizes = old != last_.end() ? std::move(old->second) : ParagraphLines(parts, last, breakPx, opts, r);
    return next_.emplace(key, std::move(sizes)).first->second;
}

void RichMeasureCache::Begin(const RichLayoutOptions& opts, const Renderer& r) {
    // Line sizes also depend on these three, which are not in the key. The scale needs no check,
    // since the key holds pixel sizes.
    if (renderer_ != &r || boxWidth_ != opts.boxWidth || wrap_ != opts.wrap) {
        last_.clear();
        renderer_ = &r;
        boxWidth_ = opts.boxWidth;
        wrap_ = opts.wrap;
    }
    next_.clear();
}

// last_ now holds just the paragraphs of this measure; what it did not use is cleared by the next
// Begin.
void RichMeasureCache::End() { std::swap(last_, next_); }

SizeF MeasureRichText(const std::vector<RichRun>& runs, const RichLayoutOptions& opts, Renderer& r,
                      RichMeasureCache& cache) {
    if (!MeasuresByParagraph(runs, opts)) {
        const RichLayout l = LayoutRichText(runs, opts, r);
        return {l.width, l.height};
    }
    cache.Begin(opts, r);
    std::vector<Part> parts;
    std::string key;
    SizeF out{0.f, 0.f};
    const auto paragraph = [&](bool last, int breakPx) {
        ParagraphKey(parts, last, breakPx, key);
        for (const RichMeasureCache::LineSize& l : cache.Lines(key, last, breakPx, parts, opts, r)) {
            out.w = std::max(out.w, l.width);
            out.h += l.height * opts.lineSpacing;
        }
        parts.clear();
    };
    for (const RichRun& run : runs) {
        const int px = PixelSize(run.size, opts.scale);
        // A paragraph can span runs, so parts gathers pieces until a break closes it: "x" and then
        // "a", a break and "b" give the paragraph "xa" and leave "b" waiting.
        ForEachParagraph(
            run.text, [&](std::string_view piece) { parts.push_back({piece, px, run.color}); },
            [&] { paragraph(false, px); });
    }
    // The text after the last break; when it is empty it adds no line, as in Finish.
    paragraph(true, 0);
    cache.End();
    return out;
}

}  // namespace eng
