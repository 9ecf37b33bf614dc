// Making parts from their type rows: values by size and level, growth steps, enhancement need.
#include "engine/Guid.h"
#include "test_bujian_support.h"

namespace {

using bujiantest::BuJianTest;

TEST_F(BuJianTest, ValueGrowsOneStepPerTenLevelsButNotForEyesAndWings) {
    // "角" 中: base 8, step 4. "眼睛" 中 and "翅膀" 中: base 2 at any level.
    struct Case {
        const char* type;
        int level;
        float value;
    };
    // The step count is the level divided by ten, rounded down. "角" has no step at 9, one at 10 (8
    // + 4 = 12) and six at 60 (8 + 24 = 32). "肌腱" at 59 still has five, which gives 1400.
    for (const Case c : {Case{"角", 9, 8.0f}, Case{"角", 10, 12.0f}, Case{"角", 60, 32.0f}, Case{"眼睛", 60, 2.0f},
                         Case{"翅膀", 60, 2.0f}, Case{"肌腱", 59, 400.0f + 5 * 200.0f}}) {
        const Ref<BuJian> part = Make(c.type, "中", c.level);
        ASSERT_TRUE(part) << c.type;
        EXPECT_FLOAT_EQ(part->BVal, c.value) << c.type << " L" << c.level;
        EXPECT_EQ(part->BLevel, c.level);
    }
}

// Load, size and description come from the type row, while name and level come from the caller.
// The rejection value of 1 matters later, as enhancement refuses a part until it is 0.
TEST_F(BuJianTest, NewPartTakesItsRowsLoadAndStartsRejected) {
    const Ref<BuJian> part = Make("翅膀", "中", 33, "狼翅膀");
    EXPECT_TRUE(eng::IsGuidText(part->Id.str()));
    EXPECT_EQ(part->BType, "翅膀");
    EXPECT_EQ(part->BName, "狼翅膀");
    EXPECT_EQ(part->BChiCun, "中");
    EXPECT_EQ(part->BFuHe, 25);
    EXPECT_EQ(part->BPinZhi, 1);
    EXPECT_EQ(part->BPaiYiValue, 1);
    EXPECT_EQ(part->BQiangHuaValue, 0);
    EXPECT_EQ(part->BRongHeCount, 0);
    EXPECT_EQ(part->BDesc, "减少紧急撤退的能量消耗，提高成功率，且可以飞行");
    // The list of passives must exist although it's empty, because enhancement appends to it.
    ASSERT_TRUE(part->BSkill_BeiDongList);
    EXPECT_TRUE(part->BSkill_BeiDongList->empty());
    EXPECT_FALSE(part->BIsDiErBeiDong);
    EXPECT_FALSE(part->BSkill_BeiDong2);
    // The id is made anew for every part, even from the same row, size and level.
    EXPECT_NE(Make("翅膀", "中", 33)->Id, part->Id);
}

TEST_F(BuJianTest, GrowthStepIsHalfTheBaseRoundedHalfToEven) {
    struct Case {
        const char* type;
        const char* size;
        int step;
    };
    // 皮 小 5 -> 2.5 -> 2; 眼睛 大 3 -> 1.5 -> 2; 翅膀 小 1 -> 0.5 -> 0; 肌腱 巨 800 -> 400.
    for (const Case c : {Case{"皮", "小", 2}, Case{"眼睛", "大", 2}, Case{"翅膀", "小", 0}, Case{"肌腱", "巨", 400},
                         Case{"肌腱", "超", 0}}) {
        // Rounding halves up would give 3 for "皮" and 1 for "翅膀", so those two rows tell the
        // rounding rules apart. The unknown size has a base of 0 and therefore a step of 0.
        EXPECT_EQ(BuJianManager::GetOneUpValue(BuJianManager::GetBuJianBaseByBType(c.type), c.size), c.step)
            << c.type << c.size;
    }
    // A missing type row counts as no growth, so the result of a failed lookup can be passed
    // straight in.
    EXPECT_EQ(BuJianManager::GetOneUpValue(nullptr, "中"), 0);
}

// An unknown size word still yields a part, not null, with zero load and value. Its enhancement
// need falls to the 250 of "巨", so a damaged or empty size never makes the part cheaper to raise.
TEST_F(BuJianTest, AnOddSizeWordGivesNoLoadNoValueAndTheLargestNeed) {
    const Ref<BuJian> part = Make("角", "超", 60);
    EXPECT_EQ(part->BFuHe, 0);
    EXPECT_FLOAT_EQ(part->BVal, 0.0f);
    EXPECT_EQ(part->BPaiYiValue, 1);
    struct Case {
        const char* size;
        int need;
    };
    for (const Case c : {Case{"小", 100}, Case{"中", 150}, Case{"大", 200}, Case{"巨", 250}, Case{"超", 250}, Case{"", 250}}) {
        EXPECT_EQ(BuJianManager::GetBuJianQiangHuaNeedValue(c.size), c.need) << c.size;
    }
}

TEST_F(BuJianTest, TypeRowIsHandedOutAsACopyAndAnUnknownTypeMakesNothing) {
    const Ref<BuJian::BuJian_base> row = BuJianManager::GetBuJianBaseByBType("大脑");
    ASSERT_TRUE(row);
    // Changes the copy and looks the row up again. If the catalogue's own row were handed out, the
    // 999 would show up in parts made afterwards.
    row->BFuHeBase_zhong = 999;
    EXPECT_EQ(BuJianManager::GetBuJianBaseByBType("大脑")->BFuHeBase_zhong, 40);
    // Types match as whole words: "尾" doesn't find "尾巴".
    EXPECT_FALSE(BuJianManager::GetBuJianBaseByBType("尾"));
    EXPECT_FALSE(BuJianManager::CreateBuJianByBuJianBase(nullptr, 10, "无", "中"));
}

}  // namespace
