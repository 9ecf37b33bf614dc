// Number helpers shared by every rule: whole numbers from fractions round half to even,
// and fractions shown to the player use the 7-significant-digit general format.
#pragma once

#include <string>

namespace GameMath {

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4); saturates at the int
// range and gives 0 for NaN, so no conversion is undefined.
int RoundToInt(float v);
int RoundToInt(double v);

// Whole-number division that truncates toward zero; a zero divisor gives 0.
int DivTrunc(int a, int b);

// General format with at most seven significant digits, no trailing zeros, "." as the
// decimal point: 36.4, 120, 2.5, 3.333333, 1E+07 for large values.
std::string FormatG7(double v);

// The same with the given number of significant digits; six show a float that a sum or a
// product left one unit off (0.8000001) as the value it stands for (0.8).
std::string FormatG(double v, int significant);

}  // namespace GameMath
