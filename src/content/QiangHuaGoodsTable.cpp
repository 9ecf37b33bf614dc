// The materials the part editor asks for: one set per part type for re-drawing a part's second
// passive, and one set ("激活部件") for lighting it. Types without a second passive ask nothing.
#include <string_view>
#include <utility>
#include <vector>

#include "content/BaseManager.h"

namespace {

struct Materials {
    std::string_view name;
    std::vector<std::pair<const char*, int>> needs;
};

const std::vector<Materials>& MaterialTable() {
    static const std::vector<Materials> table = {
        {"角", {{"碧蓝雕像", 1}, {"亚什虫卵", 2}, {"未知晶体", 3}, {"高级生命精华", 3}, {"高级能量精华", 3}, {"能力水晶", 1}}},
        {"爪", {{"翠玉雕像", 1}, {"朱红雕像", 1}, {"高级晶魄", 3}, {"未知晶体", 3}, {"高级能量精华", 3}, {"能力水晶", 1}}},
        {"牙", {{"碧蓝雕像", 1}, {"亚什虫卵", 2}, {"恶魔之血", 3}, {"高级生命精华", 3}, {"高级矿石", 3}, {"能力水晶", 1}}},
        {"钳子", {{"雪白雕像", 1}, {"亚什虫卵", 2}, {"未知晶体", 3}, {"高级晶魄", 3}, {"高级食材", 3}, {"能力水晶", 1}}},
        {"尖刺", {{"玛瑙雕像", 2}, {"亚什虫卵", 2}, {"机械核心", 3}, {"高级生命精华", 3}, {"高级草药", 3}, {"能力水晶", 1}}},
        {"尾巴", {{"琥珀雕像", 2}, {"佐拉虫卵", 2}, {"高级皮革", 3}, {"机械核心", 3}, {"高级草药", 3}, {"能力水晶", 1}}},
        {"皮", {{"黑耀石雕像", 1}, {"朱红雕像", 1}, {"佐拉虫卵", 2}, {"元素晶核", 3}, {"高级皮革", 3}, {"能力水晶", 1}}},
        {"壳", {{"翠玉雕像", 1}, {"元素晶核", 3}, {"高级晶魄", 3}, {"高级皮革", 3}, {"首领之魂", 2}, {"能力水晶", 1}}},
        {"脚", {{"琥珀雕像", 1}, {"佐拉虫卵", 2}, {"恶魔之血", 3}, {"高级杂物", 3}, {"高级矿石", 3}, {"能力水晶", 1}}},
        {"心脏", {{"柔光雕像", 1}, {"雷戈虫卵", 2}, {"龙之血", 3}, {"高级杂物", 3}, {"高级食材", 3}, {"能力水晶", 1}}},
        {"肌腱", {{"黑耀石雕像", 1}, {"龙之血", 3}, {"高级杂物", 3}, {"高级矿石", 3}, {"高级草药", 3}, {"能力水晶", 1}}},
        {"胃", {{"柔光雕像", 1}, {"雷戈虫卵", 2}, {"龙之血", 3}, {"高级食材", 3}, {"高级矿石", 3}, {"能力水晶", 1}}},
        {"翅膀", {{"玛瑙雕像", 1}, {"雪白雕像", 1}, {"雷戈虫卵", 2}, {"恶魔之血", 3}, {"精英之魂", 3}, {"能力水晶", 1}}},
        {"激活部件", {{"融合晶石", 5}, {"连接水晶", 5}, {"雷戈虫卵", 2}, {"佐拉虫卵", 2}, {"亚什虫卵", 2}}},
    };
    return table;
}

}  // namespace

IntDict BaseManager::GetQiangHuaGoodsDicList(const std::string& qName) {
    // Always a fresh dictionary: the caller owns it and may change it.
    IntDict dic = NewDict<int>();
    for (const Materials& entry : MaterialTable()) {
        if (entry.name != qName) continue;
        for (const auto& [goods, count] : entry.needs) dic->Set(goods, count);
        break;
    }
    return dic;
}
