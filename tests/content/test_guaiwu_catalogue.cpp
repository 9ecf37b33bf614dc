// The monster-kind table as a whole: every key of the family-by-size grid, the family templates
// and the part-drop lists. Every value of every kind is pinned by tests/catalogues/monster_kinds.txt.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/BaseManager.h"
#include "content/GuaiWuKinds.h"
#include "content/Tables.h"
#include "test_guaiwu_support.h"

namespace {

using namespace guaiwutest;

// Checks the monster kinds in bulk against hand-written expectations. One test walks the grid of
// keys and matches it with both the factory and the raw table, another merges each kind's own
// numbers into a family template, and the last sorts the drop lists into null, empty and filled
// before tallying their parts. The tests share no state of their own, but the base data has to be
// loaded before the part list is read.
TEST(GuaiWuTable, EveryKeyOfTheGridBuildsItsFamilyAndSize) {
    std::set<std::string> keys;
    for (const auto& [family, bySize] : Grid())
        for (const auto& [size, names] : bySize)
            for (const std::string& key : names) {
                SCOPED_TRACE(key);
                keys.insert(key);
                const Kind kind = Lookup(key);
                // A fatal check, because the lines after it dereference the record; one missing
                // kind therefore ends the whole walk.
                ASSERT_TRUE(kind);
                EXPECT_EQ(kind->GName, key);
                EXPECT_EQ(kind->GSort, family);
                EXPECT_EQ(kind->GTiXing, size);
            }
    EXPECT_EQ(keys.size(), 160u);

    // Kept as a vector because a set alone would swallow a repeated row: the set comparison finds
    // missing or extra names, the vector's size finds repeats.
    std::vector<std::string> tableKeys;
    for (const content::GuaiWuKindRow& row : content::GuaiWuKindTable()) tableKeys.push_back(row.name);
    EXPECT_EQ(std::set<std::string>(tableKeys.begin(), tableKeys.end()), keys);
    EXPECT_EQ(tableKeys.size(), 160u);  // no key twice
}

TEST(GuaiWuTable, FamiliesThatShareOneSetOfNumbers) {
    using Values = std::map<std::string, double>;
    // The f suffix matters: the column is a float widened to double, and 1.04f widened the same
    // way compares equal where a plain 1.04 would not.
    const Values element = {{"GXue", 136}, {"GQiLi_add", 10}, {"GChengZhang", 1.04f}, {"GFang_wuli", 7}};
    const std::vector<std::pair<const char*, Values>> elements = {
        {"暗元素", {{"GGong_an", 8}}},
        {"奥元素", {{"GGong_ao", 7}, {"GFanShang", 10}, {"GGeDang", 10}}},
        {"剧毒水元素", {{"GGong_bing", 8}}},
        {"风元素", {{"GGong_ziran", 8}}},
        {"土元素", {{"GGong_wuli", 8}, {"GFanShang", 10}, {"GGeDang", 10}}},
        {"水元素", {{"GGong_bing", 8}}},
        {"火元素", {{"GGong_huo", 8}}},
    };
    for (const auto& [key, own] : elements) {
        Values want = element;
        // insert never overwrites, so a kind's own numbers can only add columns the template
        // lacks. For 奥元素 the four template columns and its own three give seven.
        want.insert(own.begin(), own.end());
        // Both sides are whole maps of non-zero columns, so an unexpected extra number fails just
        // as a wrong one does. An expected value of 0 must not be listed, since it could never
        // match.
        EXPECT_EQ(NonZeroNumbers(*Get(key)), want) << key;
    }

    const Values troll = {{"GQiLi_add", 10}, {"GChengZhang", 1.04f}, {"GGong_wuli", 6}, {"GFang_wuli", 7},
                          {"GZhuiJi", 30},   {"GGeDang", 10},        {"GShanBi", 5}};
    const std::vector<std::pair<const char*, Values>> trolls = {
        {"巨魔战士", {{"GXue", 126}}}, {"巨魔巫医", {{"GXue", 106}, {"GGong_ziran", 6}}}, {"巨魔猎人", {{"GXue", 116}}}};
    for (const auto& [key, own] : trolls) {
        Values want = troll;
        want.insert(own.begin(), own.end());
        EXPECT_EQ(NonZeroNumbers(*Get(key)), want) << key;
    }

    const Values elf = {{"GQiLi_add", 11}, {"GChengZhang", 1.06f}, {"GGong_wuli", 7}, {"GFang_wuli", 6}, {"GShanBi", 20}};
    for (const auto& [key, xue] : std::vector<std::pair<const char*, int>>{{"精灵射手", 96}, {"精灵近战", 103}}) {
        Values want = elf;
        // GXue is left out of the elf template and set here, as it is the one number in which the
        // two kinds differ.
        want["GXue"] = xue;
        EXPECT_EQ(NonZeroNumbers(*Get(key)), want) << key;
    }
}

TEST(GuaiWuTable, PartDropLists) {
    BaseManager::LoadBaseMessage();
    std::set<std::string> partTypes;
    for (const auto& part : *BaseManager::list_BuJianBase) partTypes.insert(part->BType);
    ASSERT_EQ(partTypes.size(), 16u);

    const std::set<std::string> emptyLists = {
        "维希度斯", "巨型虫人", "巨型异种", "黑耀石", "狗头巨人", "虫人卫兵", "巨型钳子人", "巨型软泥怪", "巨型蜈蚣",
        "花", "巨树", "圣甲虫", "憎恶", "亡灵犬", "构造体", "亡灵战马", "亡灵蜘蛛", "巨石首领", "拉格纳罗斯",
        "地狱卫士", "地狱火", "地狱野猪", "恐惧魔王", "巨型恶魔", "龙兽首领", "龙人近战", "毒龙", "青铜龙兽",
        "龙人法师", "红色龙兽", "巨龙首领", "火龙", "狼人"};
    ASSERT_EQ(emptyLists.size(), 33u);

    int nulls = 0;
    std::set<std::string> dropping, distinctLists;
    std::map<std::string, int> perType;
    for (const Kind& kind : AllKinds()) {
        const Str& drop = kind->GBuJian_DiaoLuo;
        const std::string key = kind->GName;
        // Null has to be tested before empty, because the two are counted as different states.
        if (drop.IsNull()) {
            ++nulls;
            continue;
        }
        if (drop.empty()) {
            // Only one direction is checked here, but the totals close the gap: 160 kinds less 102
            // null and 25 filled leaves 33, the size of the expected set.
            EXPECT_TRUE(emptyLists.count(key)) << key;
            continue;
        }
        // The grid has 24 kinds under 野兽, so with 机械自爆 the 25 filled lists counted below mean that
        // every beast drops something.
        EXPECT_TRUE(kind->GSort == "野兽" || key == "机械自爆") << key;
        dropping.insert(key);
        distinctLists.insert(drop);
        const std::vector<std::string> types = Split(drop, ',');
        // A part named twice in one list would also be counted twice in perType, so repeats are
        // reported here with the kind's key.
        EXPECT_EQ(std::set<std::string>(types.begin(), types.end()).size(), types.size()) << key;
        EXPECT_TRUE(std::count(types.begin(), types.end(), "腺体")) << key;
        for (const std::string& type : types) {
            EXPECT_TRUE(partTypes.count(type)) << key << " " << type;
            ++perType[type];
        }
    }
    EXPECT_EQ(nulls, 102);
    EXPECT_EQ(dropping.size(), 25u);
    EXPECT_EQ(distinctLists.size(), 14u);
    const std::map<std::string, int> want = {{"腺体", 25}, {"牙", 17}, {"心脏", 17}, {"胃", 17}, {"肌腱", 16},
                                             {"皮", 15},   {"脚", 15}, {"眼睛", 15}, {"大脑", 14}, {"尾巴", 6},
                                             {"爪", 5},    {"角", 4},  {"壳", 4},   {"翅膀", 4},  {"钳子", 3},
                                             {"尖刺", 2}};
    // The expected map has 16 entries, as many as there are part types, so each type is dropped by
    // at least one kind.
    EXPECT_EQ(perType, want);
}

}  // namespace
