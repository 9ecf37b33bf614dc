#include "core/CunDangManager.h"

void CunDangManager::AddOneMainXiaoXi(const std::string& xiaoXiStr) {
    // The slot start creates the log; a line reported before that must not be lost.
    if (!currMainXiaoXiList) currMainXiaoXiList = NewList<Str>();
    auto& lines = *currMainXiaoXiList;
    if (lines.size() >= kMainXiaoXiMax) lines.resize(kMainXiaoXiMax - 1);
    lines.insert(lines.begin(), Str(xiaoXiStr));
}
