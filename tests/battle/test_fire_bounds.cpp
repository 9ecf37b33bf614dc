// A fighter at the bounds of a fight: it enters with every number held to the fight's bound and
// named in the error log, and what the fight makes of such numbers (a hit with every factor at
// its top, a raise repeated, damage beyond the int range) is worked out without overflow.
// Run in the debug build, whose sanitizers stop the program at the first overflow.
#include <climits>

#include "battle/FireBounds.h"
#include "battle_test_support.h"

namespace {

using battletest::Active;
using battletest::Mon;
using battletest::Passive;
using battletest::State;
using fire::kCombatMax;

// Every whole number of the record `value`, every fraction `fraction`, in its nested records too.
template <class R>
void SetEveryNumber(R& r, int value, float fraction) {
    R::VisitFields(r, [&](const char*, auto& field) {
        using F = std::decay_t<decltype(field)>;
        if constexpr (std::is_same_v<F, int>) field = value;
        else if constexpr (std::is_same_v<F, float>) field = fraction;
        else if constexpr (std::is_same_v<F, List<Ref<Skill::SkillState>>>) {
            if (field)
                for (auto& s : *field) SetEveryNumber(*s, value, fraction);
        }
    });
}

// A monster of the player's side with a passive, an active skill and its state, every number
// of them at `value`.
Ref<GuaiWu> AtTheBound(int value, float fraction) {
    auto g = Mon("极", 1000);
    SetEveryNumber(*g, value, fraction);
    auto skill = Active("重击", "敌方", 0);
    skill->SState_list->push_back(State("强攻", "物伤", 0, 5));
    SetEveryNumber(*skill, value, fraction);
    g->GSkillList_ZhuDong->push_back(skill);
    auto passive = Passive("攻击削减目标防御&", 0);
    SetEveryNumber(*passive, value, fraction);
    g->GSkillList_BeiDong->push_back(passive);
    return g;
}

class FireBoundsTest : public battletest::BattleTest {
protected:
    static constexpr float kBeyond = 3.0e9f;
};

TEST_F(FireBoundsTest, AFighterEntersWithEveryNumberHeldToTheBoundAndNamed) {
    struct Case {
        int value;
        float fraction;
        int held, heldHealth;
        float heldFraction;
    };
    for (const Case& c : {Case{INT_MAX, kBeyond, kCombatMax, kCombatMax, static_cast<float>(kCombatMax)},
                          Case{INT_MIN, -kBeyond, -kCombatMax, 0, -static_cast<float>(kCombatMax)}}) {
        eng::Log::ClearRecent();
        one_fire_prefab& f = Add(AtTheBound(c.value, c.fraction), "我");
        const GuaiWu& m = f.Monster();
        EXPECT_EQ(m.GXue_max, c.heldHealth) << c.value;
        for (int v : {m.GLevel, m.GGong_wuli, m.GFang_ao, m.GBaoJi, m.GFanShang, m.GShanBi, m.GQiLi_add, f.currFireModel->FXue_curr})
            EXPECT_EQ(v, c.held) << c.value;
        const Skill::Skill_ZhuDong& s = *m.GSkillList_ZhuDong->front();
        for (int v : {s.SShangHai_val, s.SBaoJi, s.SMuBiaoCount_max, s.SXiaoHao, s.SState_list->front()->StateGaiLv})
            EXPECT_EQ(v, c.held) << c.value;
        EXPECT_EQ(s.SCD, c.heldFraction);
        EXPECT_EQ(s.SState_list->front()->StateVal, c.heldFraction);
        EXPECT_EQ(m.GSkillList_BeiDong->front()->SValue, c.heldFraction);
        EXPECT_EQ(f.currFireModel->FGuaiWuObj_old->GGong_wuli, c.held) << "the monster as it entered is held too";
        EXPECT_TRUE(LoggedContaining(eng::LogType::Error, "战斗对象极有超出战斗范围的数值，已按上下限计：FGuaiWuObj.GLevel"))
            << c.value;
    }
    eng::Log::ClearRecent();
    auto played = Mon("常", 33312, 60);
    played->GGong_wuli = 460;
    played->GFang_wuli = -20;
    const one_fire_prefab& p = Add(played, "我");
    EXPECT_EQ(p.Monster().GXue_max, 33312);
    EXPECT_EQ(p.Monster().GGong_wuli, 460);
    EXPECT_EQ(p.Monster().GFang_wuli, -20);
    EXPECT_FALSE(LoggedContaining(eng::LogType::Error, "超出战斗范围")) << "a played fighter is left as it is";
}

TEST_F(FireBoundsTest, AHitWithEveryFactorAtItsTopGivesWholeNumbers) {
    auto attacker = AtTheBound(kCombatMax, static_cast<float>(kCombatMax));
    attacker->GLevel = 70;  // the highest level a stage holds, against the lowest
    attacker->GTiXing = "巨";
    attacker->GType = "元帅";
    auto& a = Add(attacker, "我");
    a.hasJiangWeiDaJi = a.hasQiLing = a.hasTongKuZhiLi = a.hasZhuiLie = true;
    for (int i = 0; i < 5; ++i) a.DoAddOneState(State("流血" + std::to_string(i), "失血", 1, 30), nullptr);
    auto target = Mon("靶", kCombatMax, 1);
    target->GType = "元帅";
    target->GTiXing = "小";
    target->GFanShang = kCombatMax;  // held at the marshal's cap of 400
    target->GFang_wuli = -kCombatMax;
    auto& t = Add(target, "敌");
    t.hasPingDengZhiZi = true;
    auto skill = Active("重击", "敌方", kCombatMax);
    skill->SBaoJi = 100;
    bool crit = false;
    EXPECT_EQ(a.SkillValue(t.currFireModel, *skill, crit), INT_MAX);
    EXPECT_TRUE(crit);
    // Twice, the second time with the hunter's mark on the target; the hit reflected back
    // fells the attacker, which still works out its hits.
    for (int i = 0; i < 2; ++i) {
        t.isSiWang = false;
        t.currFireModel->FXue_curr = kCombatMax;
        a.ChuLiOneGOngJi(t.currFireModel, skill, true);
        EXPECT_EQ(t.currFireModel->FXue_curr, 0) << "the whole of the hit was taken";
    }
    EXPECT_EQ(a.currFireModel->FXue_curr, 0);
}

TEST_F(FireBoundsTest, WhatAFightAddsToAFighterStaysWithinTheBound) {
    auto g = Mon(GuaiWuManager::kLaiSuoEn, kCombatMax, 60);
    g->GFang_wuli = kCombatMax;
    auto& f = Add(g, "我");
    panel().hasRongHeFenShen = true;  // each split fuses a fifth of the copy's health into the figure
    auto split = Active("分裂", "自身", 0, 0);
    split->SIsTeShu = true;
    for (int i = 0; i < 25; ++i) {
        f.ChuLiOneGOngJi(f.currFireModel, split, false);
        f.DoAddOneState(State("铁壁" + std::to_string(i), "物抗", static_cast<float>(kCombatMax), 30), nullptr);
    }
    EXPECT_EQ(f.Monster().GXue_max, kCombatMax);
    EXPECT_EQ(f.currFireModel->FXue_curr, kCombatMax);
    EXPECT_EQ(f.Monster().GFang_wuli, kCombatMax);
    // A passive that takes off a negative amount of dodge, hit after hit.
    auto attacker = Mon("削", 1000);
    attacker->GSkillList_BeiDong->push_back(Passive("攻击削减目标闪避&", -static_cast<float>(kCombatMax)));
    auto& a = Add(attacker, "敌");
    for (int i = 0; i < 25; ++i) a.ChuLiOneGOngJi(f.currFireModel, Active("重击", "敌方", 1), true);
    EXPECT_EQ(f.Monster().GShanBi, kCombatMax);
}

TEST_F(FireBoundsTest, DamageBeyondTheIntRangeIsTakenWithoutOverflow) {
    // The stores add up every hit of a long fight.
    auto& f = Add(Mon("容", kCombatMax), "我");
    f.hasMoNengRongQi = f.hasXiangWeiZhuangHuan = true;
    for (int i = 0; i < 100; ++i) {  // a quarter of the bound each, once the school's share is halved
        f.currFireModel->FXue_curr = kCombatMax;
        f.DoAddXue(-kCombatMax / 2, "", 2, false, "物理", "");
    }
    EXPECT_EQ(f.shangHaiMoNengRongQi, INT_MAX);
    EXPECT_EQ(*f.dic_XiangWeiZhuanHuan->find("物理"), INT_MAX);
    // A bleed worth less than the int minimum heals for the int maximum.
    f.currFireModel->FXue_curr = 1;
    f.ChuLiOneState(State("流血", "失血", -kBeyond, 5));
    EXPECT_EQ(f.currFireModel->FXue_curr, kCombatMax);
    // Five poisons of the parasite at the int maximum each burst at once.
    auto& poisoner = Add(Mon("毒", 1000), "敌");
    poisoner.hasJiShengDuSu = true;
    auto& p = Add(Mon("中", kCombatMax), "我");
    for (int i = 0; i < 5; ++i) p.DoAddOneState(State("中毒", "失血", kBeyond, 30), &poisoner);
    EXPECT_EQ(p.currFireModel->FXue_curr, 0);
    // The int minimum as one hit: through a shield a damaged state made negative, and to one
    // that halves a heavy hit.
    auto& g = Add(Mon("盾", kCombatMax), "我");
    g.DoAddOneState(State("冰盾", "冰盾", -static_cast<float>(kCombatMax), 30), nullptr);
    g.DoAddXue(INT_MIN, "", 2, false, "物理", "");
    EXPECT_EQ(g.currFireModel->FXue_curr, 0);
    EXPECT_EQ(g.GetStateByStateType("冰盾"), nullptr);
    auto& h = Add(Mon("避", kCombatMax), "我");
    h.hasJinJiBiXian = true;
    h.DoAddXue(INT_MIN, "", 2, false, "物理", "");
    EXPECT_EQ(h.currFireModel->FXue_curr, 0);
}

}  // namespace
