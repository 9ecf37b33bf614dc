// What a part of each type does for the artifact, as the detail text says it.
#include "progression/BuJianTables.h"

namespace progression {

const std::vector<BuJianDescRow>& BuJianDescTable() {
    static const std::vector<BuJianDescRow> rows = {
        {"肌腱", "生命上限提升 ", "", true},
        {"心脏", "提升气力的回复量 ", "", true},
        {"脚", "移动消耗减少 ", "", true},
        {"尾巴", "物攻增加 ", "，附带扫击技能", true},
        {"眼睛", "侦查等级提高 ", "", true},
        {"爪", "物攻增加 ", "，附带爪击技能", true},
        {"腺体", "可以放置魔能晶石，模拟其它种族的魔法", "", false},
        {"胃", "降低物品数量带来的气力恢复惩罚，同时可以转化物品", "", false},
        {"角", "物攻增加 ", "，附带冲撞技能", true},
        {"尖刺", "物攻增加 ", "，附带刺击技能", true},
        {"壳", "物防增加 ", "", true},
        {"皮", "物防增加 ", "", true},
        {"钳子", "物攻增加 ", "，附带夹击技能", true},
        {"大脑", "生物控制，容量 ", "", true},
        {"牙", "物攻增加 ", "，附带撕咬技能", true},
        {"翅膀", "逃脱等级提高 ", "", true},
    };
    return rows;
}

}  // namespace progression
