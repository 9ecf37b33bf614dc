// The named monsters that enter kinds of their own: the treasure carriers and the two spirits
// of space.
#include "rules/GoodsManagerLootTables.h"

namespace loot {

const char* const kTreasureKinds[6] = {"融合晶石", "连接水晶", "防护水晶", "幸运水晶", "复原水晶", "能力水晶"};

const std::vector<TreasureRow>& TreasureRows() {
    static const std::vector<TreasureRow> rows = {
        {"藏宝打击者", "银英", {3, 0, 1, 1, 1, 1}},
        {"藏宝打击者", "精英", {2, 0, 2, 2, 2, 2}},
        {"藏宝打击者", "首领", {30, 0, 20, 20, 10, 5}},
        {"藏宝施法者", "普通", {1, 0, 1, 1, 1, 1}},
        {"藏宝施法者", "银英", {5, 0, 2, 2, 2, 2}},
        {"藏宝施法者", "精英", {3, 0, 3, 3, 3, 3}},
        {"藏宝施法者", "首领", {50, 0, 20, 20, 10, 5}},
        {"藏宝召唤者", "普通", {0, 1, 1, 1, 1, 1}},
        {"藏宝召唤者", "银英", {0, 5, 2, 2, 2, 2}},
        {"藏宝召唤者", "精英", {0, 3, 3, 3, 3, 2}},
        {"藏宝召唤者", "首领", {0, 50, 20, 20, 10, 5}},
    };
    return rows;
}

const std::vector<SpaceRow>& SpaceRows() {
    static const std::vector<SpaceRow> rows = {
        {"空间之灵", 1, 2, 3, 5, 10, 20},
        {"空间主宰", 2, 4, 6, 10, 20, 40},
    };
    return rows;
}

}  // namespace loot
