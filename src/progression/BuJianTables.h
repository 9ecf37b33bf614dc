// The fixed tables of the artifact's parts: the drop chance of each monster tier, the active
// skill each part type carries, and the effect text of each type.
#pragma once

#include <vector>

namespace progression {

struct BuJianDiaoLuoGaiLv {
    const char* gType;  // monster tier
    int gaiLv;          // a roll of 1 to 100 at most this drops; 100 drops without a roll
};

struct BuJianSkillZhuDong {
    const char* bType;
    const char* skillName;
};

struct BuJianDescRow {
    const char* bType;
    const char* before;  // the text before the value
    const char* after;   // the text after the value's closing tag
    bool withValue;      // false: `before` is the whole text
};

// The six tiers; a tier word not listed counts as the first row ("普通").
const std::vector<BuJianDiaoLuoGaiLv>& BuJianDiaoLuoGaiLvTable();
// The six part types that carry an active skill.
const std::vector<BuJianSkillZhuDong>& BuJianSkillZhuDongTable();
// The sixteen part types.
const std::vector<BuJianDescRow>& BuJianDescTable();

}  // namespace progression
