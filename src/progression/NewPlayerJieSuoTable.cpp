#include "progression/NewPlayerTables.h"

namespace progression {

// The thresholds do not rise with the list: "皮" follows "心脏" with a lower one, and "尾巴"
// shares the threshold of "壳".
const std::vector<JieSuoRow>& JieSuoTable() {
    static const std::vector<JieSuoRow> rows = {
        {"大脑", -1}, {"脚", 9},    {"爪", 14},   {"心脏", 19}, {"皮", 17},   {"角", 24},
        {"胃", 27},   {"腺体", 31}, {"翅膀", 34}, {"尖刺", 36}, {"壳", 47},   {"牙", 49},
        {"眼睛", 50}, {"尾巴", 47}, {"钳子", 52}, {"肌腱", 54},
    };
    return rows;
}

}  // namespace progression
