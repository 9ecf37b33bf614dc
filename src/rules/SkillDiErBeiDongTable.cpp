// Second passives of parts: which bonuses each part type may roll, and their base values.
#include <utility>

#include "rules/SkillDiErBeiDong.h"

namespace rules {

namespace {

using Pool = std::vector<const char*>;

// Built on the first call and kept for the program's life, so references to the inner pools stay
// valid. Each name listed here needs a row in BaseValues; without one its base is 0 and the drawn
// bonus has nothing to scale.
const std::vector<std::pair<const char*, Pool>>& Pools() {
    static const std::vector<std::pair<const char*, Pool>> pools = {
        {"肌腱", {"随从生命强化", "随从击回强化"}},
        {"心脏", {"随从生命强化", "随从击回强化", "随从暴伤强化"}},
        {"胃", {"随从生命强化", "随从暴击强化", "随从暴伤强化"}},
        {"脚", {"随从闪避强化", "随从格挡强化", "随从追击强化"}},
        {"翅膀", {"随从闪避强化", "随从连击强化", "随从额外目标强化"}},
        {"爪", {"随从法伤强化", "随从物伤强化", "随从连击强化"}},
        {"角", {"随从法伤强化", "随从物伤强化", "随从反伤强化"}},
        {"尖刺", {"随从法伤强化", "随从物伤强化", "随从反伤强化"}},
        {"尾巴", {"随从法伤强化", "随从物伤强化", "随从额外目标强化"}},
        {"钳子", {"随从法伤强化", "随从物伤强化", "随从暴伤强化"}},
        {"牙", {"随从法伤强化", "随从物伤强化", "随从暴击强化"}},
        {"壳", {"随从物抗强化", "随从法抗强化", "随从反伤强化"}},
        {"皮", {"随从物抗强化", "随从法抗强化"}},
    };
    return pools;
}

// These are bases before size and roll. For example, 随从暴伤强化 starts at 12, size "大" doubles it to
// 24, and a strength roll of 25 multiplies that by 1.5 to 36, around which the final value is
// drawn.
const std::vector<std::pair<const char*, int>>& BaseValues() {
    static const std::vector<std::pair<const char*, int>> values = {
        {"随从生命强化", 8},  {"随从击回强化", 10}, {"随从暴伤强化", 12},     {"随从暴击强化", 8},
        {"随从闪避强化", 6},  {"随从格挡强化", 8},  {"随从追击强化", 8},     {"随从连击强化", 8},
        {"随从额外目标强化", 12}, {"随从法伤强化", 8}, {"随从物伤强化", 8},  {"随从反伤强化", 12},
        {"随从物抗强化", 10}, {"随从法抗强化", 10},
    };
    return values;
}

}  // namespace

const std::vector<const char*>& DiErBeiDongPool(const std::string& bType) {
    // Static because the function returns a reference; a local empty pool would dangle.
    static const Pool none;
    for (const auto& [type, pool] : Pools())
        if (bType == type) return pool;
    return none;
}

int DiErBeiDongBaseValue(const std::string& name) {
    for (const auto& [n, value] : BaseValues())
        if (name == n) return value;
    return 0;
}

}  // namespace rules
