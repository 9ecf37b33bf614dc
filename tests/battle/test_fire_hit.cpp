// One hit's arithmetic: level gap, spread, critical amount, block, armour, dodge, mirror
// shield, life sharing, reflection and the statistics.
#include "battle_test_support.h"
#include "content/BaseManager.h"
#include "rules/SkillManager.h"

namespace {

using battletest::Active;
using battletest::Mon;
using battletest::State;

// Calls ChuLiOneGOngJi directly with a chosen target and fixed rolls, so each test follows a
// single hit without the clock or the choice of a target.
class FireHitTest : public battletest::BattleTest {
protected:
    // Attacker of the player's side and target of the enemies, both at 1e6 HP.
    std::pair<one_fire_prefab*, one_fire_prefab*> Pair(int attackerLevel, int targetLevel) {
        auto& a = Add(Mon("攻", 1000000, attackerLevel), "我");
        auto& t = Add(Mon("守", 1000000, targetLevel), "敌");
        return {&a, &t};
    }
    // A combatant enters the field at full health, so this is the total it has lost so far, over
    // several hits if there were more than one.
    static int Lost(const one_fire_prefab& f) { return f.Monster().GXue_max - f.currFireModel->FXue_curr; }
};

TEST_F(FireHitTest, LevelGapScalesTheValueBeforeTheSpread) {
    struct Case {
        int aLevel, tLevel;
        bool jiangWei;
        int lowest;  // H(v × 0.9) of the scaled value, the spread's lower bound
    };
    // Five levels above give 5 × 5 % = 25 %, or 5 × 10 % = 50 % with hasJiangWeiDaJi; ten levels
    // below take 50 % off. In the first case 125 × 0.9 = 112.5 becomes 112, so H does not round
    // this half up.
    const Case cases[] = {
        {15, 10, false, 112},  // +25 % -> 125
        {15, 10, true, 135},   // k = 0.10 -> 150
        {10, 20, false, 45},   // -50 % -> 50
    };
    for (const Case& c : cases) {
        auto [a, t] = Pair(c.aLevel, c.tLevel);
        a->hasJiangWeiDaJi = c.jiangWei;
        Roll({0});  // the spread's lowest value
        a->ChuLiOneGOngJi(t->currFireModel, Active("重击", "敌方", 100), true);
        EXPECT_EQ(Lost(*t), c.lowest) << c.aLevel << " vs " << c.tLevel;
        ASSERT_TRUE(run->CurrShangHaiTongJiModelList);
        // Each case brings a new attacker with an entry of its own, so the newest entry holds this
        // one hit and not a running total.
        EXPECT_EQ(*run->CurrShangHaiTongJiModelList->back()->CurrShangHaiTongJiDicList->find("重击"), c.lowest);
    }
}

TEST_F(FireHitTest, ACriticalHitIsTwoAndAHalfTimesForACommonAttacker) {
    auto [a, t] = Pair(10, 10);
    a->Monster().GBaoJiShangHai = 120;  // capped at 100 for "普通"
    auto skill = Active("重击", "敌方", 100);
    skill->SBaoJi = 100;
    // The spread draws first and the critical roll second: 100 × 0.9 = 90, then 90 × 2.5 = 225.
    Roll({0, 100});
    a->ChuLiOneGOngJi(t->currFireModel, skill, true);
    EXPECT_EQ(Lost(*t), 225);
    EXPECT_TRUE(a->currIsBaoJi_temp);
    EXPECT_EQ(LastText(*t), "<color=red><size=55>-225</size></color>");
}

TEST_F(FireHitTest, ABlockedSmallPhysicalHitIsRerolledAfterArmour) {
    auto [a, t] = Pair(10, 10);
    t->Monster().GGeDang = 100;
    // The rolls are used in the order in which the stages of the hit draw them. A draw added or
    // removed at an earlier stage shifts all later ones and changes the result.
    Roll({7, 1, 4, 2});  // value 7, block, armour's small-hit roll 4, final <= 4 rolled again
    a->ChuLiOneGOngJi(t->currFireModel, Active("重击", "敌方", 5), true);
    EXPECT_EQ(Lost(*t), 2);
    EXPECT_EQ(LastText(*t), "<color=red><size=45>-2</size></color> <color=blue><size=45>[格挡]</size></color>");
}

TEST_F(FireHitTest, ADodgedHitStillLandsItsStatesButRecordsNothing) {
    auto [a, t] = Pair(10, 10);
    // The dodge takes away the damage and the statistics entry, while the skill's states are put
    // on the target regardless.
    t->Monster().GShanBi = 100;
    auto skill = Active("重击", "敌方", 100);
    skill->SState_list->push_back(State("昏迷", "昏迷", 0, 2));
    a->ChuLiOneGOngJi(t->currFireModel, skill, true);
    EXPECT_EQ(Lost(*t), 0);
    EXPECT_NE(t->GetStateByStateType("昏迷"), nullptr);
    EXPECT_TRUE(!run->CurrShangHaiTongJiModelList || run->CurrShangHaiTongJiModelList->empty());
}

TEST_F(FireHitTest, AMirrorShieldTurnsAPhysicalHitBack) {
    auto [a, t] = Pair(10, 10);
    t->DoAddOneState(State("镜像护盾", "镜像护盾", 0, 9), nullptr);
    // The spread's lowest value is 90, and the shield sends all of it back: the attacker loses 90
    // and the target nothing.
    Roll({0});
    a->ChuLiOneGOngJi(t->currFireModel, Active("重击", "敌方", 100), true);
    EXPECT_EQ(Lost(*t), 0);
    EXPECT_EQ(Lost(*a), 90);
    auto fire = Active("火球", "敌方", 100);
    // Only the damage type matters to the shield. The target's loss of 90 is this hit alone, as
    // the first one cost it nothing.
    fire->SShangHai_type = "火";
    Roll({0});
    a->ChuLiOneGOngJi(t->currFireModel, fire, true);
    EXPECT_EQ(Lost(*t), 90) << "a magical hit passes";
}

TEST_F(FireHitTest, LifeSharingSplitsBigHitsOverTheLivingAllies) {
    panel().hasShengMingGongXiang = true;
    auto& enemy = Add(Mon("敌", 1000000), "敌");
    auto& x = Add(Mon("甲", 1000), "我");
    auto& y = Add(Mon("乙", 1000), "我");
    auto& z = Add(Mon("丙", 1000), "我");
    // The limit lies at 100 after the spread: 100 is shared as 33 for each of the three, the
    // remainder of 1 being dropped, while the 99 of the second hit stays with its target.
    Roll({0});  // 111 -> H(99.9) = 100
    enemy.ChuLiOneGOngJi(x.currFireModel, Active("重击", "敌方", 111), true);
    for (auto* f : {&x, &y, &z}) EXPECT_EQ(Lost(*f), 33);
    Roll({0});  // 110 -> 99: not shared
    enemy.ChuLiOneGOngJi(x.currFireModel, Active("重击", "敌方", 110), true);
    EXPECT_EQ(Lost(x), 33 + 99);
    EXPECT_EQ(Lost(y), 33);
}

TEST_F(FireHitTest, ReflectionOfTheMainTarget) {
    for (const bool fuChou : {false, true}) {
        auto a = &Add(Mon("攻", 1000000), "我");
        auto t = &Add(Mon("守", 1000000), "敌");
        t->Monster().GType = "首领";
        t->Monster().GFanShang = 50;
        a->hasFuChouZhiHuo = fuChou;
        // 38 is an eighth of 301 (37.6) and 75 a quarter (75.25), both rounded, so hasFuChouZhiHuo
        // doubles what comes back to the attacker.
        Roll({0});  // 334 -> H(300.6) = 301; armour 0 keeps it
        a->ChuLiOneGOngJi(t->currFireModel, Active("重击", "敌方", 334), true);
        ASSERT_EQ(Lost(*t), 301);
        EXPECT_EQ(Lost(*a), fuChou ? 75 : 38) << fuChou;
    }
}

TEST_F(FireHitTest, AnAllySkillHealsAndPutsItsStatesWithTheirValues) {
    auto& healer = Add(Mon("医者", 1000, 20), "我");
    healer.Monster().GLevel = 10;  // no level gap: the value 8 spreads over 5 to 10
    auto& ally = Add(Mon("伤者", 1000), "我");
    ally.currFireModel->FXue_curr = 100;
    auto heal = Active("治疗术", "已方", 8);
    heal->SType = "恢复";
    heal->SShangHai_type = "神圣";
    // The value 1 given here does not reach the ally: the hit replaces it with one worked out from
    // the healer's level, 10 / 2 + 10 = 15.
    heal->SState_list->push_back(State("恢复", "恢复", 1, 6));
    Roll({8});
    healer.ChuLiOneGOngJi(ally.currFireModel, heal, false);
    EXPECT_EQ(ally.currFireModel->FXue_curr, 108);
    ASSERT_NE(ally.GetStateByStateType("恢复"), nullptr);
    EXPECT_EQ(ally.GetStateByStateType("恢复")->StateVal, 15.0f) << "the healer's level 10 / 2 + 10 for the healing over time";
}

}  // namespace

