// A small JSON reader and the pieces of a compact JSON writer. The reader builds a plain
// value tree; the writer pieces append to a caller's buffer, so a record writer can stream
// straight into one string. Texts are UTF-8; nothing here depends on the locale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng::json {

// Files carry this before their text; the reader skips it, the text writers never add it.
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

enum class Kind { Null, Bool, Number, String, Array, Object };

struct Value {
    Kind kind = Kind::Null;
    bool boolean = false;
    // String: the decoded text. Number: the number exactly as written, converted on demand so
    // that an int field and a float field each read it at their own precision.
    std::string text;
    // Array: the elements. Object: the member values, parallel to `keys`, in text order.
    std::vector<Value> items;
    std::vector<std::string> keys;

    // The member of that key; the last one when the text repeats a key.
    const Value* Find(std::string_view key) const;
};

// Reads one whole text: an optional byte-order mark, whitespace, one value, whitespace, end.
// Keys and strings must be UTF-8 with no unescaped control character (U+0000-U+001F).
// On failure returns false and says why and where (byte offset) in `error`.
bool Parse(std::string_view text, Value& out, std::string& error);

// What a reader takes at most: members of one list or object, and values in the whole text. A
// text beyond them is refused as soon as the reader meets the one too many, before it has
// built the rest of its tree.
struct Limits {
    std::size_t members = SIZE_MAX;
    std::size_t values = SIZE_MAX;
};
bool Parse(std::string_view text, Value& out, std::string& error, const Limits& limits);

// Number conversions; false when the value is not a number of that kind or does not fit.
bool ToInt32(const Value& v, std::int32_t& out);
bool ToFloat(const Value& v, float& out);
bool ToDouble(const Value& v, double& out);

// Appends `s` quoted. Only quote, backslash and control characters are escaped (plus U+0085,
// U+2028 and U+2029, which some readers take for line breaks); everything else stays raw
// UTF-8. A byte that is not valid UTF-8 is written as U+FFFD so the output always reads back.
void AppendString(std::string& out, std::string_view s);
void AppendInt(std::string& out, std::int64_t v);
// The shortest text that reads back to the same value, with ".0" on whole values ("5.0");
// exponent form "1E-05" below 0.0001 and from 1E+09 (float) or 1E+17 (double) up, where the
// digits would run past what the type holds. NaN and the infinities, which JSON numbers cannot
// carry, are written as the strings "NaN", "Infinity" and "-Infinity".
void AppendFloat(std::string& out, float v);
void AppendDouble(std::string& out, double v);

}  // namespace eng::json
