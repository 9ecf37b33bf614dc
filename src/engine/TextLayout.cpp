/*
 * Breaks plain UTF-8 text into lines and places them in a rectangle. LayoutText calls BreakLines,
 * which takes the text paragraph by paragraph, cuts each into tokens with BreakTokens and feeds
 * them to a LineBuilder that measures every candidate line with the caller's function. Tokens are
 * views into the input, so the text must outlive them, while finished lines are copies. Every walk
 * over the text steps by Utf8Length, which is at least 1 before the end, so broken input cannot
 * stall a loop.
 */
#include "engine/TextLayout.h"

namespace eng {

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

bool IsWordByte(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '\'' ||
           c == '.' || c == '%';  // "0.8" and "50%" stay whole
}

// A line never ends on an opening bracket or quote, and never starts with a closing one or with
// punctuation: "狼Ⅰ [4]" breaks before "[4]", not between "[" and "4]". A skill name's closing "&"
// counts as punctuation.
//
// Every mark is one ASCII byte or a three-byte sequence; anything else is no mark (0).
char32_t MarkPoint(std::string_view cp) {
    if (cp.size() == 1) return static_cast<unsigned char>(cp[0]);
    if (cp.size() != 3) return 0;
    const auto b = [&](int i) { return static_cast<char32_t>(static_cast<unsigned char>(cp[i])); };
    if ((b(0) & 0xF0) != 0xE0) return 0;  // a three-letter word
    // Joins the payload bits of the three bytes: EF BC 88 gives F000 | F00 | 08 = FF08, the
    // full-width opening parenthesis.
    return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
}

bool OpensGroup(std::string_view cp) {
    switch (MarkPoint(cp)) {
        case U'(': case U'[': case U'{': case U'（': case U'【': case U'《': case U'“': case U'‘': case U'「': case U'『':
            return true;
        default:
            return false;
    }
}

bool ClosesGroup(std::string_view cp) {
    switch (MarkPoint(cp)) {
        case U')': case U']': case U'}': case U',': case U'.': case U':': case U';': case U'!': case U'?': case U'&':
        case U'）': case U'】': case U'》': case U'”': case U'’': case U'」': case U'』': case U'，': case U'。':
        case U'、': case U'：': case U'；': case U'！': case U'？': case U'…':
            return true;
        default:
            return false;
    }
}

std::string_view FirstPoint(std::string_view s) { return s.substr(0, Utf8Length(s, 0)); }

// Steps back over continuation bytes to the lead byte. If the sequence there does not reach
// exactly to the end, the bytes are broken and the last one stands alone. s must not be empty,
// which both callers' checks ensure.
std::string_view LastPoint(std::string_view s) {
    std::size_t i = s.size();
    while (i > 0 && IsContinuation(static_cast<unsigned char>(s[i - 1]))) --i;
    if (i > 0) --i;
    return Utf8Length(s, i) == s.size() - i ? s.substr(i) : s.substr(s.size() - 1);
}

}  // namespace

bool EndsWithOpener(std::string_view token) { return !token.empty() && OpensGroup(LastPoint(token)); }
bool StartsWithCloser(std::string_view token) { return !token.empty() && ClosesGroup(FirstPoint(token)); }

// "狼Ⅰ [4]" becomes "狼", "Ⅰ", " " and "[4]": the bracket sets glueNext, so "4" joins it, and "]"
// joins as a closer. A space is always a token of its own and never joins, even after an opener.
std::vector<std::string_view> BreakTokens(std::string_view s) {
    std::vector<std::string_view> out;
    bool glueNext = false;
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t j = i;
        while (j < s.size() && IsWordByte(static_cast<unsigned char>(s[j]))) ++j;
        if (j == i) j = i + Utf8Length(s, i);
        const std::string_view piece = s.substr(i, j - i);
        const bool joins = !out.empty() && out.back() != " " && piece != " " && (glueNext || ClosesGroup(piece));
        // Pieces lie side by side in s, so joining just stretches the last view to end at j,
        // without copying.
        if (joins) out.back() = s.substr(out.back().data() - s.data(), j - (out.back().data() - s.data()));
        else out.push_back(piece);
        glueNext = OpensGroup(piece);
        i = j;
    }
    return out;
}

namespace {

void TrimTrailingSpaces(std::string& s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
}

// Gathers tokens in line_ and moves each full line to out_. It keeps references to the measure
// function and the output, which must outlive it, and the caller must call Flush at the end to get
// the last line.
class LineBuilder {
public:
    LineBuilder(float maxWidth, const MeasureFn& measure, std::vector<std::string>& out)
        : maxWidth_(maxWidth), measure_(measure), out_(out) {}

