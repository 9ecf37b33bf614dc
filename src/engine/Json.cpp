#include "engine/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace eng::json {

namespace {

// Deeper texts are refused rather than risk the stack; no saved record comes near this.
constexpr int kMaxDepth = 128;

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Picks the length from the size of cp and spreads its bits, six to each continuation byte: U+20AC
// becomes E2 82 AC. It does not check cp, so callers must keep out surrogates and values above
// U+10FFFF.
void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Length of the valid UTF-8 sequence at s[i] and its code point; 0 when the bytes there are
// not one (stray continuation, overlong form, surrogate, beyond U+10FFFF, cut short).
std::size_t DecodeUtf8(std::string_view s, std::size_t i, std::uint32_t& cp) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) { cp = b0; return 1; }
    std::size_t len = 0;
    std::uint32_t min = 0;
    if ((b0 & 0xE0) == 0xC0) { len = 2; cp = b0 & 0x1F; min = 0x80; }
    else if ((b0 & 0xF0) == 0xE0) { len = 3; cp = b0 & 0x0F; min = 0x800; }
    else if ((b0 & 0xF8) == 0xF0) { len = 4; cp = b0 & 0x07; min = 0x10000; }
    else return 0;
    // Checked before the loop, so a sequence cut off by the end of the text is never read past it.
    if (i + len > s.size()) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    // min is the smallest code point that needs len bytes, which catches overlong forms: C0 AF
    // decodes to 0x2F, below 0x80, and is refused.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

char HexDigit(unsigned n) { return static_cast<char>(n < 10 ? '0' + n : 'a' + (n - 10)); }

// Writes exactly four hex digits, highest first, so cp must be below 0x10000; AppendString passes
// nothing larger than U+2029.
void AppendUnicodeEscape(std::string& out, std::uint32_t cp) {
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += HexDigit((cp >> shift) & 0xF);
}

// Good for one Run, as the cursor and the value count are not reset. It only views the text, which
// must outlive it. Each parse method starts at pos_ and, on success, leaves it just after what it
// read.
class Parser {
public:
    Parser(std::string_view text, const Limits& limits) : s_(text), limits_(limits) {}

    bool Run(Value& out, std::string& error) {
        if (s_.substr(0, kUtf8Bom.size()) == kUtf8Bom) pos_ = kUtf8Bom.size();
        SkipSpace();
        if (pos_ == s_.size()) return Fail("the text is empty", error);
        if (!ParseValue(out, 0)) return Fail(why_, error);
        SkipSpace();
        if (pos_ != s_.size()) return Fail("text goes on after the value", error);
        return true;
    }

private:
    bool Fail(const std::string& why, std::string& error) {
        error = why + " (at byte " + std::to_string(pos_) + ")";
        return false;
    }
    // Keeps only the reason. The cursor stays where parsing stopped, and Run adds that position to
    // the message once the recursion has unwound.
    bool Bad(const char* why) {
        why_ = why;
        return false;
    }
    bool AtEnd() const { return pos_ >= s_.size(); }
    char Peek() const { return s_[pos_]; }

