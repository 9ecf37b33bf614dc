// Skill choice, target counts, taunt and stealth in targeting, and the follow-up strike.
#include "battle_test_support.h"

namespace {

using battletest::Active;
using battletest::Mon;
using battletest::State;

// Adds nothing to BattleTest; the name only groups these tests. Each one starts with an empty
// field and a fresh random script.
class FireActionTest : public battletest::BattleTest {};

// The lowest SYouXianJi wins and a tie goes to the skill listed first, so B (2) beats A (3) and
// comes before C (2).
TEST_F(FireActionTest, ReadyPrioritySkillsAndConditionalSkills) {
    auto g = Mon("甲", 1000);
    g->GSkillList_ZhuDong->push_back(Active("A", "敌方", 10, 3));
    g->GSkillList_ZhuDong->push_back(Active("B", "敌方", 10, 2));
    g->GSkillList_ZhuDong->push_back(Active("C", "敌方", 10, 2));
    auto& f = Add(g, "我");
    auto& skills = *f.Monster().GSkillList_ZhuDong;
    EXPECT_EQ(f.GetOneUsingJiSkill()->SName.str(), "B");
    skills[1]->SCDTime_curr = 0.5f;
    EXPECT_EQ(f.GetOneUsingJiSkill()->SName.str(), "C") << "only a cool-down of exactly 0 is ready";

    // Priority 0 puts this skill ahead of C as soon as its condition holds. With 1000 maximum
    // health it is refused at 401 and chosen at 400, so the limit itself counts.
    auto wall = Active("盾墙", "自身", 0, 0);
    skills.push_back(wall);
    f.currFireModel->FXue_curr = 401;
    EXPECT_EQ(f.GetOneUsingJiSkill()->SName.str(), "C") << "a conditional skill whose condition fails is passed";
    f.currFireModel->FXue_curr = 400;
    EXPECT_EQ(f.GetOneUsingJiSkill()->SName.str(), "盾墙");
}

TEST_F(FireActionTest, SummonsOnlyWhileTheOwnSideHasRoom) {
    auto g = Mon("召唤师", 1000);
    auto summon = Active("召唤狼座", "自身", 0, 0);
    summon->SZhaoHuan_str = "狼_狼座_100";
    g->GSkillList_ZhuDong->push_back(summon);
    auto& f = Add(g, "我");
    // The summoner counts too: 1 + 13 makes 14, which leaves room for one more. The next follower
    // makes 15, and as the summon is the only skill, no choice is left.
    for (int i = 0; i < 13; ++i) Add(Mon("随从", 100), "我");
    EXPECT_NE(f.GetOneUsingJiSkill(), nullptr) << "14 on the side";
    Add(Mon("随从", 100), "我");
    EXPECT_EQ(f.GetOneUsingJiSkill(), nullptr) << "15 on the side";
}

TEST_F(FireActionTest, AnAllyHealCountsAFreshlyDefeatedAlly) {
    auto g = Mon("医者", 1000);
    auto heal = Active("治疗术", "已方", 10, 0);
    heal->SType = "恢复";
    g->GSkillList_ZhuDong->push_back(heal);
    auto& f = Add(g, "我");
    auto& ally = Add(Mon("甲", 1000), "我");
    EXPECT_EQ(f.GetOneUsingJiSkill(), nullptr);
    // Health is written directly, so the ally's health is all that differs between the refused and
    // the accepted choice.
    ally.currFireModel->FXue_curr = 0;
    EXPECT_NE(f.GetOneUsingJiSkill(), nullptr);
    EXPECT_EQ(f.GetFireModelListBeiGongJi(f.Monster().GSkillList_ZhuDong->at(0))->size(), 1u)
        << "but it lands only on the living";
}

TEST_F(FireActionTest, ExtraTargetChance) {
    struct Case {
        int e;
        std::vector<double> rolls;
        int count;
    };
    // Each full 100 of e is one sure extra target and the remainder is a percent chance, rolled
    // first. The last roll is the skill's own count, 1 to 1 here. So 130 gives 1 + 1, plus one
    // more when the roll is at most 30.
    const Case cases[] = {
        {250, {40, 1}, 3},   // 2 extra, the third by the roll is capped away
        {130, {30, 1}, 3},   // 1 extra, a second at roll 30
        {130, {31, 1}, 2},
        {0, {1}, 1},         // no extra roll at all
    };
    for (const Case& c : cases) {
        auto g = Mon("甲", 1000);
        g->GMuBiaoEWai = c.e;
        auto& f = Add(g, "我");
        for (double r : c.rolls) rnd->Push(r);
        EXPECT_EQ(f.GetTargetCount(*Active("X", "敌方", 1)), c.count) << c.e;
        // An empty script proves how many rolls were drawn; a leftover would also shift into the
        // next case.
        EXPECT_EQ(rnd->Pending(), 0u) << c.e;
    }
}

TEST_F(FireActionTest, TauntersFirstThenTheVisible) {
    auto& f = Add(Mon("甲", 1000), "我");
    auto& taunter = Add(Mon("嘲讽者", 1000), "敌");
    auto& hidden = Add(Mon("隐者", 1000), "敌");
    auto& plain = Add(Mon("路人", 1000), "敌");
    taunter.DoAddOneState(State("嘲讽", "嘲讽", 0, 9), nullptr);
    hidden.DoAddOneState(State("隐觅", "隐觅", 0, 9), nullptr);
    auto two = Active("横扫", "敌方", 10);
    // Equal bounds fix the count at two, so the second place shows who is picked after the
    // taunter.
    two->SMuBiaoCount_min = two->SMuBiaoCount_max = 2;
    for (int i = 0; i < 5; ++i) {
        const auto targets = f.GetFireModelListBeiGongJi(two);
        ASSERT_EQ(targets->size(), 2u);
        EXPECT_EQ(targets->at(0), taunter.currFireModel);
        EXPECT_EQ(targets->at(1), plain.currFireModel);
    }
    // At zero health the only visible enemy drops out, and the hidden one fills the second place.
    plain.currFireModel->FXue_curr = 0;
    const auto onlyHidden = f.GetFireModelListBeiGongJi(two);
    ASSERT_EQ(onlyHidden->size(), 2u) << "stealth gives way when nobody else is left";
    EXPECT_EQ(onlyHidden->at(1), hidden.currFireModel);
}

TEST_F(FireActionTest, AMadAttackerMayHitItsOwnSide) {
    auto& f = Add(Mon("甲", 1000), "我");
    Add(Mon("敌", 1000), "敌");
    // Madness opens the attacker's own side to a skill aimed at 敌方. As f stands alone there, the
    // target found is f itself.
    f.DoAddOneState(State("疯狂", "疯狂", 0, 9), nullptr);
    const auto targets = f.GetFireModelListBeiGongJi(Active("X", "敌方", 1));
    ASSERT_EQ(targets->size(), 1u);
    EXPECT_EQ(targets->at(0), f.currFireModel);
}

TEST_F(FireActionTest, StunAndRootStopActions) {
    auto& f = Add(Mon("甲", 1000), "我");
    EXPECT_TRUE(f.CheckCanGongJi());
    auto root = State("冻结", "禁锢", 0, 9);
    f.DoAddOneState(root, nullptr);
    EXPECT_FALSE(f.CheckCanGongJi());
    // The root has to go first, or it would still block actions and hide what fear does.
    f.XiaoChuOneState(root);
    f.DoAddOneState(State("恐惧", "恐惧", 0, 9), nullptr);
    EXPECT_TRUE(f.CheckCanGongJi()) << "fear does not stop actions";
}

TEST_F(FireActionTest, ATenthCharmMarkMakesMad) {
    auto& f = Add(Mon("甲", 1000), "我");
    for (int i = 0; i < 9; ++i) f.AddOneGuHuo();
    EXPECT_EQ(f.count_guhuo, 9);
    EXPECT_EQ(f.text_showYuanNianCount->text, "9");
    // The tenth mark uses up the whole count and turns it into a 疯狂 state of 10 seconds.
    f.AddOneGuHuo();
    EXPECT_EQ(f.count_guhuo, 0);
    ASSERT_NE(f.GetStateByStateType("疯狂"), nullptr);
    EXPECT_EQ(f.GetStateByStateType("疯狂")->StateSeconds, 10.0f);
}

TEST_F(FireActionTest, AComboStrikeFollowsAfterEightTenthsOfASecond) {
    auto g = Mon("甲", 1000);
    g->GLianJi = 100;
    g->GSkillList_ZhuDong->push_back(Active("重击", "敌方", 10));
    auto& f = Add(g, "我");
    // Health far above the damage keeps the target alive through both strikes, so the follow-up
    // still has someone to hit.
    Add(Mon("乙", 100000), "敌");
    // ChuLiGongJi carries out the skill held here, so the test sets it in place of the usual
    // choice.
    f.currUsingSkillObj_temp = f.Monster().GSkillList_ZhuDong->at(0);
    EXPECT_TRUE(f.ChuLiGongJi(false));
    EXPECT_EQ(f.currShowMessage_temp, "连击");
    EXPECT_TRUE(f.IsInvoking("ChuLiGongJi_ErCi"));
    EXPECT_EQ(panel().list_Message->size(), 1u);
    EXPECT_EQ(panel().list_Message->at(0).str(),
              "<color=#003E3E>甲</color>发动了 <color=#4B0091>重击</color>，目标 <color=#842B00>乙</color>");
    // Just past the 0.8 second delay: long enough for the follow-up to run and add the second
    // message.
    RunSeconds(0.85);
    EXPECT_EQ(panel().list_Message->size(), 2u);
    EXPECT_EQ(f.currUsingSkillObj_temp, nullptr) << "a follow-up never schedules another";
    EXPECT_FALSE(f.IsInvoking("ChuLiGongJi_ErCi"));
}

}  // namespace