    void Add(std::string_view token) {
        if (line_.empty() && token == " ") return;  // no line starts with the space it broke at
        std::string candidate = line_ + std::string(token);
        if (measure_(candidate) <= maxWidth_) {
            line_ = std::move(candidate);
            return;
        }
        if (!line_.empty()) {
            Flush();
            // line_ is empty now, so this second call cannot come back here.
            Add(token);
            return;
        }
        // A single token wider than the line: split it between code points.
        if (Utf8Length(token, 0) < token.size()) {
            // With points 10 wide and a limit of 25, "abcde" puts out "ab" and "cd" and leaves "e"
            // in line_, where the next token may follow it.
            for (std::size_t i = 0; i < token.size();) {
                const std::size_t n = Utf8Length(token, i);
                AddPoint(token.substr(i, n));
                i += n;
            }
        } else {
            line_ = std::string(token);  // one code point that does not fit: it gets a line
        }
    }
    // Pushes even an empty line, which is how a blank paragraph keeps its height in the layout.
    void Flush() {
        TrimTrailingSpaces(line_);
        out_.push_back(std::move(line_));
        line_.clear();
    }

private:
    void AddPoint(std::string_view cp) {
        std::string candidate = line_ + std::string(cp);
        // The first point of a line is taken whatever its width; otherwise one wider than the
        // limit would never be placed.
        if (!line_.empty() && measure_(candidate) > maxWidth_) {
            Flush();
            candidate = std::string(cp);
        }
        line_ = std::move(candidate);
    }

    float maxWidth_;
    const MeasureFn& measure_;
    std::vector<std::string>& out_;
    std::string line_;
};

}  // namespace

std::size_t Utf8Length(std::string_view s, std::size_t i) {
    if (i >= s.size()) return 0;
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t n = 1;
    // C0 and C1 could only start overlong forms, and leads above F4 would pass the last code
    // point, so they count as single bytes.
    if (b >= 0xC2 && b <= 0xDF) n = 2;
    else if (b >= 0xE0 && b <= 0xEF) n = 3;
    else if (b >= 0xF0 && b <= 0xF4) n = 4;
    if (i + n > s.size()) return 1;
    for (std::size_t k = 1; k < n; ++k)
        if (!IsContinuation(static_cast<unsigned char>(s[i + k]))) return 1;
    return n;
}

std::size_t Utf8Count(std::string_view s) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.size(); i += Utf8Length(s, i)) ++count;
    return count;
}

// Empty text gives one empty line, and "a\n" gives two. Without wrapping a paragraph is kept as it
// is, trailing spaces included.
std::vector<std::string> BreakLines(std::string_view text, float maxWidth, bool wrap, const MeasureFn& measure) {
    std::vector<std::string> out;
    ForEachParagraph(
        text,
        [&](std::string_view para) {
            if (!wrap || maxWidth <= 0) {
                out.emplace_back(para);
                return;
            }
            LineBuilder b(maxWidth, measure, out);
            for (std::string_view t : BreakTokens(para)) b.Add(t);
            b.Flush();
        },
        [] {});
    return out;
}

std::vector<LaidLine> LayoutText(std::string_view text, const RectF& box, TextAnchor anchor, float lineHeight,
                                 bool wrap, const MeasureFn& measure) {
    const std::vector<std::string> lines = BreakLines(text, box.w, wrap, measure);
    const int a = static_cast<int>(anchor);
    // Depends on TextAnchor listing three columns per row: MiddleRight is 5, so column 2 and row
    // 1.
    const int column = a % 3, row = a / 3;
    const float total = lineHeight * static_cast<float>(lines.size());
    float y = box.y;
    // Text taller than the box spills evenly: a total of 120 in a height of 100 starts 10 above
    // the top.
    if (row == 1) y = box.y + (box.h - total) / 2.f;
    if (row == 2) y = box.y + box.h - total;
    std::vector<LaidLine> out;
    for (const std::string& line : lines) {
        const float w = line.empty() ? 0.f : measure(line);
        float x = box.x;
        if (column == 1) x = box.x + (box.w - w) / 2.f;
        if (column == 2) x = box.x + box.w - w;
        out.push_back({line, x, y});
        y += lineHeight;
    }
    return out;
}

}  // namespace eng
