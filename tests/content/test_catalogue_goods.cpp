/*
 * Pins the item table list_GoodsBase: rows per category, the one repeated name, the wording and
 * level of sample rows, and the name patterns by which rows can be selected. Many checks go
 * through RowsWhere, which turns a condition into 1-based positions, so that a test can compare
 * where rows stand or just how many there are. LootPick applies a word and a level band to the
 * same rows. The last test compares the task items with the part-type table, so those two have to
 * change together.
 */
#include <map>
#include <set>

#include "test_catalogue_util.h"

namespace {

using cataloguetest::Catalogue;
using cataloguetest::FindFirst;

// Searching backwards from position 0 can match only at the start, so the rest of the string is
// not scanned.
bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }
bool EndsWith(const std::string& s, const std::string& suffix) {
    // The length test has to come first: for a shorter string the unsigned subtraction would wrap
    // and compare would throw std::out_of_range.
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}
bool Contains(const std::string& s, const std::string& word) { return s.find(word) != std::string::npos; }

// Refers to the loaded list without copying it, so it may be called only once the fixture has
// loaded the catalogue.
const std::vector<Ref<Goods::Goods_Base>>& Items() { return *BaseManager::list_GoodsBase; }

// 1-based catalogue positions of the rows whose name passes the test.
template <class Pred>
std::vector<int> RowsWhere(Pred pred) {
    std::vector<int> out;
    // The index is zero-based and the result one-based: the row at Items()[57] is reported as 58.
    for (std::size_t i = 0; i < Items().size(); ++i)
        if (pred(*Items()[i])) out.push_back(static_cast<int>(i) + 1);
    return out;
}

// What the loot roll picks: the name holds the word and the level lies within 5.
std::vector<std::string> LootPick(const std::string& word, int level) {
    // Both ends of the band count: level 25 accepts rows from 20 to 30. Names come out in
    // catalogue order, and a repeated name would be listed twice.
    std::vector<std::string> out;
    for (const auto& row : Items())
        if (Contains(row->GName, word) && row->GLevel >= level - 5 && row->GLevel <= level + 5) out.push_back(row->GName);
    return out;
}

TEST_F(Catalogue, ItemKindCategoryTotals) {
    std::map<std::string, int> bySort;
    // A category seen for the first time starts at 0, so an unexpected GSort value becomes an
    // extra key and fails the map comparison.
    for (const auto& row : Items()) ++bySort[row->GSort];
    // The totals add up to the row count: 4 + 73 + 49 + 15 + 15 = 156. Adding an item means
    // changing both numbers.
    const std::map<std::string, int> expected = {{"装备", 4}, {"消耗", 73}, {"材料", 49}, {"其它", 15}, {"任务", 15}};
    EXPECT_EQ(Items().size(), 156u);
    EXPECT_EQ(bySort, expected);
}

TEST_F(Catalogue, OneKeyStandsTwiceAndALookupFindsTheFirst) {
    const std::string key = "传送卷轴-安其拉废墟";
    EXPECT_EQ(RowsWhere([&](const Goods::Goods_Base& g) { return g.GName == key; }), (std::vector<int>{58, 67}));
    // Compares the references and not the contents, so the result has to be the row at position 58
    // itself and not its twin at 67.
    EXPECT_EQ(FindFirst(BaseManager::list_GoodsBase, &Goods::Goods_Base::GName, key), Items()[57]);
    EXPECT_EQ(Items()[57]->GLevel, Items()[66]->GLevel);
    EXPECT_EQ(Items()[57]->GDesc, Items()[66]->GDesc);
    EXPECT_EQ(Items()[57]->GSort, Items()[66]->GSort);
    EXPECT_EQ(RowsWhere([](const Goods::Goods_Base& g) { return Contains(g.GName, "传送卷轴-安其拉"); }),
              (std::vector<int>{58, 59, 67, 68, 69}));

    std::set<std::string> distinct;
    for (const auto& row : Items()) distinct.insert(row->GName);
    // One less than the 156 rows, so the name checked above is the only one that occurs twice.
    EXPECT_EQ(distinct.size(), 155u);
}

