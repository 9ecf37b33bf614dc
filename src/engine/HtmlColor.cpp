/*
 * Reads a colour text by one of two routes chosen by its first character: "#" leads to the digit
 * parser, anything else to a search of the name table. The result is written only on success, so a
 * caller can keep a default in `out`.
 */
#include "engine/HtmlColor.h"

#include <cstdint>

namespace eng {

namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};

// Names must be unique, since the first match wins, but colours may repeat: cyan and aqua are the
// same, as are grey and gray.
constexpr NamedColor kNamed[] = {
    {"red", {255, 0, 0, 255}},        {"cyan", {0, 255, 255, 255}},     {"blue", {0, 0, 255, 255}},
    {"darkblue", {0, 0, 160, 255}},   {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
    {"yellow", {255, 255, 0, 255}},   {"lime", {0, 255, 0, 255}},       {"fuchsia", {255, 0, 255, 255}},
    {"white", {255, 255, 255, 255}},  {"silver", {192, 192, 192, 255}}, {"grey", {128, 128, 128, 255}},
    {"gray", {128, 128, 128, 255}},   {"black", {0, 0, 0, 255}},        {"orange", {255, 165, 0, 255}},
    {"brown", {165, 42, 42, 255}},    {"maroon", {128, 0, 0, 255}},     {"green", {0, 128, 0, 255}},
    {"olive", {128, 128, 0, 255}},    {"navy", {0, 0, 128, 255}},       {"teal", {0, 128, 128, 255}},
    {"aqua", {0, 255, 255, 255}},     {"magenta", {255, 0, 255, 255}},
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Touches only ASCII letters, so the result does not depend on the locale.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

// "#" and 3, 4, 6 or 8 hexadecimal digits: one digit per channel is doubled ("f" is "ff").
bool ParseHex(std::string_view digits, Color& out) {
    const std::size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    const std::size_t width = n <= 4 ? 1 : 2;
    // Alpha starts opaque and stays so when the text has three or six digits.
    std::uint8_t ch[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i * width < n; ++i) {
        int v = 0;
        for (std::size_t k = 0; k < width; ++k) {
            const int d = HexDigit(digits[i * width + k]);
            if (d < 0) return false;
            v = v * 16 + d;
        }
        // Multiplying by 17 doubles the digit: "#1af" gives 17, 170, 255 and alpha 255, while
        // "#80ff0040" takes pairs and gives 128, 255, 0 and 64.
        ch[i] = static_cast<std::uint8_t>(width == 1 ? v * 17 : v);
    }
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
}

}  // namespace

bool ParseHtmlColor(std::string_view text, Color& out) {
    // A text with "#" that fails to parse is refused here and never tried as a name.
    if (!text.empty() && text.front() == '#') return ParseHex(text.substr(1), out);
    for (const NamedColor& nc : kNamed) {
        if (EqualsNoCase(nc.name, text)) {
            out = nc.color;
            return true;
        }
    }
    return false;
}

}  // namespace eng