namespace {

// The bonus on 100 is 30. In the same proportion 50 would gain only 15, so the minimum of 20 takes
// over and the two cases cover both branches.
TEST_F(FireHitTest, SlayerBonusHasAMinimumOfTwenty) {
    run->CurrNengLiNameList->push_back("野兽杀手");
    for (const auto& [val, lowest] : {std::pair{50, 63}, std::pair{100, 117}}) {
        auto& a = Add(Mon("莱索恩", 1000000), "我");
        auto beast = Mon("狼", 1000000);
        beast->GSort = "野兽";
        auto& t = Add(beast, "敌");
        Roll({0});  // 50 + 20 = 70 -> H(63); 100 + 30 = 130 -> H(117)
        a.ChuLiOneGOngJi(t.currFireModel, Active("重击", "敌方", val), true);
        EXPECT_EQ(Lost(t), lowest) << val;
    }
}

TEST_F(FireHitTest, HealOnHitIsCappedAndHalvedUnderRefusal) {
    for (const bool refused : {false, true}) {
        auto& a = Add(Mon("攻", 1000000), "我");
        auto& t = Add(Mon("守", 1000000), "敌");
        a.Monster().GType = "元帅";
        a.Monster().GJiHui = 100;
        // Far below the maximum of 1000000, so the whole heal fits and only the cap and the
        // refusal limit it. Without refusal 2700 is cut to 1000, which gives 2000.
        a.currFireModel->FXue_curr = 1000;
        if (refused) a.DoAddOneState(State("抗拒", "抗拒", 0, 9), nullptr);
        Roll({0});  // 3000 -> 2700: the heal on hit would be 2700
        a.ChuLiOneGOngJi(t.currFireModel, Active("重击", "敌方", 3000), true);
        // Refusal halves the heal on hit (1350, capped at 1000), and the heal itself once more.
        EXPECT_EQ(a.currFireModel->FXue_curr, refused ? 1500 : 2000) << refused;
    }
}

TEST_F(FireHitTest, AnEtherealTargetTakesAtMostAThousand) {
    auto [a, t] = Pair(10, 10);
    t->hasXuWuZhiTi = true;
    // Fills the skill table that the loop below searches, so it has to run first.
    BaseManager::LoadBaseMessage();
    ASSERT_TRUE(BaseManager::list_Skill_ZhuDong);
    Ref<Skill::Skill_ZhuDong> single;
    for (const auto& s : *BaseManager::list_Skill_ZhuDong) {
        if (s->SMuBiaoCount_max == 1 && s->SDuiXiang.str() == "敌方" && !s->SIsTeShu) {
            // A clone, because the fields are overwritten below and the table's own entry is
            // shared.
            single = SkillManager::CloneSkillObj_zhudong(s);
            break;
        }
    }
    ASSERT_NE(single, nullptr);
    single->SShangHai_type = "物理";
    // With no critical hit and the lowest spread this would be 4500, well above the limit, so the
    // loss of exactly 1000 can only be the cap.
    single->SShangHai_val = 5000;
    single->SBaoJi = 0;
    single->SState_list = NewList<Ref<Skill::SkillState>>();
    Roll({0});
    a->ChuLiOneGOngJi(t->currFireModel, single, true);
    EXPECT_EQ(Lost(*t), 1000);
}

}  // namespace

