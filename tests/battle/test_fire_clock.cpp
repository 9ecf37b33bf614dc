// The combatant's clock and action gate: attempt period, willingness, payment, cool-down and
// the 1-s and 2-s ticks.
#include "battle_test_support.h"

namespace {

using battletest::Active;
using battletest::Mon;
using battletest::Passive;
using battletest::State;

class FireClockTest : public battletest::BattleTest {};

// Attempts fall at 0.3 s and 0.6 s. The checks at 0.25, 0.35 and 0.65 s keep clear of those
// moments, so small errors in the summed frame time cannot move an attempt across a check.
TEST_F(FireClockTest, AnAttemptEveryThreeTenthsOfASecond) {
    auto& f = Add(Mon("甲", 1000), "我");
    panel().isFire = true;
    Roll({1, 1, 1, 1});
    RunSeconds(0.25);
    EXPECT_EQ(f.bizhanValue, 80);
    RunSeconds(0.1);
    EXPECT_EQ(f.bizhanValue, 75) << "one failed roll lowers the willingness by 5";
    RunSeconds(0.3);
    EXPECT_EQ(f.bizhanValue, 70);
}

// isFire stays unset. In a running fight 2.5 s would bring eight attempts and two one-second
// ticks, so both the willingness and the state's 1.5 s would have changed.
TEST_F(FireClockTest, NothingTicksWhileTheFightIsNotRunning) {
    auto& f = Add(Mon("甲", 1000), "我");
    f.DoAddOneState(State("物伤", "物伤", 1, 1.5f), nullptr);
    RunSeconds(2.5);
    EXPECT_EQ(f.bizhanValue, 80);
    EXPECT_EQ(f.currFireModel->StateList->at(0)->StateSeconds, 1.5f);
}

// Walks the gate in order: the willingness roll, the stamina, the target, then the payment. Each
// stop leaves a different trace in the willingness, the stamina and the global cool-down, so
// moving a check within the gate shows up here.
TEST_F(FireClockTest, TheGatePaysOnlyForAnActionThatHappened) {
    auto g = Mon("甲", 1000);
    auto skill = Active("重击", "敌方", 10);
    g->GSkillList_ZhuDong->push_back(skill);
    auto& f = Add(g, "我");
    f.currFireModel->FQiLi_curr = 19;

    // A roll passes when it is at least the willingness: 79 against 80 fails and costs 5, then 75
    // against 75 passes and gets as far as the stamina check.
    Roll({79});
    f.CheckAndGongJi();
    EXPECT_EQ(f.bizhanValue, 75);
    Roll({75});
    f.CheckAndGongJi();
    EXPECT_EQ(f.bizhanValue, 75) << "too little stamina: the attempt ends before the reset";
    EXPECT_EQ(f.currFireModel->FQiLi_curr, 19);

    // The skill costs 20 stamina, so 20 is the smallest amount that gets past the check which 19
    // failed.
    f.currFireModel->FQiLi_curr = 20;
    Roll({100});
    f.CheckAndGongJi();
    EXPECT_EQ(f.bizhanValue, 80) << "no target: reset, but no payment";
    EXPECT_EQ(f.currFireModel->FQiLi_curr, 20);
    EXPECT_EQ(f.time_cd_gonggong, 0.0f);

    auto& enemy = Add(Mon("乙", 1000), "敌");
    // Set to a non-zero value so that the check below can see the action clear it.
    panel().currWaitTime_tot = 3.0f;
    Roll({100});
    f.CheckAndGongJi();
    EXPECT_EQ(f.currFireModel->FQiLi_curr, 0);
    EXPECT_EQ(f.time_cd_gonggong, 1.0f);
    EXPECT_EQ(panel().currWaitTime_tot, 0.0f);
    EXPECT_EQ(f.Monster().GSkillList_ZhuDong->at(0)->SCDTime_curr, 3.0f) << "the combatant's own copy of the skill";
    EXPECT_EQ(skill->SCDTime_curr, 0.0f);
    EXPECT_LT(enemy.currFireModel->FXue_curr, 1000);
    // Taken before the next roll is queued. One more pending roll afterwards means the attempt
    // drew nothing, however many rolls the hit before it used.
    const std::size_t pending = rnd->Pending();
    Roll({100});
    f.CheckAndGongJi();
    EXPECT_EQ(rnd->Pending(), pending + 1) << "no roll during the global cool-down";
}

TEST_F(FireClockTest, AfterSixteenFailedRollsEveryRollPasses) {
    auto& f = Add(Mon("甲", 1000), "我");
    // Sixteen failures at 5 each bring the willingness from 80 to exactly 0. The gate is called
    // directly, so neither the clock nor isFire plays a part.
    for (int i = 0; i < 16; ++i) {
        Roll({1});
        f.CheckAndGongJi();
    }
    EXPECT_EQ(f.bizhanValue, 0);
    Roll({1});
    f.CheckAndGongJi();
    EXPECT_EQ(f.bizhanValue, 0) << "a roll of 1 passes; without a skill nothing resets";
}

TEST_F(FireClockTest, OneSecondTickCountsStatesAndCoolDownsDown) {
    auto g = Mon("甲", 1000);
    auto skill = Active("重击", "敌方", 10);
    skill->SCDTime_curr = 1.5f;
    auto other = Active("猛击", "敌方", 10);
    other->SCDTime_curr = 3.5f;
    g->GSkillList_ZhuDong->push_back(skill);
    g->GSkillList_ZhuDong->push_back(other);
    auto& f = Add(g, "我");
    // The combatant ticks its own copies of the skills, so both handles are pointed at the copies.
    // The originals would keep 1.5 and 3.5.
    skill = f.Monster().GSkillList_ZhuDong->at(0);
    other = f.Monster().GSkillList_ZhuDong->at(1);
    // Rolls reach 100 at most, and ten failed attempts in 3.2 s only lower this to 950. An action
    // would start a cool-down and spoil the values below.
    f.bizhanValue = 1000;  // never acts
    // The state list keeps this very object, so its remaining time can be read through st, unlike
    // the skills, which are copied.
    auto st = State("物伤", "物伤", 10, 2.5f);
    f.DoAddOneState(st, nullptr);
    panel().isFire = true;
    RunSeconds(1.1);
    EXPECT_EQ(st->StateSeconds, 1.5f);
    EXPECT_EQ(skill->SCDTime_curr, 0.5f);
    EXPECT_EQ(other->SCDTime_curr, 2.5f);
    EXPECT_EQ(f.cdTime_gongJiJiaCD, -1);
    RunSeconds(1.05);
    EXPECT_EQ(skill->SCDTime_curr, 0.0f) << "one second or less left becomes 0";
    // The third tick, at 3 s: a state of 2.5 s must be gone by now, and its raise of 10 with it.
    RunSeconds(1.05);
    EXPECT_TRUE(f.currFireModel->StateList->empty());
    EXPECT_EQ(f.Monster().GGong_wuli, 0) << "the expired raise is undone";
}

TEST_F(FireClockTest, TwoSecondRegenerationUnderFearAndStun) {
    struct Case {
        const char* state;
        int qiLi;
        int xue;
    };
    // All start at 2 stamina and 500 health with 5 of each to regain. 恐惧 lets only 2 stamina
    // through (2 + 2 = 4) and leaves the health gain alone; 昏迷 stops both.
    for (const Case& c : {Case{"", 7, 505}, Case{"恐惧", 4, 505}, Case{"昏迷", 2, 500}}) {
        auto g = Mon("甲", 1000);
        g->GQiLi_add = 5;
        g->GXue_add = 5;
        auto& f = Add(g, "我");
        f.bizhanValue = 1000;
        f.currFireModel->FQiLi_curr = 2;
        f.currFireModel->FXue_curr = 500;
        // 30 s outlasts the run, so the state is still there when the two-second tick comes.
        if (*c.state) f.DoAddOneState(State(c.state, c.state, 0, 30), nullptr);
        panel().isFire = true;
        RunSeconds(2.05);
        // Stops the clock before the next case adds its combatant. Earlier ones stay on the field,
        // but each case reads only its own.
        panel().isFire = false;
        EXPECT_EQ(f.currFireModel->FQiLi_curr, c.qiLi) << c.state;
        EXPECT_EQ(f.currFireModel->FXue_curr, c.xue) << c.state;
    }
}

TEST_F(FireClockTest, SetUpCapsRegenerationAndTakesTheSizeFactor) {
    panel().hasJiaFengQiuSheng = true;
    auto g = Mon("甲", 1000);
    g->GXue_add = 2500;
    g->GTiXing = "小";
    auto& f = Add(g, "我");
    EXPECT_EQ(f.Monster().GXue_add, 2000);
    EXPECT_EQ(f.val_jiafengqiusheng, 0.7f);
    // The factor is applied inside DoAddXue: 100 × 0.7 = 70, which leaves 930.
    f.DoAddXue(-100, "", 1, false, "物理", "");
    EXPECT_EQ(f.currFireModel->FXue_curr, 930);
    EXPECT_EQ(Add(Mon("莱索恩", 100), "我").val_jiafengqiusheng, 1.0f);
    EXPECT_EQ(Add(Mon("敌人", 100), "敌").val_jiafengqiusheng, 1.0f);
}

TEST_F(FireClockTest, LifeSacrificeCostsThirtySixtyNinetyThenAll) {
    auto& f = Add(Mon("献祭者", 1000), "我");
    f.hasShengMingXianJi = true;
    auto& a = Add(Mon("甲", 5000), "我");
    auto& b = Add(Mon("乙", 5000), "我");
    // a has 80 % of its health left and b 20 %, so b is the one to receive the 300.
    a.currFireModel->FXue_curr = 4000;
    b.currFireModel->FXue_curr = 1000;
    f.bizhanValue = a.bizhanValue = b.bizhanValue = 1000;
    panel().isFire = true;
    RunSeconds(2.1);
    EXPECT_EQ(f.currFireModel->FXue_curr, 700);
    EXPECT_EQ(b.currFireModel->FXue_curr, 1300) << "the most wounded ally gets the sacrifice";
    EXPECT_EQ(a.currFireModel->FXue_curr, 4000);
    RunSeconds(2.05);
    EXPECT_EQ(f.currFireModel->FXue_curr, 100);
    // Refilled so that the third cost can be read: 900 of the maximum leaves 100, while the 100
    // left by the second payment could not cover it.
    f.currFireModel->FXue_curr = 1000;
    RunSeconds(2.05);
    EXPECT_EQ(f.currFireModel->FXue_curr, 100);
    f.currFireModel->FXue_curr = 1000;
    RunSeconds(2.05);
    EXPECT_TRUE(f.isSiWang) << "the fourth costs the whole maximum";
}

}  // namespace

