// What a monster's race family adds to its loot table, and the teleport scrolls humanoids
// carry by level.
#include <map>

#include "rules/GoodsManagerLootTables.h"

namespace loot {

// FamilyOf returns this constant and FamilyEntries uses it as a key, so the two agree even if the
// word changes.
const char* const kHumanoid = "人形生物";

// Turns the many races into the few family words that FamilyEntries has rows for. The race decides
// alone, except for "其它", where the monster's base name is searched as well.
std::string FamilyOf(const std::string& gSort, const std::string& gName_base) {
    static const char* const humanoidRaces[] = {"地精", "狼人", "食人魔", "人类", "鱼人", "暗夜精灵", "豺狼人",
                                                "兽人", "矮人", "狗头人", "牛头人", "巨魔", "侏儒", "亡灵"};
    // These are parts of names, not races: they are searched for inside gName_base, so a longer
    // name that contains one also matches.
    static const char* const humanoidKinds[] = {"穴居人", "野猪人", "娜迦", "萨特"};
    static const char* const ownFamilies[] = {"机械", "元素", "恶魔", "龙类", "野兽"};
    for (const char* r : humanoidRaces)
        if (gSort == r) return kHumanoid;
    // These races are their own family. Each word returned here must also be a key in
    // FamilyEntries, or the monster gets no family entries.
    for (const char* f : ownFamilies)
        if (gSort == f) return f;
    // This race joins "其它" at once, so its name is not searched for the humanoid kinds below.
    if (gSort == "雪人") return "其它";
    // A monster of race "其它" with "娜迦" anywhere in its base name becomes a humanoid and gets herbs
    // and ore. Without such a part it stays in "其它".
    if (gSort == "其它") {
        for (const char* k : humanoidKinds)
            if (gName_base.find(k) != std::string::npos) return kHumanoid;
        return "其它";
    }
    return "";
}

// The result points into a static table, so callers may keep it but must not free it. A family
// without a row gives nullptr.
const Entries* FamilyEntries(const std::string& family) {
    // The trailing true sets from45, so that entry is for monsters of level 45 and up. Beasts and
    // humanoids have no such entry.
    static const std::map<std::string, Entries> rows = {
        {"机械",
         {{Entry::Window, "杂物", 5}, {Entry::Window, "矿石", 10}, {Entry::Window, "晶魄", 5},
          {Entry::Kind, "机械核心", 5, true}}},
        {"元素",
         {{Entry::Window, "生命精华", 5}, {Entry::Window, "杂物", 5}, {Entry::Window, "晶魄", 5},
          {Entry::Kind, "元素晶核", 8, true}}},
        {"恶魔",
         {{Entry::Window, "生命精华", 10}, {Entry::Window, "杂物", 5}, {Entry::Window, "晶魄", 5},
          {Entry::Kind, "恶魔之血", 5, true}}},
        {"其它",
         {{Entry::Window, "生命精华", 5}, {Entry::Window, "杂物", 10}, {Entry::Window, "草药", 5},
          {Entry::Window, "晶魄", 5}, {Entry::Kind, "未知晶体", 5, true}}},
        {"龙类",
         {{Entry::Window, "皮革", 5}, {Entry::Window, "生命精华", 5}, {Entry::Window, "杂物", 5},
          {Entry::Window, "晶魄", 5}, {Entry::Kind, "龙之血", 5, true}}},
        {"野兽", {{Entry::Window, "皮革", 5}, {Entry::Window, "食材", 5}}},
        // Humanoids raise their equipment by tier first (HumanoidEquipment).
        {kHumanoid, {{Entry::Window, "草药", 5}, {Entry::Window, "矿石", 5}}},
    };
    const auto it = rows.find(family);
    return it == rows.end() ? nullptr : &it->second;
}

// Looked up by tier, and only meant for humanoids. The tier "队长" has no row, so it yields nullptr
// although DrawChance and TierRows both know it.
const Entries* HumanoidEquipment(const std::string& gType) {
    static const std::map<std::string, Entries> rows = {
        {"普通",
         {{Entry::Kind, "白色装备", 20}, {Entry::Kind, "绿色装备", 5}, {Entry::Kind, "蓝色装备", 2},
          {Entry::Kind, "紫色装备", 1}}},
        {"银英",
         {{Entry::Kind, "白色装备", 10}, {Entry::Kind, "绿色装备", 30}, {Entry::Kind, "蓝色装备", 10},
          {Entry::Kind, "紫色装备", 2}}},
        {"精英",
         {{Entry::Kind, "白色装备", 10}, {Entry::Kind, "绿色装备", 20}, {Entry::Kind, "蓝色装备", 10},
          {Entry::Kind, "紫色装备", 3}}},
        {"首领", {{Entry::Kind, "绿色装备", 10}, {Entry::Kind, "蓝色装备", 50}, {Entry::Kind, "紫色装备", 10}}},
        {"元帅", {{Entry::Kind, "蓝色装备", 20}, {Entry::Kind, "紫色装备", 60}}},
    };
    const auto it = rows.find(gType);
    return it == rows.end() ? nullptr : &it->second;
}

// Gives nullptr below level 10 and above level 60, so callers must test the result before they
// walk the list.
const std::vector<const char*>* HumanoidScrolls(int gLevel) {
    struct Band {
        int from, to;
        std::vector<const char*> scrolls;
    };
    // Both ends of a band are inclusive and the bands neither overlap nor leave gaps: level 20
    // falls in the first, level 21 in the second. The static storage matters, because the address
    // of a band's list is returned.
    static const std::vector<Band> bands = {
        {10, 20, {"传送卷轴-哀嚎洞穴"}},
        {21, 30, {"传送卷轴-暴风城监狱", "传送卷轴-影牙城堡"}},
        {31, 40, {"传送卷轴-诺莫瑞根", "传送卷轴-剃刀沼泽", "传送卷轴-血色修道院"}},
        {41, 50, {"传送卷轴-祖尔法拉克", "传送卷轴-剃刀高地", "传送卷轴-玛拉顿"}},
        {51, 60, {"传送卷轴-厄运之槌东", "传送卷轴-玛拉顿", "传送卷轴-厄运之槌西"}},
    };
    for (const Band& b : bands)
        if (gLevel >= b.from && gLevel <= b.to) return &b.scrolls;
    return nullptr;
}

}  // namespace loot