    void SkipSpace() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) ++pos_;
    }

    bool ParseValue(Value& v, int depth) {
        if (depth > kMaxDepth) return Bad("the text nests too deeply");
        // Containers count as well as what they hold: [1,2] is three values. Counting before the
        // value is read stops an oversized text early.
        if (++values_ > limits_.values) return Bad("the text holds more values than the reader takes");
        SkipSpace();
        if (AtEnd()) return Bad("the text ends where a value should be");
        const char c = Peek();
        if (c == '{') return ParseObject(v, depth);
        if (c == '[') return ParseArray(v, depth);
        if (c == '"') { v.kind = Kind::String; return ParseString(v.text); }
        if (c == '-' || (c >= '0' && c <= '9')) return ParseNumber(v);
        // Literal compares only the word's own length, so in "trueish" it takes "true" and the
        // rest is refused by the caller, which expects a separator, a closing mark or the end.
        if (Literal("true")) { v.kind = Kind::Bool; v.boolean = true; return true; }
        if (Literal("false")) { v.kind = Kind::Bool; v.boolean = false; return true; }
        if (Literal("null")) { v.kind = Kind::Null; return true; }
        return Bad("unexpected character");
    }

    bool Literal(std::string_view word) {
        if (s_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }

    bool ParseObject(Value& v, int depth) {
        v.kind = Kind::Object;
        return ParseItems('}', "the text ends inside an object", "expected ',' or '}' in an object", [&] {
            SkipSpace();
            if (AtEnd() || Peek() != '"') return Bad("an object member needs a quoted key");
            std::string key;
            if (!ParseString(key)) return false;
            SkipSpace();
            if (AtEnd() || Peek() != ':') return Bad("a key needs ':' after it");
            ++pos_;
            // Key and item are added together, before the value is read, to keep both vectors
            // parallel. The reference to items.back() stays valid because the nested call adds
            // only to that new value's own vectors.
            v.keys.push_back(std::move(key));
            v.items.emplace_back();
            return ParseValue(v.items.back(), depth + 1);
        });
    }

    bool ParseArray(Value& v, int depth) {
        v.kind = Kind::Array;
        return ParseItems(']', "the text ends inside a list", "expected ',' or ']' in a list", [&] {
            v.items.emplace_back();
            return ParseValue(v.items.back(), depth + 1);
        });
    }

    // The comma-separated items of an object or a list, from its opening mark to `close`;
    // `item` reads one.
    template <class Item>
    bool ParseItems(char close, const char* endsInside, const char* expected, Item item) {
        ++pos_;
        SkipSpace();
        // Only here may the closing mark come without an item. After a comma the loop demands
        // another one, so "[1,]" fails on the ']'.
        if (!AtEnd() && Peek() == close) { ++pos_; return true; }
        for (std::size_t n = 1;; ++n) {
            // Tested before the item is read: with a limit of 2, a third item is refused without
            // being parsed.
            if (n > limits_.members) return Bad("a list or object holds more members than the reader takes");
            if (!item()) return false;
            SkipSpace();
            if (AtEnd()) return Bad(endsInside);
            if (Peek() == ',') { ++pos_; continue; }
            if (Peek() == close) { ++pos_; return true; }
            return Bad(expected);
        }
    }

    bool Digits() {
        const std::size_t start = pos_;
        while (!AtEnd() && Peek() >= '0' && Peek() <= '9') ++pos_;
        return pos_ > start;
    }

    bool ParseNumber(Value& v) {
        const std::size_t start = pos_;
        if (Peek() == '-') ++pos_;
        if (AtEnd()) return Bad("a number is cut short");
        // A leading zero stands alone. In "01" the number ends after the 0, and the 1 left over is
        // refused by the caller.
        if (Peek() == '0') ++pos_;
        else if (!Digits()) return Bad("a number needs digits");
        if (!AtEnd() && Peek() == '.') {
            ++pos_;
            if (!Digits()) return Bad("a number needs digits after '.'");
        }
        if (!AtEnd() && (Peek() == 'e' || Peek() == 'E')) {
            ++pos_;
            if (!AtEnd() && (Peek() == '+' || Peek() == '-')) ++pos_;
            if (!Digits()) return Bad("a number needs digits in its exponent");
        }
        // The grammar has been checked but nothing is converted, so a number too large for a type
        // passes here and fails only in the conversion to that type.
        v.kind = Kind::Number;
        v.text.assign(s_.substr(start, pos_ - start));
        return true;
    }

    // Moves the cursor past the four digits. UnicodeEscape relies on this when it looks for a
    // second escape right behind the first.
    bool Hex4(std::uint32_t& out) {
        if (pos_ + 4 > s_.size()) return Bad("a \\u escape is cut short");
        out = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = s_[pos_++];
            out <<= 4;
            if (c >= '0' && c <= '9') out |= static_cast<std::uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f') out |= static_cast<std::uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') out |= static_cast<std::uint32_t>(c - 'A' + 10);
            else return Bad("a \\u escape needs four hex digits");
        }
        return true;
    }

    // A lone surrogate cannot be UTF-8; it becomes U+FFFD, as a UTF-16 text written out would.
    bool UnicodeEscape(std::string& out) {
        std::uint32_t cp = 0;
        if (!Hex4(cp)) return false;
        if (cp >= 0xD800 && cp <= 0xDBFF && s_.substr(pos_, 2) == "\\u") {
            const std::size_t back = pos_;
            pos_ += 2;
            std::uint32_t low = 0;
            if (!Hex4(low)) return false;
            if (low >= 0xDC00 && low <= 0xDFFF) {
                AppendUtf8(out, 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00));
                return true;
            }
            pos_ = back;  // not a pair: the second escape stands on its own
        }
        if (cp >= 0xD800 && cp <= 0xDFFF) out += kReplacement;
        else AppendUtf8(out, cp);
        return true;
    }

    bool Escape(std::string& out) {
        if (AtEnd()) return Bad("the text ends inside a string");
        const char c = s_[pos_++];
        switch (c) {
            case '"': out += '"'; return true;
            case '\\': out += '\\'; return true;
            case '/': out += '/'; return true;
            case 'b': out += '\b'; return true;
            case 'f': out += '\f'; return true;
            case 'n': out += '\n'; return true;
            case 'r': out += '\r'; return true;
            case 't': out += '\t'; return true;
            case 'u': return UnicodeEscape(out);
            default: return Bad("unknown escape in a string");
        }
    }

    // Appends to out without clearing it, so callers pass an empty string. Escapes are decoded,
    // while other characters are checked as UTF-8 and copied byte for byte.
    bool ParseString(std::string& out) {
        ++pos_;  // the opening quote
        while (!AtEnd()) {
            const char c = Peek();
            if (c == '"') { ++pos_; return true; }
            if (c == '\\') {
                ++pos_;
                if (!Escape(out)) return false;
                continue;
            }
            // A raw control character or a byte that is not UTF-8 is no JSON text: such a
            // string was damaged, and reading on would keep a changed key or value.
            if (static_cast<unsigned char>(c) < 0x20) return Bad("a control character stands unescaped in a string");
            std::uint32_t cp = 0;
            const std::size_t len = DecodeUtf8(s_, pos_, cp);
            if (len == 0) return Bad("a string holds bytes that are not UTF-8");
            out.append(s_.substr(pos_, len));
            pos_ += len;
        }
        return Bad("the text ends inside a string");
    }

    std::string_view s_;
    Limits limits_;
    std::size_t values_ = 0;
    std::size_t pos_ = 0;
    std::string why_;
};