namespace {

TEST_F(FireClockTest, TimedPassivesOfTheTenAndFiveSecondTicks) {
    auto g = Mon("甲", 1000);
    g->GSkillList_BeiDong->push_back(Passive("每10秒消除自身&个负面状态", 1.5f));
    g->GSkillList_BeiDong->push_back(Passive("以鱼为食", 0));
    auto& f = Add(g, "我");
    f.bizhanValue = 100000;
    f.currFireModel->FXue_curr = 100;
    std::vector<one_fire_prefab*> fish;
    for (int i = 0; i < 3; ++i) {
        auto m = Mon("鱼人伙伴", 100);
        m->GSort = "鱼人";
        fish.push_back(&Add(m, "我"));
        fish.back()->bizhanValue = 100000;
    }
    auto bad1 = State("虚弱", "虚弱", 0, 60);
    auto good = State("物伤", "物伤", 1, 60);
    auto bad2 = State("昏迷", "昏迷", 0, 60);
    auto bad3 = State("恐惧", "恐惧", 0, 60);
    // The good state sits between the bad ones, so removal from the newest backwards must skip it.
    // 60 s keeps all four from running out first.
    for (const auto& s : {bad1, good, bad2, bad3}) f.DoAddOneState(s, nullptr);
    panel().isFire = true;
    // Ends 0.2 s after the five-second tick, before the eaten fish-men leave the field one second
    // after their death.
    RunSeconds(5.2);
    EXPECT_EQ(fish[0]->currFireModel->FXue_curr, 0);
    EXPECT_EQ(fish[1]->currFireModel->FXue_curr, 0);
    EXPECT_EQ(fish[2]->currFireModel->FXue_curr, 100) << "two fish-men at most";
    EXPECT_EQ(f.currFireModel->FXue_curr, 500) << "40 % of the maximum";
    // Ends at 10.4 s, just past the ten-second tick. Health is not checked again, because a second
    // five-second tick falls into this stretch too.
    RunSeconds(5.2);
    ASSERT_EQ(f.currFireModel->StateList->size(), 2u) << "1.5 removes the two newest negative states";
    EXPECT_EQ(f.currFireModel->StateList->at(0), bad1);
    EXPECT_EQ(f.currFireModel->StateList->at(1), good);
}

}  // namespace
