#include "progression/WorkTables.h"

namespace worktable {

// The skin task stands before the claw task although its level is higher: files keep this order.
const std::vector<ZhuXianRow>& ZhuXianRows() {
    static const std::vector<ZhuXianRow> rows = {
        {"脚", 5, "艾尔文森林", "中", "野猪脚"},
        {"心脏", 10, "西部荒野", "中", "野猪心脏"},
        {"皮", 15, "赤脊山", "中", "野猪皮"},
        {"爪", 13, "洛克莫丹", "中", "狼爪"},
        {"角", 22, "湿地", "中", "翼手龙角"},
        {"胃", 27, "暮色森林", "中", "野猪胃"},
        {"腺体", 30, "荆棘谷", "小", "蛇腺体"},
        {"翅膀", 32, "奥特兰克山脉", "中", "风蛇翅膀"},
        {"尖刺", 35, "阿拉希高地", "中", "蝎子尖刺"},
        {"壳", 43, "辛特兰", "小", "螃蟹壳"},
        {"牙", 45, "灼热峡谷", "中", "狼牙"},
        {"眼睛", 50, "西瘟疫之地", "中", "狼眼睛"},
        {"尾巴", 50, "荒芜之地", "中", "蜥蜴尾巴"},
        {"钳子", 52, "燃烧平原", "小", "螃蟹钳子"},
        {"肌腱", 58, "东瘟疫之地", "中", "狼肌腱"},
    };
    return rows;
}

}  // namespace worktable