// Tells by spelling, not by value: "1.0" and "1e2" are whole numbers but do not count as integers,
// so ToInt32 refuses them.
bool IsIntegerText(const std::string& t) { return t.find_first_of(".eE") == std::string::npos; }

// Accepts the three strings AppendFloating writes for values JSON numbers cannot carry, so these
// read back too. Any other string is refused, even "1.5". out changes only on success; 1e39 is out
// of range for a float but fits a double.
template <class F>
bool ToFloating(const Value& v, F& out) {
    if (v.kind == Kind::String) {
        if (v.text == "NaN") { out = std::numeric_limits<F>::quiet_NaN(); return true; }
        if (v.text == "Infinity") { out = std::numeric_limits<F>::infinity(); return true; }
        if (v.text == "-Infinity") { out = -std::numeric_limits<F>::infinity(); return true; }
        return false;
    }
    if (v.kind != Kind::Number) return false;
    const char* first = v.text.data();
    const char* last = first + v.text.size();
    F value{};
    const auto r = std::from_chars(first, last, value);
    if (r.ec != std::errc() || r.ptr != last) return false;
    out = value;
    return true;
}

// Shortest round-trip digits of v: the digit string without a point and the decimal exponent
// of its first digit (v = d.ddd x 10^exp).
template <class F>
void ShortestDigits(F v, bool& negative, std::string& digits, int& exp) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::string_view s(buf, static_cast<std::size_t>(r.ptr - buf));
    negative = !s.empty() && s[0] == '-';
    if (negative) s.remove_prefix(1);
    // The text looks like "1.25e-05", which splits into the digits "125" and the exponent -5. Zero
    // comes as "0e+00" and gives the single digit "0".
    const std::size_t e = s.find('e');
    digits.clear();
    for (char c : s.substr(0, e)) if (c != '.') digits += c;
    exp = std::atoi(std::string(s.substr(e + 1)).c_str());
}

