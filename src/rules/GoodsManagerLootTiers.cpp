// What a monster's tier adds to its loot table, and how often it draws.
#include "rules/GoodsManagerLootTables.h"

namespace loot {

// The tier "普通" has no row, so an ordinary monster gets nothing from its tier. The flag after the
// tier word is stageBossOnly, and the caller has to honour it, as the rows are returned
// unfiltered.
const std::vector<TierRow>& TierRows() {
    // A kind can also stand in another table: for a marshal, blue equipment has weight 10 here and
    // 20 in HumanoidEquipment.
    static const std::vector<TierRow> rows = {
        {"银英", false,
         {{Entry::Kind, "精英之魂", 30}, {Entry::Kind, "融合晶石", 2}, {Entry::Window, "药剂", 1},
          {Entry::Window, "药水", 1}, {Entry::Kind, "防护水晶", 1}}},
        {"精英", false, {{Entry::Kind, "精英之魂", 10}}},
        {"队长", false,
         {{Entry::Kind, "融合晶石", 3}, {Entry::Kind, "连接水晶", 1}, {Entry::Kind, "幸运水晶", 1},
          {Entry::Window, "药剂", 1}, {Entry::Window, "药水", 1}, {Entry::Kind, "防护水晶", 1}}},
        {"首领", true,
         {{Entry::Kind, "首领之魂", 10}, {Entry::Kind, "融合晶石", 5}, {Entry::Kind, "连接水晶", 2},
          {Entry::Kind, "幸运水晶", 2}, {Entry::Window, "药剂", 2}, {Entry::Window, "药水", 2},
          {Entry::Kind, "防护水晶", 2}, {Entry::Kind, "能力水晶", 2}}},
        {"元帅", true,
         {{Entry::Kind, "领主之魂", 10}, {Entry::Kind, "融合晶石", 10}, {Entry::Kind, "连接水晶", 10},
          {Entry::Kind, "防护水晶", 4}, {Entry::Kind, "幸运水晶", 4}, {Entry::Kind, "复原水晶", 2},
          {Entry::Kind, "能力水晶", 8}, {Entry::Kind, "白色装备", 10}, {Entry::Kind, "绿色装备", 10},
          {Entry::Kind, "蓝色装备", 10}}},
    };
    return rows;
}

// The result is not limited to 100: "首领" gives 200 and "元帅" 500, so callers must cope with values
// above 100.
int DrawChance(const std::string& gType) {
    struct Row {
        const char* gType;
        int chance;
    };
    static const Row rows[] = {{"普通", 30}, {"银英", 100}, {"精英", 50}, {"队长", 100}, {"首领", 200}, {"元帅", 500}};
    for (const Row& r : rows)
        if (gType == r.gType) return r.chance;
    return 0;
}

}  // namespace loot
