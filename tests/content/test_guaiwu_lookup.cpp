// The monster-kind factory: how a monster key is read, what a lookup hands back and a few
// kinds checked in full.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "test_guaiwu_support.h"

namespace {

using namespace guaiwutest;

// Exercises the factory through single lookups: a table of keys with the name, family and size
// each should give, then misses, the independence of returned records, and a few kinds compared
// column by column. A row that expects a miss leaves the three texts at their empty defaults, as
// they are not read. Lookups go through Lookup when a null result is part of the check, and
// through Get when the kind is taken for granted.
struct KeyCase {
    const char* key;
    bool found;
    const char* name = "";
    const char* sort = "";
    const char* size = "";
};

// The cases fix these rules: a key has either one part or at least three, split at '|', and parts
// past the third are ignored. A non-empty second part replaces the family, while the third only
// fills in a size the kind lacks. So 通用法师|牛头人|大 takes both from the key, 狼|亡灵|大 becomes 亡灵 but
// stays 中, and 狼|| keeps 野兽. Two parts or an empty name give nothing, and blanks are not trimmed.
TEST(GuaiWuLookup, MonsterKeysAreReadPartByPart) {
    const std::vector<KeyCase> cases = {
        {"狼", true, "狼", "野兽", "中"},
        {"通用战士|人类|中", true, "通用战士", "人类", "中"},
        {"通用战士", true, "通用战士", "", ""},
        {"通用战士|人类|", true, "通用战士", "人类", ""},
        {"通用战士||中", true, "通用战士", "", "中"},
        {"通用法师|牛头人|大", true, "通用法师", "牛头人", "大"},
        {"通用德鲁伊|暗夜精灵|中", true, "通用德鲁伊", "暗夜精灵", "中"},
        // a kind with a size of its own keeps it; any race word is taken
        {"狼|亡灵|大", true, "狼", "亡灵", "中"},
        {"狼|星灵|小", true, "狼", "星灵", "中"},
        {"狼||", true, "狼", "野兽", "中"},
        {"狼|人类|巨|多余", true, "狼", "人类", "中"},
        {"狼人", true, "狼人", "狼人", "中"},
        {"雪人", true, "雪人", "雪人", "大"},
        {"兽人召唤师2", true, "兽人召唤师2", "兽人", "中"},
        {"狼|人类", false},
        {"狼|", false},
        {"|狼", false},
        {"|狼|人类|中", false},
        {"", false},
        {"狼 ", false},
        {" 狼", false},
        {"缝合怪", false},
        {"野兽", false},
        {"元素", false},
        {"缝合怪|亡灵|中", false},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.key);
        const Kind kind = Lookup(c.key);
        ASSERT_EQ(kind != nullptr, c.found);
        // The assertion above has already accepted this miss, so there is no record to compare.
        if (!kind) continue;
        EXPECT_EQ(kind->GName, c.name);
        EXPECT_EQ(kind->GSort, c.sort);  // a non-null text, also when empty
        EXPECT_EQ(kind->GTiXing, c.size);
    }
    // A default-constructed Str cannot be written as a row of the table, whose keys are C strings,
    // so it is tried separately.
    EXPECT_EQ(Lookup(Str()), nullptr);
}

TEST(GuaiWuLookup, KeysThatNameNoKindLogNothing) {
    int lines = 0;
    // The callback holds a reference to the local counter, so it has to be unsubscribed before the
    // test returns. The loop uses only non-fatal checks, which cannot leave early and skip that
    // step.
    const int id = eng::Log::Subscribe([&](const std::string&, const std::string&, eng::LogType) { ++lines; });
    for (const char* key : {"缝合怪", "狼|人类", "|狼", "", "狼 "}) EXPECT_EQ(Lookup(key), nullptr);
    eng::Log::Unsubscribe(id);
    EXPECT_EQ(lines, 0);
}

TEST(GuaiWuLookup, EveryLookupIsAnIndependentRecord) {
    const Kind first = Lookup("狼");
    const Kind second = Lookup("狼");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    // Separate records could still point at the same lists, so the list handles are compared as
    // well.
    EXPECT_NE(first->GSkillNameList_ZhuDong, second->GSkillNameList_ZhuDong);
    EXPECT_NE(first->GSkillNameList_BeiDong, second->GSkillNameList_BeiDong);

    // Changes the first record in four ways, two through its lists and two in plain fields, so
    // that sharing at either level would show up in the second record.
    first->GSkillNameList_ZhuDong->push_back(Str("嘲讽"));
    first->GSkillNameList_BeiDong->clear();
    first->GXue = 1;
    first->GSort = "人类";
    EXPECT_EQ(Names(second->GSkillNameList_ZhuDong), (std::vector<std::string>{"撕咬", "自愈", "野性怒吼"}));
    EXPECT_EQ(second->GSkillNameList_BeiDong->size(), 3u);

    // nothing leaked back into the table either
    const Kind third = Lookup("狼");
    // The third lookup is made after the changes, so it would reveal an altered source that the
    // second record, built earlier, could not.
    ASSERT_TRUE(third);
    EXPECT_EQ(third->GXue, 131);
    EXPECT_EQ(third->GSort, "野兽");
    EXPECT_EQ(Names(third->GSkillNameList_ZhuDong), Names(second->GSkillNameList_ZhuDong));
}