namespace {

TEST_F(FireHitTest, OnHitReductionsStopAtHalfTheUntouchedValue) {
    struct Case {
        const char* passive;
        // A pointer to member lets one table set and read a different field of the monster in each
        // case.
        int GuaiWu::*field;
        int start;
        int after;
    };
    // Armour may come down to exactly half, while a resistance must stay above it: 21 - 10 = 11 is
    // more than 10.5 and is taken. Dodge has no such limit, so 4 - 10 stops at 0.
    const Case cases[] = {
        {"攻击削减目标防御&", &GuaiWu::GFang_wuli, 20, 10},    // 20 - 10 >= 10: lowered to exactly half
        {"攻击削减目标火抗&", &GuaiWu::GFang_huo, 20, 20},     // 10 > 10 fails: resistances stay above half
        {"攻击削减目标火抗&", &GuaiWu::GFang_huo, 21, 11},
        {"攻击削减目标闪避&", &GuaiWu::GShanBi, 4, 0},         // never below 0
    };
    for (const Case& c : cases) {
        auto& a = Add(Mon("攻", 1000000), "我");
        a.Monster().GSkillList_BeiDong->push_back(battletest::Passive(c.passive, 10));
        auto t = Mon("守", 1000000);
        (*t).*c.field = c.start;
        auto& target = Add(t, "敌");
        auto skill = Active("奥术飞弹", "敌方", 100);
        skill->SShangHai_type = "奥";
        Roll({0});
        a.ChuLiOneGOngJi(target.currFireModel, skill, true);
        EXPECT_EQ(target.Monster().*c.field, c.after) << c.passive << " " << c.start;
    }
}

// The passive takes 2 s off each cool-down: 0 stays 0, 1.5 ends at 0 instead of -0.5, and 5
// becomes 3.
TEST_F(FireHitTest, ShorterOwnCoolDownsNeverGoBelowZero) {
    auto& a = Add(Mon("攻", 1000000), "我");
    a.Monster().GSkillList_BeiDong->push_back(battletest::Passive("攻击减少自身技能CD&", 2));
    auto ready = Active("甲", "敌方", 1);
    auto waiting = Active("乙", "敌方", 1);
    waiting->SCDTime_curr = 1.5f;
    auto longer = Active("丙", "敌方", 1);
    longer->SCDTime_curr = 5.0f;
    // Pushed after Add, straight into the combatant's own list, so the three handles stay the live
    // skills and need not be fetched again.
    for (const auto& s : {ready, waiting, longer}) a.Monster().GSkillList_ZhuDong->push_back(s);
    auto& t = Add(Mon("守", 1000000), "敌");
    a.ChuLiOneGOngJi(t.currFireModel, Active("重击", "敌方", 100), true);
    EXPECT_EQ(ready->SCDTime_curr, 0.0f) << "a ready skill stays ready";
    EXPECT_EQ(waiting->SCDTime_curr, 0.0f);
    EXPECT_EQ(longer->SCDTime_curr, 3.0f);
}

}  // namespace
