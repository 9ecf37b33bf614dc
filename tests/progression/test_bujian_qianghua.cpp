// Enhancing parts (result codes, the failure roll, crystals, growth and passives) and fusing them.
#include "content/BaseManager.h"
#include "core/MyTool.h"
#include "test_bujian_support.h"

namespace {

using bujiantest::BuJianTest;

// Compared as a whole with the template's SkillName, so the trailing & has to stay.
constexpr const char* kJianFuHe = "减少部件的负荷&";

TEST_F(BuJianTest, EnhancementRefusesOrStoresProgressWithoutARoll) {
    // The rows are: rejection not cleared (code 2), top quality reached (3), progress stored (0)
    // and step taken (1). The first row would reach 160 of 150 points, yet the refusal comes first
    // and leaves the 140 alone. 100 + 40 is kept as 140, while 100 + 50 meets the need exactly,
    // raises the quality and resets the progress.
    struct Case {
        int paiYi, pinZhi, progress, addVal;
        int code, progressAfter, pinZhiAfter;
    };
    // "中": 150 points per step; level 20, so no failure roll either way.
    for (const Case c : {Case{1, 1, 140, 20, 2, 140, 1}, Case{0, 5, 0, 200, 3, 0, 5}, Case{0, 1, 100, 40, 0, 140, 1},
                         Case{0, 1, 100, 50, 1, 0, 2}}) {
        const Ref<BuJian> part = Stored("角");
        part->BPaiYiValue = c.paiYi;
        part->BPinZhi = c.pinZhi;
        part->BQiangHuaValue = c.progress;
        EXPECT_EQ(BuJianManager::BuJianQiangHua(part, c.addVal), c.code) << c.progress << "+" << c.addVal;
        EXPECT_EQ(part->BQiangHuaValue, c.progressAfter);
        EXPECT_EQ(part->BPinZhi, c.pinZhiAfter);
    }
    EXPECT_EQ(BuJianManager::BuJianQiangHua(nullptr, 50), BuJianManager::kMeiYouBuJian);
}

// 120 + 60 passes the 150 points, so a roll is made. A 4 is below 5 and fails, and a lucky crystal
// is spent in place of the part. Progress stays at 120: the 60 points offered aren't added.
TEST_F(BuJianTest, AFailedStepSavedByALuckyCrystalKeepsThePartAsItWas) {
    const Ref<BuJian> part = Stored("角", "中", 30);
    part->BPinZhi = 2;  // fails below 5
    part->BQiangHuaValue = 120;
    AddCrystal("幸运水晶", 2);
    Script({4});
    EXPECT_EQ(BuJianManager::BuJianQiangHua(part, 60), BuJianManager::kQiangHuaXingYun);
    EXPECT_EQ(part->BQiangHuaValue, 120);
    EXPECT_EQ(part->BPinZhi, 2);
    EXPECT_EQ(CrystalCount("幸运水晶"), 1);
    EXPECT_TRUE(InPartList(part));
    // The reduced crystal count must also reach the bag file, or reloading would bring the spent
    // crystal back.
    EXPECT_NE(ReadFile(SlotFile("currGoodsList")).find("\"GCount\":1"), std::string::npos);

    // A roll of 5 is no longer below the limit, so the step succeeds. The second crystal stays,
    // since crystals are spent on failures alone.
    Script({5});
    EXPECT_EQ(BuJianManager::BuJianQiangHua(part, 60), BuJianManager::kQiangHuaChengGong);
    EXPECT_EQ(part->BPinZhi, 3);
    EXPECT_EQ(CrystalCount("幸运水晶"), 1);
}

TEST_F(BuJianTest, AFailedStepWithoutCrystalDestroysThePartAndWritesTheList) {
    const Ref<User::UGuaiWuModel> wolf = DeployedFollower("wolf");
    const Ref<BuJian> keep = Stored("皮");
    const Ref<BuJian> part = Fused("大脑", "中", 45);
    part->BPinZhi = 4;  // fails below 20
    // 19 is the highest roll that still fails at quality 4, and there is no crystal to catch it.
    Script({19});
    EXPECT_EQ(BuJianManager::BuJianQiangHua(part, 150), BuJianManager::kQiangHuaSunHui);
    // Losing a part touches three places that must agree: the part list, its bag entry and, for a
    // fused brain, the follower that was deployed.
    EXPECT_FALSE(InPartList(part));
    EXPECT_EQ(EntryCount(part), 0);
    EXPECT_FALSE(wolf->IsChuZhan);  // the fused brain went with it
    const std::string file = ReadFile(SlotFile("currBuJianList"));
    // Checks both ids, so that neither a stale file nor an emptied one could pass.
    EXPECT_EQ(file.find(part->Id.str()), std::string::npos);
    EXPECT_NE(file.find(keep->Id.str()), std::string::npos);
}

TEST_F(BuJianTest, NoFailureBelowLevelThirtyNorAtTheFirstStep) {
    struct Case {
        int level, pinZhi;
    };
    // Level 29 is the last one without a failure roll, tried at qualities 2 to 4. At level 60 the
    // step from quality 1 is free of failure as well.
    for (const Case c : {Case{29, 2}, Case{29, 3}, Case{29, 4}, Case{60, 1}}) {
        const Ref<BuJian> part = Stored("角", "中", c.level);
        part->BPinZhi = c.pinZhi;
        // Both values are equal, so it makes no difference which draw takes them or whether one is
        // left for the next round.
        Script({1, 1});  // the lowest roll wherever a roll is made
        EXPECT_EQ(BuJianManager::BuJianQiangHua(part, 150), BuJianManager::kQiangHuaChengGong) << c.level;
        EXPECT_EQ(part->BPinZhi, c.pinZhi + 1);
        EXPECT_TRUE(InPartList(part));
    }
}

TEST_F(BuJianTest, EachStepAddsAGrowthStepAndAPassiveNotYetHeld) {
    // "眼睛" 中: base 2, step 1; one template only lists the eye.
    const Ref<BuJian> eye = Stored("眼睛", "中", 60);
    ASSERT_FLOAT_EQ(eye->BVal, 2.0f);
    // The step from quality 1 can't fail. At the second one, from quality 2 at level 60, a roll of
    // 100 stays clear of the failure limit.
    Script({100});
    EXPECT_EQ(BuJianManager::BuJianQiangHua(eye, 150), 1);
    EXPECT_FLOAT_EQ(eye->BVal, 3.0f);
    ASSERT_EQ(eye->BSkill_BeiDongList->size(), 1u);
    EXPECT_EQ(eye->BSkill_BeiDongList->front()->SkillName_base, "侦查等级提高&");
    Script({100});
    EXPECT_EQ(BuJianManager::BuJianQiangHua(eye, 150), 1);
    EXPECT_FLOAT_EQ(eye->BVal, 4.0f);
    // The value still grows, but the only template for the eye is already held, so the list stays
    // at one.
    EXPECT_EQ(eye->BSkill_BeiDongList->size(), 1u);

    const Ref<BuJian> brain = Stored("大脑", "中", 20);  // no template lists the brain
    EXPECT_EQ(BuJianManager::BuJianQiangHua(brain, 150), 1);
    // 20 + 20 + 10 = 50. With no template for its type a part gains value and no passive, and the
    // step still counts as a success.
    EXPECT_FLOAT_EQ(brain->BVal, 20.0f + 2 * 10.0f + 10.0f);  // base, two level steps, one quality step
    EXPECT_TRUE(brain->BSkill_BeiDongList->empty());
}

TEST_F(BuJianTest, TheLoadPassiveCutsTheLoad) {
    const Ref<BuJian> heart = Stored("心脏", "大", 20);
    ASSERT_EQ(heart->BFuHe, 45);
    // Holding every other template leaves the load passive as the only candidate.
    for (const auto& t : *BaseManager::list_Skill_BeiDong) {
        if (t->SkillName == kJianFuHe) continue;
        auto held = New<Skill::Skill_BeiDong>();
        held->SkillName_base = t->SkillName;
        heart->BSkill_BeiDongList->push_back(held);
    }
    // "大" needs 200 points, and at level 20 no failure roll gets in the way.
    EXPECT_EQ(BuJianManager::BuJianQiangHua(heart, 200), 1);
    const Ref<Skill::Skill_BeiDong> got = heart->BSkill_BeiDongList->back();
    ASSERT_EQ(got->SkillName_base, kJianFuHe);
    EXPECT_GT(got->SValue, 0.0f);
    // SValue is a percentage taken off the load when the passive is gained. A value of 20, for
    // example, would turn 45 into 36.
    EXPECT_EQ(heart->BFuHe, MyTool::RoundToInt((1.0f - got->SValue / 100.0f) * 45.0f));
    EXPECT_LT(heart->BFuHe, 45);
}

// The chance is 100 minus 10 for each earlier attempt. After 9 attempts it is 10, so a roll of 10
// succeeds and 11 fails; after 10 it is 0. The attempt is counted whether it succeeds or not. On
// success the return value is the cut itself, here 3, which takes the load from 30 to 27.
TEST_F(BuJianTest, FusionChanceFallsTenPointsPerAttempt) {
    struct Case {
        int count, roll, code, countAfter;
    };
    // Without crystals a success reduces the load by a second roll (here 3).
    for (const Case c : {Case{0, 100, 3, 1}, Case{9, 10, 3, 10}, Case{9, 11, 0, 10}, Case{10, 1, 0, 11}}) {
        const Ref<BuJian> part = Stored("角");
        part->BRongHeCount = c.count;
        Script({static_cast<double>(c.roll), 3});
        EXPECT_EQ(BuJianManager::BuJianRongHe(part), c.code) << c.count << "/" << c.roll;
        EXPECT_EQ(part->BRongHeCount, c.countAfter);
        EXPECT_EQ(part->BFuHe, c.code > 0 ? 27 : 30);
    }
    EXPECT_EQ(BuJianManager::BuJianRongHe(nullptr), BuJianManager::kMeiYouBuJian);
}

TEST_F(BuJianTest, FusionCrystalsKeepTheCountOrMaximiseTheCut) {
    const Ref<BuJian> part = Stored("角");
    // Ten attempts leave no chance, so failure is certain. The lucky crystal is used up and the
    // count stays at 10 where it would otherwise become 11.
    part->BRongHeCount = 10;
    AddCrystal("幸运水晶", 1);
    Script({1});
    EXPECT_EQ(BuJianManager::BuJianRongHe(part), BuJianManager::kRongHeXingYun);
    EXPECT_EQ(part->BRongHeCount, 10);
    EXPECT_EQ(CrystalCount("幸运水晶"), 0);

    // Back to a certain success. The other crystal fixes the cut at 5 and is spent. The load of 3
    // stops at 0 instead of going negative, while the return value still names the full 5.
    part->BRongHeCount = 0;
    part->BFuHe = 3;
    AddCrystal("共鸣水晶", 1);
    Script({1, 1});
    EXPECT_EQ(BuJianManager::BuJianRongHe(part), 5);
    EXPECT_EQ(part->BFuHe, 0);
    EXPECT_EQ(part->BRongHeCount, 1);
    EXPECT_EQ(CrystalCount("共鸣水晶"), 0);
    EXPECT_EQ(ScriptLeft(), 1u);  // the cut was not rolled
}

}  // namespace
