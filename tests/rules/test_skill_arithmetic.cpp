// The battle's numbers for timed states and mitigation.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "skill_test_support.h"

namespace {

using skilltest::SkillTest;
using SM = SkillManager;

// The level is the one number set here. Tests add the attack (GGong_) and resistance (GFang_)
// fields they need, so without those a result shows just the level's share and the fixed base.
Ref<FireModel> Fighter(int level) {
    auto f = New<FireModel>();
    f->FGuaiWuObj = New<GuaiWu>();
    f->FGuaiWuObj->GLevel = level;
    return f;
}

// The type is 失血 for every name, even for the stun 昏迷 below, so differences between results come
// from StateName and not from StateType.
Ref<Skill::SkillState> Dot(const char* name) {
    auto st = New<Skill::SkillState>();
    st->StateName = name;
    st->StateType = "失血";
    return st;
}

TEST(SkillArithmetic, LevelOneBases) {
    const auto one = Fighter(1);
    EXPECT_EQ(SM::GetStateHuiFuValueByTiaoJian("其它", one), 10);
    EXPECT_EQ(SM::GetStateShangHaiValueByTiaoJian(Dot("中毒"), one, Fighter(1)), 5);
    EXPECT_EQ(SM::GetStateHuDunValueByTiaoJian("其它", one), 11);
    EXPECT_EQ(SM::GetStateKangXingValueByTiaoJian("物抗", one), 3);
    EXPECT_EQ(SM::GetStateKangXingValueByTiaoJian("火抗", one), 5);
    EXPECT_EQ(SM::GetStateKangXingValueByTiaoJian("暴抗", one), 6);
}

TEST(SkillArithmetic, HealShieldAndBuffByName) {
    // Level 21 gives each heal 20. 恢复 adds the holy 7, 回春 and 愈合 add the nature 3, and 治疗 adds no
    // school.
    auto c = Fighter(21);
    c->FGuaiWuObj->GGong_shensheng = 7;
    c->FGuaiWuObj->GGong_ziran = 3;
    c->FGuaiWuObj->GGong_bing = 5;
    const std::vector<std::pair<const char*, int>> heals = {{"恢复", 27}, {"回春", 23}, {"愈合", 23}, {"治疗", 20}};
    for (const auto& [name, v] : heals) EXPECT_EQ(SM::GetStateHuiFuValueByTiaoJian(name, c), v) << name;
    // Both shields start from level + 10 = 31. Ice attack counts four times (4 x 5 = 20), holy
    // attack three times (3 x 7 = 21).
    EXPECT_EQ(SM::GetStateHuDunValueByTiaoJian("冰盾", c), 21 + 20 + 10);
    EXPECT_EQ(SM::GetStateHuDunValueByTiaoJian("神圣护盾", c), 21 + 21 + 10);
    const std::vector<std::pair<const char*, int>> buffs = {
        {"物抗", 10}, {"自然抗", 15}, {"暗抗", 15}, {"火抗", 15}, {"冰抗", 15}, {"奥抗", 15}, {"暴抗", 26}, {"物伤", 0}};
    // 物伤 raises damage, not resistance, and comes out as 0 here.
    for (const auto& [type, v] : buffs) EXPECT_EQ(SM::GetStateKangXingValueByTiaoJian(type, c), v) << type;
}

TEST(SkillArithmetic, SchoolDotsUseTheirSchool) {
    // Level 59 adds 59 / 3 = 19, fraction dropped, on top of a base of 5. The sum is divided by 1
    // + resistance / 100, which gives the 1.5 and the 2 below.
    auto caster = Fighter(59);
    caster->FGuaiWuObj->GGong_ziran = 40;
    caster->FGuaiWuObj->GGong_an = 10;
    caster->FGuaiWuObj->GGong_huo = 1;
    auto target = Fighter(1);
    target->FGuaiWuObj->GFang_ziran = 50;
    target->FGuaiWuObj->GFang_an = 100;
    target->FGuaiWuObj->GFang_huo = 0;
    // (40 + 19 + 5) / 1.5 = 42.67.
    EXPECT_EQ(SM::GetStateShangHaiValueByTiaoJian(Dot("中毒"), caster, target), 43);
    EXPECT_EQ(SM::GetStateShangHaiValueByTiaoJian(Dot("月火"), caster, target), 43);
    // 34 / 2.
    EXPECT_EQ(SM::GetStateShangHaiValueByTiaoJian(Dot("腐蚀"), caster, target), 17);
    EXPECT_EQ(SM::GetStateShangHaiValueByTiaoJian(Dot("痛"), caster, target), 17);
    // 1 + 19 + 5 = 25, and resistance 0 leaves the divisor at 1.
    EXPECT_EQ(SM::GetStateShangHaiValueByTiaoJian(Dot("灼伤"), caster, target), 25);
    // A state that deals no damage over time, and a null state, both tick for 0.
    EXPECT_EQ(SM::GetStateShangHaiValueByTiaoJian(Dot("昏迷"), caster, target), 0);
    EXPECT_EQ(SM::GetStateShangHaiValueByTiaoJian(nullptr, caster, target), 0);
}

TEST_F(SkillTest, WeakDotsAndTheRollFloor) {
    // A poison of 5 against resistance 67 ticks for 3 and keeps it.
    auto target = Fighter(1);
    target->FGuaiWuObj->GFang_ziran = 67;
    target->FGuaiWuObj->GFang_wuli = 30;
    // 5 / 1.67 = 2.99 rounds to 3. The result is below 5 and still stands: the low roll that
    // bleeding falls back to does not apply to poison.
    EXPECT_EQ(SM::GetStateShangHaiValueByTiaoJian(Dot("中毒"), Fighter(0), target), 3);

    // Bleeding: 12 + 3 - 15 + 5 = 5 stays; one point less of attack falls to a 1-to-5 roll.
    auto caster = Fighter(9);
    // Bleeding subtracts half the target's physical defence, 30 / 2 = 15, where the school dots
    // divide. The 3 is the caster's level 9 / 3.
    caster->FGuaiWuObj->GGong_wuli = 12;
    EXPECT_EQ(SM::GetStateShangHaiValueByTiaoJian(Dot("流血"), caster, target), 5);
    caster->FGuaiWuObj->GGong_wuli = 11;
    Script({2});
    EXPECT_EQ(SM::GetStateShangHaiValueByTiaoJian(Dot("流血"), caster, target), 2);
    // A roll beyond the range lands on its upper bound, so this shows the 5; the -7 below shows
    // the lower bound 1 for armour.
    Script({99});
    EXPECT_EQ(SM::GetStateShangHaiValueByTiaoJian(Dot("流血"), caster, target), 5);

    // Armour: 20 - 15 stays; 20 - 16 is a roll.
    EXPECT_EQ(SM::GetHuJiaXiuZhengValue(20, 31), 5);
    Script({-7});
    EXPECT_EQ(SM::GetHuJiaXiuZhengValue(20, 32), 1);
    // A negative armour adds: -3 / 2 truncates to -1.
    EXPECT_EQ(SM::GetHuJiaXiuZhengValue(10, -3), 11);
    // Subtracting half of INT_MIN would pass the int range; the result stops at INT_MAX instead of
    // wrapping to a negative damage.
    EXPECT_EQ(SM::GetHuJiaXiuZhengValue(INT_MAX, INT_MIN), INT_MAX);
    // A value left over would mean that one of the weak hits above was not rolled.
    EXPECT_EQ(random->Pending(), 0u);
}

TEST(SkillArithmetic, ResistanceCorrection) {
    struct Case {
        int damage, resistance, result;
    };
    const std::vector<Case> cases = {
        {5, 100, 2},  // 2.5 to the even neighbour
        {7, 100, 4},  // 3.5 likewise
        {64, 50, 43}, {100, 0, 100}, {100, -50, 200},
        // At and below -100 the divisor stays at its floor: finite, and never a heal.
        {100, -99, 10000}, {100, -100, 10000}, {100, -150, 10000}, {100, INT_MIN, 10000},
        {INT_MAX, -100, INT_MAX}, {0, -100, 0},
    };
    // The result is damage / (1 + resistance / 100), rounded half to even, with a divisor of at
    // least 0.01: 100 / 0.01 = 10000. A result too large for int is held at INT_MAX.
    for (const auto& c : cases)
        EXPECT_EQ(SM::GetKangXingXiuZhengValue(c.damage, c.resistance), c.result) << c.damage << " " << c.resistance;
}

TEST(SkillArithmetic, MissingMonsterCountsAsLevelZero) {
    const auto empty = New<FireModel>();
    // A null fighter and a fighter without FGuaiWuObj are both accepted: level and attack count as
    // 0, which leaves the fixed base of each formula.
    EXPECT_EQ(SM::GetStateHuiFuValueByTiaoJian("恢复", nullptr), 10);
    EXPECT_EQ(SM::GetStateHuDunValueByTiaoJian("冰盾", empty), 10);
    EXPECT_EQ(SM::GetStateKangXingValueByTiaoJian("暴抗", empty), 5);
    EXPECT_EQ(SM::GetStateShangHaiValueByTiaoJian(Dot("灼伤"), nullptr, empty), 5);
}

}  // namespace
