// The active skill that comes with a part of each striking type.
#include "progression/BuJianTables.h"

namespace progression {

const std::vector<BuJianSkillZhuDong>& BuJianSkillZhuDongTable() {
    static const std::vector<BuJianSkillZhuDong> rows = {
        {"角", "冲撞"}, {"爪", "爪击"}, {"牙", "撕咬"}, {"钳子", "夹击"}, {"尖刺", "刺击"}, {"尾巴", "扫击"},
    };
    return rows;
}

}  // namespace progression