// Chooses between exponent and plain form by where the point falls among the shortest digits.
// maxRoundTripDigits is the largest number of digits before the point that is still written
// plainly.
template <class F>
void AppendFloating(std::string& out, F v, int maxRoundTripDigits) {
    if (std::isnan(v)) { out += "\"NaN\""; return; }
    if (std::isinf(v)) { out += v > 0 ? "\"Infinity\"" : "\"-Infinity\""; return; }
    bool negative = false;
    std::string d;
    int exp = 0;
    ShortestDigits(v, negative, d, exp);
    if (negative) out += '-';
    const int n = static_cast<int>(d.size());
    const int scale = exp + 1;  // digits before the point
    // For a float, 1e8 has scale 9 and stays plain, while 1e9 has scale 10 and becomes "1E+09". At
    // the small end 0.0001 has scale -3 and stays plain, and 0.00001 has scale -4 and becomes
    // "1E-05".
    if (scale > std::max(n, maxRoundTripDigits) || scale < -3) {
        out += d[0];
        if (n > 1) { out += '.'; out.append(d, 1); }
        out += exp < 0 ? "E-" : "E+";
        const int a = std::abs(exp);
        if (a < 10) out += '0';
        out += std::to_string(a);
        return;
    }
    // The point falls before all digits, among them, or after them: 0.00125 has digits "125" and
    // scale -2, giving "0." + "00" + "125"; 123.5 has scale 3 of 4 digits; 1200 has digits "12"
    // and scale 4, giving "12" + "00" + ".0".
    if (scale <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-scale), '0');
        out += d;
    } else if (scale < n) {
        out.append(d, 0, static_cast<std::size_t>(scale));
        out += '.';
        out.append(d, static_cast<std::size_t>(scale));
    } else {
        out += d;
        out.append(static_cast<std::size_t>(scale - n), '0');
        out += ".0";
    }
}

}  // namespace

// Searches from the end so that the last of repeated keys wins. A value that is not an object has
// no keys and gives nullptr. The pointer refers into this value's items and lasts only while they
// are unchanged.
const Value* Value::Find(std::string_view key) const {
    for (std::size_t i = keys.size(); i-- > 0;)
        if (keys[i] == key) return &items[i];
    return nullptr;
}

bool Parse(std::string_view text, Value& out, std::string& error) { return Parse(text, out, error, Limits{}); }

// Clears out first, so nothing of an earlier tree remains. After a failure it may hold the part
// read so far, so callers must go by the return value.
bool Parse(std::string_view text, Value& out, std::string& error, const Limits& limits) {
    out = Value{};
    return Parser(text, limits).Run(out, error);
}

// Reads the number's own text, never by way of a float, so every digit counts. A value outside 32
// bits gives false and leaves out unchanged.
bool ToInt32(const Value& v, std::int32_t& out) {
    if (v.kind != Kind::Number || !IsIntegerText(v.text)) return false;
    const char* first = v.text.data();
    const char* last = first + v.text.size();
    std::int32_t value = 0;
    const auto r = std::from_chars(first, last, value);
    if (r.ec != std::errc() || r.ptr != last) return false;
    out = value;
    return true;
}

bool ToFloat(const Value& v, float& out) { return ToFloating(v, out); }
bool ToDouble(const Value& v, double& out) { return ToFloating(v, out); }

void AppendString(std::string& out, std::string_view s) {
    out += '"';
    std::size_t i = 0;
    while (i < s.size()) {
        std::uint32_t cp = 0;
        const std::size_t len = DecodeUtf8(s, i, cp);
        // Steps one byte, not a whole sequence, so each bad byte gets its own mark: E2 82 at the
        // end of the text becomes two U+FFFD.
        if (len == 0) { out += kReplacement; ++i; continue; }
        switch (cp) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (cp < 0x20 || cp == 0x85 || cp == 0x2028 || cp == 0x2029) AppendUnicodeEscape(out, cp);
                else out.append(s.substr(i, len));
        }
        i += len;
    }
    out += '"';
}

void AppendInt(std::string& out, std::int64_t v) {
    // The longest 64-bit value, the minimum, takes 20 characters with its sign, so to_chars cannot
    // run out of room.
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

// 9 and 17 are the most significant digits a float and a double need to read back unchanged.
void AppendFloat(std::string& out, float v) { AppendFloating(out, v, 9); }
void AppendDouble(std::string& out, double v) { AppendFloating(out, v, 17); }

}  // namespace eng::json
