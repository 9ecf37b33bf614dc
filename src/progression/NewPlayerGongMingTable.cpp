#include "progression/NewPlayerTables.h"

namespace progression {

// Only the beasts start with full resonance (and essence to spend).
const std::vector<GongMingRow>& GongMingTable() {
    static const std::vector<GongMingRow> rows = {
        {"兽人", 0, 130, 0},   {"巨魔", 0, 110, 0},     {"牛头人", 0, 120, 0}, {"亡灵", 0, 160, 0},
        {"人类", 0, 70, 0},    {"矮人", 0, 130, 0},     {"侏儒", 0, 50, 0},    {"暗夜精灵", 0, 180, 0},
        {"鱼人", 0, 50, 0},    {"地精", 0, 30, 0},      {"狗头人", 0, 20, 0},  {"豺狼人", 0, 50, 0},
        {"狼人", 0, 90, 0},    {"野兽", 100, 100, 100}, {"龙类", 0, 300, 0},   {"雪人", 0, 200, 0},
        {"食人魔", 0, 30, 0},  {"元素", 0, 200, 0},     {"恶魔", 0, 360, 0},
    };
    return rows;
}

}  // namespace progression
