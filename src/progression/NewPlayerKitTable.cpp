/*
 * Lists the starting goods by name with their counts, in a table built on the first call and
 * shared afterwards.
 */
#include "progression/NewPlayerTables.h"

namespace progression {

const std::vector<KitRow>& StartKitTable() {
    static const std::vector<KitRow> rows = {
        {"白色装备", 50}, {"绿色装备", 50}, {"蓝色装备", 50}, {"紫色装备", 50}, {"幸运水晶", 10},
        {"首领之魂", 10}, {"精英之魂", 10}, {"融合晶石", 200}, {"连接水晶", 200}, {"复原水晶", 20},
        {"亚什虫卵", 200}, {"佐拉虫卵", 200}, {"雷戈虫卵", 200},
    };
    return rows;
}

}  // namespace progression