TEST(GuaiWuLookup, BearInFull) {
    const Kind bear = Lookup("熊");
    ASSERT_TRUE(bear);
    EXPECT_EQ(bear->GSort, "野兽");
    EXPECT_EQ(bear->GTiXing, "大");
    EXPECT_EQ(bear->GChengZhang, 1.04f);
    const std::map<std::string, double> numbers = {{"GXue", 172}, {"GQiLi_add", 17}, {"GChengZhang", 1.04f},
                                                   {"GGong_wuli", 10}, {"GFang_wuli", 8}, {"GFanShang", 5},
                                                   {"GGeDang", 10}};
    // Compares all numeric columns at once: the seven listed must match and the rest must be zero.
    EXPECT_EQ(NonZeroNumbers(*bear), numbers);
    EXPECT_EQ(bear->GBuJian_DiaoLuo, "爪,牙,皮,心脏,肌腱,胃,眼睛,大脑,腺体");
    EXPECT_EQ(Names(bear->GSkillNameList_BeiDong), (std::vector<std::string>{"护甲提高&", "生命上限提高&", "复仇光环"}));
    EXPECT_EQ(Names(bear->GSkillNameList_ZhuDong), (std::vector<std::string>{"扫击", "爪击", "挫志怒吼"}));
}

TEST(GuaiWuLookup, DragonLordInFull) {
    const Kind dragon = Lookup("巨龙首领");
    ASSERT_TRUE(dragon);
    EXPECT_EQ(dragon->GSort, "龙类");
    EXPECT_EQ(dragon->GTiXing, "巨");
    const std::map<std::string, double> numbers = {
        {"GXue", 300},         {"GQiLi_add", 20},     {"GChengZhang", 2},   {"GGong_wuli", 16},  {"GGong_ziran", 15},
        {"GGong_an", 14},      {"GGong_huo", 18},     {"GGong_bing", 13},   {"GGong_ao", 12},    {"GFang_wuli", 18},
        {"GFang_ziran", 12},   {"GFang_an", 12},      {"GFang_huo", 18},    {"GFang_bing", 14},  {"GFang_ao", 12},
        {"GFang_baoji", 12},   {"GBaoJi", 10},        {"GLianJi", 20},      {"GZhuiJi", 20},     {"GGeDang", 20}};
    EXPECT_EQ(NonZeroNumbers(*dragon), numbers);
    // Checked apart from the text comparison so that a null drop list cannot stand in for an empty
    // one.
    ASSERT_FALSE(dragon->GBuJian_DiaoLuo.IsNull());
    EXPECT_EQ(dragon->GBuJian_DiaoLuo, "");
    EXPECT_EQ(Names(dragon->GSkillNameList_BeiDong),
              (std::vector<std::string>{"龙族统领光环", "攻击削减目标格挡&", "技能CD减少&", "免疫暴击"}));
    EXPECT_EQ(Names(dragon->GSkillNameList_ZhuDong), (std::vector<std::string>{"扫尾", "龙翼打击", "巨爪扫击"}));
}

TEST(GuaiWuLookup, ShortActiveListsAreListsStill) {
    const Kind hero = Lookup("人类英雄");
    // The pointer is tested first because Names turns a missing list into an empty vector and
    // would hide the difference.
    ASSERT_TRUE(hero && hero->GSkillNameList_ZhuDong);
    EXPECT_TRUE(hero->GSkillNameList_ZhuDong->empty());
    EXPECT_EQ(Names(hero->GSkillNameList_BeiDong), (std::vector<std::string>{"紧急避险", "生命上限提高&"}));

    // Together with 人类英雄 these six are the kinds with fewer than two actives, in line with the
    // length tally of the skill tests.
    for (const char* key : {"毒爆僵尸", "毒爆虫", "娜迦首领", "巨石首领", "拉格纳罗斯", "机械自爆"}) {
        const Kind kind = Lookup(key);
        ASSERT_TRUE(kind) << key;
        EXPECT_EQ(kind->GSkillNameList_ZhuDong->size(), 1u) << key;
    }
    EXPECT_EQ(Names(Get("巨石首领")->GSkillNameList_ZhuDong), std::vector<std::string>{"践踏"});
}

// The field has three states, and callers can tell them apart: empty for 构造体, null for 巫妖 and
// 豺狼人近战, and a comma-separated list for 机械自爆.
TEST(GuaiWuLookup, DropListKeepsNullApartFromEmpty) {
    EXPECT_EQ(Get("构造体")->GBuJian_DiaoLuo, "");
    EXPECT_FALSE(Get("构造体")->GBuJian_DiaoLuo.IsNull());
    EXPECT_TRUE(Get("巫妖")->GBuJian_DiaoLuo.IsNull());
    EXPECT_TRUE(Get("豺狼人近战")->GBuJian_DiaoLuo.IsNull());
    EXPECT_EQ(Get("机械自爆")->GBuJian_DiaoLuo, "牙,脚,腺体");
}

}  // namespace