TEST_F(Catalogue, ItemKindSpotRows) {
    struct Case {
        const char* name;
        const char* sort;
        int level;
        const char* desc;
    };
    for (const Case& c : {
             Case{"白色装备", "装备", 0, ""},
             Case{"高级蛮力药剂", "消耗", 60, "提升战斗中气力的恢复量"},
             Case{"传送卷轴-夜色镇", "消耗", 5, "可实现地图的定点传送"},
             Case{"传送卷轴-瑟银岗哨", "消耗", 35, "可实现地图的定点传送"},
             Case{"传送卷轴-哀嚎洞穴", "消耗", 15, "可传送至指定副本"},
             Case{"战斗卷轴-神眷", "消耗", 30, "集体回恢生命"},
             Case{"初级能量精华", "材料", 1, "由装备分解而来，可以用来制作装备"},
             Case{"初级草药", "材料", 5, ""},
             Case{"破碎的羊皮卷", "材料", 50, ""},
             Case{"精英之魂", "其它", 10, "其中蕴含不少的魂力"},
             Case{"共鸣水晶", "其它", 20, "带上它可以收服无法产生共鸣的怪物，并让融合的数值最大化"},
             Case{"核心碎片-肌腱", "任务", 1, "苍澜灵匣的部件碎片，集齐后激活部件功能，可融合野兽的肢体"},
         }) {
        auto row = FindFirst(BaseManager::list_GoodsBase, &Goods::Goods_Base::GName, c.name);
        ASSERT_TRUE(row) << c.name;
        EXPECT_EQ(row->GSort, c.sort) << c.name;
        EXPECT_EQ(row->GLevel, c.level) << c.name;
        EXPECT_EQ(row->GDesc, c.desc) << c.name;
    }
}

TEST_F(Catalogue, EveryDescriptionIsSetEvenWhereEmpty) {
    for (const auto& row : Items()) {
        // Tests for null only: a description may be empty but has to be set, whereas a name may be
        // neither null nor empty.
        EXPECT_FALSE(row->GDesc.IsNull()) << row->GName;
        EXPECT_FALSE(row->GName.IsNullOrEmpty());
    }
}

TEST_F(Catalogue, LevelZeroOnlyForEquipment) {
    EXPECT_EQ(RowsWhere([](const Goods::Goods_Base& g) { return g.GLevel == 0; }), (std::vector<int>{1, 2, 3, 4}));
    // A closed list of permitted levels. A row at level 25, for instance, fails until that value
    // is added here.
    const std::set<int> levels = {0, 1, 5, 10, 15, 20, 30, 35, 40, 45, 50, 60};
    for (const auto& row : Items()) EXPECT_TRUE(levels.count(row->GLevel)) << row->GName << " " << row->GLevel;
}

TEST_F(Catalogue, NamingPatternsThatReadersSelectBy) {
    EXPECT_EQ(RowsWhere([](const Goods::Goods_Base& g) { return EndsWith(g.GName, "药剂") || EndsWith(g.GName, "药水"); })
                  .size(),
              38u);
    EXPECT_EQ(RowsWhere([](const Goods::Goods_Base& g) { return StartsWith(g.GName, "战斗卷轴-"); }).size(), 8u);
    EXPECT_EQ(RowsWhere([](const Goods::Goods_Base& g) { return StartsWith(g.GName, "传送卷轴"); }).size(), 27u);
    EXPECT_EQ(RowsWhere([](const Goods::Goods_Base& g) { return g.GDesc == "可实现地图的定点传送"; }),
              (std::vector<int>{43, 44, 45}));
    // The word is looked for anywhere in the name, so a new item that merely contains one of these
    // words also raises the count above four.
    for (const char* family : {"草药", "矿石", "皮革", "食材", "杂物", "晶魄", "生命精华"})
        EXPECT_EQ(RowsWhere([&](const Goods::Goods_Base& g) { return Contains(g.GName, family); }).size(), 4u) << family;
}

TEST_F(Catalogue, LootPicksByFamilyWordAndLevelBand) {
    EXPECT_EQ(LootPick("草药", 25), (std::vector<std::string>{"次级草药"}));
    EXPECT_EQ(LootPick("草药", 50), (std::vector<std::string>{"高级草药"}));
    // The band here is 7 to 17, so "初级草药" at level 5 falls just below it and no other herb lies
    // inside.
    EXPECT_TRUE(LootPick("草药", 12).empty());
    EXPECT_EQ(LootPick("药水", 60), (std::vector<std::string>{"高级生命药水", "高级能量药水"}));
}

TEST_F(Catalogue, TaskItemsNameEveryPartTypeButTheBrain) {
    // Sets ignore order and repeats, so the comparison is about which part types are named and not
    // how often.
    std::set<std::string> fromItems;
    for (const auto& row : Items())
        if (row->GSort == "任务") {
            // The prefix has to be confirmed before it is cut off by length, or the remainder
            // would be no part type.
            ASSERT_TRUE(StartsWith(row->GName, "核心碎片-")) << row->GName;
            // Both size() and substr count bytes, so the multi-byte prefix is removed exactly:
            // "核心碎片-肌腱" leaves "肌腱".
            fromItems.insert(row->GName.str().substr(std::string("核心碎片-").size()));
        }
    std::set<std::string> types;
    for (const auto& part : *BaseManager::list_BuJianBase)
        if (part->BType != "大脑") types.insert(part->BType);
    EXPECT_EQ(fromItems, types);
}

}  // namespace
