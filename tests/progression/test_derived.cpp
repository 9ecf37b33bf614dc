// The player's values derived from the fused parts, the deployed followers and the bag.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "progression/UserManager.h"
#include "progression/test_derived_support.h"

namespace {

using progtest::AddBagStacks;
using progtest::AddPart;
using progtest::PartRow;

class DerivedTest : public progtest::ProgressionTest {};

TEST_F(DerivedTest, ANewPlayerWithoutParts) {
    EXPECT_EQ(UserManager::GetZhenChaLevel(), 1);
    EXPECT_EQ(UserManager::GetTaoTuoLevel(), 1);
    EXPECT_EQ(UserManager::GetMoveXiaoHao(), 30);
    EXPECT_EQ(UserManager::GetMaxFuHe(), 72);
    EXPECT_EQ(UserManager::GetCurrFuHe(), 0);
    EXPECT_EQ(UserManager::GetMaxNaoRongLiang(), 0);
    EXPECT_EQ(UserManager::GetCurrNaoRongLiang(), 0);
    EXPECT_EQ(UserManager::GetBeiBaoUsingCount(), 0);
    EXPECT_EQ(UserManager::GetQiLiChengFaForBeiBao(), 0);
    EXPECT_EQ(UserManager::GetMaxXue(), 309);
}

// Scouting counts parts under rejection; escape and move cost do not. Only fused parts and
// their own passives count, and every level is rounded half to even at the end.
TEST_F(DerivedTest, ScoutingEscapeAndMoveCostFromFusedParts) {
    struct Case {
        const char* what;
        std::vector<PartRow> parts;
        int zhenCha, taoTuo, move;
    };
    const std::vector<Case> cases = {
        {"rejected eye still sees", {{"眼睛", 2.5f, 3}}, 4, 1, 30},
        {"rejected wing does not fly", {{"翅膀", 3.0f, 1}}, 1, 1, 30},
        {"accepted wing", {{"翅膀", 3.0f, 0}}, 1, 4, 30},
        {"passives on other parts", {{"皮", 9.0f, 0, {{"侦查等级提高&", 1.5f}, {"逃脱等级提高&", 2.5f}}}}, 2, 4, 30},
        {"rejected passives", {{"皮", 0.0f, 2, {{"侦查等级提高&", 2.0f}, {"逃脱等级提高&", 2.0f}, {"移动消耗的能量减少&", 5.0f}}}}, 3, 1, 30},
        {"feet and their passive", {{"脚", 12.0f, 0, {{"移动消耗的能量减少&", 5.0f}}}, {"脚", 0.5f, 0}}, 1, 1, 12},
        {"a rejected foot", {{"脚", 12.0f, 1}}, 1, 1, 30},
        {"never below one", {{"脚", 25.0f, 0}, {"脚", 25.0f, 0}}, 1, 1, 1},
        {"unfused parts", {{"眼睛", 5.0f, 0, {}, 0}, {"脚", 10.0f, 0, {}, 0}}, 1, 1, 30},
        {"the template name must match", {{"皮", 0.0f, 0, {{"侦查等级提高", 5.0f}}}}, 1, 1, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CunDangManager::currBuJianList->clear();
        CunDangManager::currGoodsList->clear();
        for (const PartRow& p : c.parts) AddPart(p);
        EXPECT_EQ(UserManager::GetZhenChaLevel(), c.zhenCha);
        EXPECT_EQ(UserManager::GetTaoTuoLevel(), c.taoTuo);
        EXPECT_EQ(UserManager::GetMoveXiaoHao(), c.move);
    }
}

TEST_F(DerivedTest, SecondPassivesNeverCount) {
    const Ref<BuJian> wing = AddPart({"皮", 0.0f, 0});
    wing->BIsDiErBeiDong = true;
    wing->BSkill_BeiDong2 = progtest::Passive("逃脱等级提高&", 5.0f);
    EXPECT_EQ(UserManager::GetTaoTuoLevel(), 1);
}

TEST_F(DerivedTest, LoadAndRemainingLoad) {
    AddPart({"角", 0, 0, {}, 1, 40});
    const Ref<BuJian> second = AddPart({"爪", 0, 1, {}, 1, 25});
    AddPart({"牙", 0, 0, {}, 0, 99});  // lying in the bag
    second->BIsDiErBeiDong = true;
    second->BSkill_BeiDong2 = progtest::Passive("x", 1);
    second->BSkill_BeiDong2->SFuHeEWai = 10;
    EXPECT_EQ(UserManager::GetMaxFuHe(), 72);
    EXPECT_EQ(UserManager::GetCurrFuHe(), 75);
    EXPECT_EQ(UserManager::GetCurrShengYuFuHe(), -3);
    CunDangManager::currUserObj->ULevel = 60;
    EXPECT_EQ(UserManager::GetMaxFuHe(), 180);
    EXPECT_EQ(UserManager::GetCurrShengYuFuHe(), 105);
}

TEST_F(DerivedTest, BrainCapacityAndItsUse) {
    AddPart({"大脑", 99.0f, 0, {}, 0});  // a spare brain in the bag gives nothing
    EXPECT_EQ(UserManager::GetMaxNaoRongLiang(), 0);
    // Under rejection, still counted; rounded half to even, so only the halves tell it from
    // rounding half up or cutting off.
    const Ref<BuJian> brain = AddPart({"大脑", 24.5f, 3});
    for (const auto& [value, capacity] : std::vector<std::pair<float, int>>{{24.4f, 24}, {24.5f, 24}, {24.6f, 25}, {25.5f, 26}}) {
        brain->BVal = value;
        EXPECT_EQ(UserManager::GetMaxNaoRongLiang(), capacity) << value;
    }

    const std::vector<std::tuple<const char*, const char*, const char*, bool>> roster = {
        {"龙类", "元帅", "小", true},   // 25
        {"人类", "银英", "中", true},   // 24
        {"食人魔", "普通", "巨", false},  // 45, not deployed
        {"野兽", "队长", "大", true},   // 60
    };
    for (const auto& [sort, type, size, deployed] : roster) {
        auto f = New<User::UGuaiWuModel>();
        f->GuaiWuObj = New<GuaiWu>();
        f->GuaiWuObj->GSort = sort;
        f->GuaiWuObj->GType = type;
        f->GuaiWuObj->GTiXing = size;
        f->IsChuZhan = deployed;
        CunDangManager::currUserGuaiWuList->push_back(f);
    }
    auto broken = New<User::UGuaiWuModel>();
    broken->IsChuZhan = true;  // a deployed entry without its monster is passed over
    CunDangManager::currUserGuaiWuList->push_back(broken);
    EXPECT_EQ(UserManager::GetCurrNaoRongLiang(), 109);
}

TEST_F(DerivedTest, BagCountsStacksNotUnitsAndNotFusedParts) {
    AddBagStacks(3);
    AddPart({"角", 0, 0, {}, 1});
    AddPart({"爪", 0, 0, {}, 0});
    EXPECT_EQ(UserManager::GetBeiBaoUsingCount(), 4);
}

// r is the reduction in percent: a fused stomach's value and the "减小负重惩罚&" passives, each
// rounded on its own (0.5 and 50.5 give 0 + 50, not 51), parts under rejection included.
TEST_F(DerivedTest, BagPenaltyGrowsPerTenEntriesPastTwenty) {
    struct Case {
        int entries;
        std::vector<PartRow> parts;
        int penalty;
    };
    const PartRow half0{"胃", 0.5f, 2, {{"减小负重惩罚&", 50.5f}}};
    const std::vector<Case> cases = {
        {20, {}, 0},
        {21, {}, 1},
        {30, {}, 1},
        {31, {}, 3},
        {41, {}, 6},
        {51, {}, 10},
        {21, {half0}, 0},  // 0.5 to the even neighbour
        {31, {half0}, 2},  // 1.5
        {31, {{"胃", 100.0f, 0}}, 0},
        {31, {{"胃", 80.0f, 0}, {"胃", 70.0f, 0}}, 0},  // held at 100
        {31, {{"胃", 60.0f, 0, {}, 0}}, 3},            // an unfused stomach
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.entries) + " entries, " + std::to_string(c.parts.size()) + " parts");
        CunDangManager::currBuJianList->clear();
        CunDangManager::currGoodsList->clear();
        for (const PartRow& p : c.parts) AddPart(p);
        AddBagStacks(c.entries - UserManager::GetBeiBaoUsingCount());
        ASSERT_EQ(UserManager::GetBeiBaoUsingCount(), c.entries);
        EXPECT_EQ(UserManager::GetQiLiChengFaForBeiBao(), c.penalty);
    }
}

TEST_F(DerivedTest, MissingLiveStateGivesNeutralValues) {
    testsupport::ClearLiveState();
    EXPECT_EQ(UserManager::GetBeiBaoUsingCount(), 0);
    EXPECT_EQ(UserManager::GetQiLiChengFaForBeiBao(), 0);
    EXPECT_EQ(UserManager::GetCurrNaoRongLiang(), 0);
    EXPECT_EQ(UserManager::GetMoveXiaoHao(), 30);
    EXPECT_EQ(UserManager::GetMaxFuHe(), 0);
}

}  // namespace