namespace {

TEST_F(FireActionTest, PursuitAfterACriticalHitHasHalfTheChance) {
    struct Case {
        const char* name;
        int zhuiJi;
        int roll;
        bool follows;
    };
    run->CurrNengLiNameList->push_back("追猎者");
    // Half of 25 is 12.5 and counts as 12, while half of 27 is 13.5 and counts as 14: halves go to
    // the even number. 莱索恩 keeps the full 25, so 25 still follows and 26 does not.
    const Case cases[] = {{"甲", 25, 12, true}, {"甲", 25, 13, false}, {"甲", 27, 14, true},
                          {"莱索恩", 25, 25, true}, {"莱索恩", 25, 26, false}};
    for (const Case& c : cases) {
        auto g = Mon(c.name, 1000);
        g->GZhuiJi = c.zhuiJi;
        auto& f = Add(g, "我");
        // No hit is made here, so the critical result that ScheduleErCi looks at is set by hand.
        f.currIsBaoJi_temp = true;
        Roll({100, static_cast<double>(c.roll)});  // no combo, then the pursuit roll
        EXPECT_EQ(f.ScheduleErCi(*Active("重击", "敌方", 1)), c.follows) << c.name << c.zhuiJi << "/" << c.roll;
        if (c.follows) {
            EXPECT_EQ(f.currShowMessage_temp, "追击");
        }
        // Drops the strike just scheduled, so none stays pending on this fighter while later cases
        // run.
        f.CancelInvoke();
    }
}

}  // namespace
