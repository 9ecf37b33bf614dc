// The fixed tables of the tasks: the main-line chain of part recoveries and the pools the side
// tasks are drawn from. One table per file.
#pragma once

#include <vector>

namespace worktable {

struct ZhuXianRow {
    const char* type;      // the part type to recover
    int levelMin;          // visible from this player level
    const char* mapName;   // whose explorations yield the fragments
    const char* chiCun;    // size of the rewarded part
    const char* partName;  // name of the rewarded part
};

struct FuBenRow {
    int levelMin;
    const char* fuBen;     // the dungeon, named in the task "通关" + dungeon
    const char* bossName;  // the kill line
};

struct ZhongZuRow {
    int levelMin;
    const char* family;    // task "屠戮" + family, kill line "类别|" + family
};

// In the order the chain is built and stored (not by level).
const std::vector<ZhuXianRow>& ZhuXianRows();
const std::vector<FuBenRow>& FuBenRows();
const std::vector<ZhongZuRow>& ZhongZuRows();

}  // namespace worktable
