// The fixed extras of named bosses: teleport scrolls to the next dungeon, brood eggs, statues,
// crystals and follower equipment.
#include <map>

#include "rules/GoodsManagerLootTables.h"

namespace loot {

namespace {

using R = BossItem;

// The a field stays 0 here because the count comes from the rule's own draw of 0 to 2.
BossItem Scrolls0To2(const char* kind) { return {R::Count0To2, kind}; }
// The a field is an inclusive bound on the roll, not a count: with 30, a roll of 30 gives the item
// and 31 does not.
BossItem AtMost(const char* kind, int a) { return {R::IfAtMost, kind, a}; }
// The bound is inclusive here too: with 51, a roll of 51 gives the item and 50 does not.
BossItem AtLeast(const char* kind, int a) { return {R::IfAtLeast, kind, a}; }
// Under the Always rule the same a field holds the number of items, so 5 means five scrolls, not a
// bound.
BossItem Give(const char* kind, int count = 1) { return {R::Always, kind, count}; }
// Both scrolls hang on one roll, so at most one of them drops. The second argument is an upper
// bound, not a width: (20, 40) gives the laboratory on 1 to 20, the cave on 21 to 40 and nothing
// above. It must therefore be larger than the first.
BossItem LabOrCave(int labUpTo, int caveUpTo) {
    return {R::TwoBands, "传送卷轴-废弃的试验室", labUpTo, caveUpTo, "传送卷轴-昏暗的洞穴"};
}
const BossItem kGear{R::Gear, ""};

}  // namespace

// The key is the full boss name, matched exactly, so a renamed boss loses its extras without an
// error. Names must be unique, as a map keeps just one row for a repeated key.
const std::map<std::string, std::vector<BossItem>>& BossItemRows() {
    // Built once, on the first call, and kept until the program ends. BossItems hands out pointers
    // into this map, which is why it must stay static and const.
    static const std::map<std::string, std::vector<BossItem>> rows = {
        {"霍格", {Scrolls0To2("传送卷轴-哀嚎洞穴")}},
        {"范克里夫", {Scrolls0To2("传送卷轴-暴风城监狱")}},
        {"永生者活尔丹", {Scrolls0To2("传送卷轴-影牙城堡")}},
        {"巴基尔·斯瑞德", {Scrolls0To2("传送卷轴-诺莫瑞根")}},
        {"大法师阿鲁高", {Scrolls0To2("传送卷轴-剃刀沼泽")}},
        {"麦克尼尔.瑟玛普拉格", {Scrolls0To2("传送卷轴-血色修道院")}},
        {"莫格莱尼", {Scrolls0To2("传送卷轴-祖尔法拉克")}},
        {"卡尔加·刺助", {Scrolls0To2("传送卷轴-剃刀高地")}},
        {"乌克兹·沙顶", {Scrolls0To2("传送卷轴-玛拉顿")}},
        {"摩弗拉斯", {Scrolls0To2("传送卷轴-厄运之槌东")}},
        {"弗莱拉斯大使", {Scrolls0To2("传送卷轴-厄运之槌西")}},
        {"瑟莱德丝公主", {Scrolls0To2("传送卷轴-厄运之槌北")}},
        {"黑暗院长加丁", {kGear}},
        {"维姆萨拉克", {kGear}},
        {"巴纳扎尔", {kGear}},
        {"瑞文戴尔男爵", {kGear}},
        {"达格兰索瑞森大帝", {kGear}},
        {"雷戈虫母", {{R::Count1To2, "雷戈虫卵"}}},
        {"亚什虫母", {{R::Count1To2, "亚什虫卵"}}},
        {"佐拉虫母", {{R::Count1To2, "佐拉虫卵"}}},
        {"库林纳克斯", {AtMost("翠玉雕像", 30)}},
        {"拉贾克斯将军", {AtMost("碧蓝雕像", 30)}},
        {"狩猎者阿亚米斯", {AtMost("玛瑙雕像", 30)}},
        {"吞咽者布鲁", {AtMost("琥珀雕像", 30)}},
        {"莫阿姆", {AtMost("黑耀石雕像", 30)}},
        {"维希度斯", {AtLeast("破碎的羊皮卷", 51), AtMost("历练水晶", 80), Give("传送卷轴-安其拉神殿后")}},
        {"克里勋爵", {AtLeast("破碎的羊皮卷", 81)}},
        {"预言者斯克拉姆", {AtLeast("破碎的羊皮卷", 91)}},
        {"顽强的范克瑞斯", {AtLeast("破碎的羊皮卷", 61)}},
        {"沙尔图拉", {AtLeast("破碎的羊皮卷", 71)}},
        {"无疤者奥斯里安",
         {AtMost("历练水晶", 20), AtMost("柔光雕像", 30), AtMost("雪白雕像", 30), AtMost("朱红雕像", 30),
          Give("传送卷轴-安其拉神殿前")}},
        {"奈法利安",
         {AtLeast("王者水晶", 21), AtMost("欺诈水晶", 30), {R::OneOrTwo, "共鸣水晶", 96}, AtMost("历练水晶", 40),
          Give("传送卷轴-奥妮克希亚的巢穴"), LabOrCave(20, 40), Give("传送卷轴-佐拉虫巢", 5)}},
        {"拉格纳罗斯",
         {AtLeast("王者水晶", 51), AtMost("欺诈水晶", 5), AtMost("历练水晶", 30), Give("传送卷轴-艾索雷葛斯的巢穴"),
          LabOrCave(10, 20), Give("传送卷轴-亚什虫巢", 5)}},
        {"艾索雷葛斯", {AtMost("欺诈水晶", 30), AtMost("历练水晶", 10), LabOrCave(20, 40)}},
        {"奥妮克希亚",
         {AtMost("欺诈水晶", 30), AtMost("历练水晶", 10), LabOrCave(20, 40), Give("传送卷轴-雷戈虫巢", 5)}},
    };
    return rows;
}

// Returns nullptr for a monster without fixed extras, which is the normal case, so callers must
// test the result. The lookup uses find because a const map has no inserting operator[].
const std::vector<BossItem>* BossItems(const std::string& gName) {
    const auto& rows = BossItemRows();
    const auto it = rows.find(gName);
    return it == rows.end() ? nullptr : &it->second;
}

}  // namespace loot
