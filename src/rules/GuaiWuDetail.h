// Whole-number helpers of the monster rules. Attributes are held to the int range, so a damaged
// save file or an extreme factor can never overflow one.
#pragma once

#include <limits>
#include <string>

namespace rules {

inline int ClampToInt(long long v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

inline int AddInt(int a, long long b) { return ClampToInt(static_cast<long long>(a) + b); }

inline int MulInt(int a, int b) { return ClampToInt(static_cast<long long>(a) * b); }

// Every "&" of a passive name template replaced by a text.
inline std::string FillNameTemplate(const std::string& nameTemplate, const std::string& valueText) {
    std::string name;
    for (char ch : nameTemplate) {
        if (ch == '&') name += valueText;
        else name += ch;
    }
    return name;
}

}  // namespace rules
