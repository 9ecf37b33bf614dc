#include "core/GameMath.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>

namespace GameMath {

namespace {

int Saturate(double r) {
    if (std::isnan(r)) return 0;
    if (r >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (r <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(r);
}

}  // namespace

// std::nearbyint rounds in the current mode, which the game never changes from to-nearest-even.
int RoundToInt(float v) { return Saturate(static_cast<double>(std::nearbyint(v))); }
int RoundToInt(double v) { return Saturate(std::nearbyint(v)); }

int DivTrunc(int a, int b) {
    if (b == 0) return 0;
    if (a == INT_MIN && b == -1) return INT_MAX;
    return a / b;
}

std::string FormatG7(double v) { return FormatG(v, 7); }

std::string FormatG(double v, int significant) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, significant);
    std::string s(buf, res.ptr);
    // to_chars writes "1e+07"; the game's texts use an upper-case exponent with two digits.
    const auto e = s.find('e');
    if (e != std::string::npos) s[e] = 'E';
    if (s == "-0") s = "0";
    return s;
}

}  // namespace GameMath
