/*
 * Finds a character by row and cell, slicing it out of that row's UTF-8 string, where each takes
 * three bytes.
 */
#include "core/ChineseChars.h"

namespace ChineseChars {

namespace {
constexpr std::size_t kBytesPerChar = 3;  // every character of the table lies in U+4E00..U+9FA5
}

int CellCount(int row) {
    if (row < kFirstRow || row > kLastRow) return 0;
    return row == kLastRow ? kCellsInLastRow : kCellsPerRow;
}

std::string_view Gb2312ToUtf8(int row, int cell) {
    if (cell < 1 || cell > CellCount(row)) return {};
    const std::string_view text = kGb2312Rows[row - kFirstRow];
    // Cells count from 1: cell 1 starts at byte 0, cell 94 at byte 279.
    const std::size_t at = static_cast<std::size_t>(cell - 1) * kBytesPerChar;
    if (at + kBytesPerChar > text.size()) return {};
    return text.substr(at, kBytesPerChar);
}

}  // namespace ChineseChars
