// What a monster's race costs to tame and to deploy, and which races are humanoid.
#include <string>

#include "rules/GuaiWuTables.h"

namespace rules {

namespace {

const GuaiWuRaceRow kRaceRows[] = {
    {"人类", 20, 13, true},    {"矮人", 20, 13, true},   {"暗夜精灵", 20, 13, true}, {"侏儒", 20, 10, true},
    {"兽人", 20, 13, true},    {"巨魔", 20, 13, true},   {"牛头人", 20, 15, true},   {"狼人", 20, 12, true},
    {"地精", 20, 10, true},    {"狗头人", 10, 10, true}, {"豺狼人", 15, 12, true},   {"食人魔", 30, 18, true},
    {"雪人", 30, 18, true},    {"鱼人", 10, 10, false},  {"野兽", 10, 13, false},    {"龙类", 50, 20, false},
    {"元素", 25, 17, false},   {"亡灵", 20, 13, false},  {"恶魔", 30, 16, false},    {"机械", 0, 15, false},
    {"其它", 0, 15, false},
};

}  // namespace

const GuaiWuRaceRow* FindGuaiWuRaceRow(const std::string& gSort) {
    for (const GuaiWuRaceRow& row : kRaceRows)
        if (gSort == row.sort) return &row;
    return nullptr;
}

}  // namespace rules
