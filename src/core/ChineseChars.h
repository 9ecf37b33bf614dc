// The common Chinese characters of the GB2312 set (rows 16 to 55), for random names.
#pragma once

#include <string_view>

namespace ChineseChars {

inline constexpr int kFirstRow = 16;
inline constexpr int kLastRow = 55;
inline constexpr int kRowCount = kLastRow - kFirstRow + 1;
inline constexpr int kCellsPerRow = 94;
inline constexpr int kCellsInLastRow = 89;

extern const char* const kGb2312Rows[kRowCount];

// Cells of a row: 94, or 89 in the last row; 0 for a row outside the table.
int CellCount(int row);
// The UTF-8 text of the character at (row, cell), cells counted from 1; "" outside the table.
std::string_view Gb2312ToUtf8(int row, int cell);

}  // namespace ChineseChars
