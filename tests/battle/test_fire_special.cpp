// Special skills: summons, split copies (and the fusion of a split into the player's figure),
// mirror images and the chaos rain.
#include "battle_test_support.h"
#include "content/BaseManager.h"

namespace {

using battletest::Active;
using battletest::Mon;
using battletest::Passive;

// Casts special skills through ChuLiOneGOngJi and inspects the combatants or attributes they leave
// behind. Special() builds the skill and CopiesOf() finds its products by Id_from, which holds the
// caster's Id. A summon, a split copy or a mirror image joins the caster's own side list, so with
// one caster on a side the product sits at index 1. Chaos rain instead rewrites the target's
// attributes, and a fused split raises the caster's.
class FireSpecialTest : public battletest::BattleTest {
protected:
    Ref<Skill::Skill_ZhuDong> Special(const std::string& name) {
        auto s = Active(name, "自身", 0, 0);
        s->SIsTeShu = true;
        return s;
    }
    int CopiesOf(const one_fire_prefab& f) {
        int n = 0;
        // The comparison adds 1 for a record made by this caster; the caster itself is in the same
        // list but does not carry its own Id as origin.
        for (const auto& fm : *panel().GetSideList(f.currFireModel->FType)) n += fm->Id_from.str() == f.currFireModel->Id.str();
        return n;
    }
};

TEST_F(FireSpecialTest, ASummonBringsTheRolledNumberOfNamedCombatants) {
    BaseManager::LoadBaseMessage();
    auto g = Mon("召唤师", 1000, 20);
    g->GType = "元帅";
    auto& f = Add(g, "敌");
    auto s = Special("召唤狼座");
    s->SZhaoHuan_str = "狼_狼座_100";
    // Equal bounds pin the rolled number at 2.
    s->SMuBiaoCount_min = s->SMuBiaoCount_max = 2;
    f.ChuLiOneGOngJi(f.currFireModel, s, false);
    ASSERT_EQ(CopiesOf(f), 2);
    for (const auto& fm : *panel().list_FireModel_di) {
        if (fm == f.currFireModel) continue;
        EXPECT_EQ(fm->FGuaiWuObj->GName.str(), "召唤的狼座");
        EXPECT_EQ(fm->FGuaiWuObj->GType.str(), "队长") << "a marshal summons captains";
        EXPECT_EQ(fm->FGuaiWuObj->GLevel, 20);
        // A summon needs a live combatant object besides its record in the side list; this finds
        // it by Id.
        EXPECT_NE(panel().GetFireClassById(fm->Id.str()), nullptr);
    }
}

TEST_F(FireSpecialTest, ABadDistributionEndsTheSummoning) {
    auto& f = Add(Mon("召唤师", 1000), "敌");
    auto s = Special("召唤怪物");
    // The last part is no number here, and none of the three requested summons appears.
    s->SZhaoHuan_str = "狼_狼座_x";
    s->SMuBiaoCount_min = s->SMuBiaoCount_max = 3;
    f.ChuLiOneGOngJi(f.currFireModel, s, false);
    EXPECT_EQ(CopiesOf(f), 0);
}

TEST_F(FireSpecialTest, ASplitCopyKeepsHalfItsAttackWithoutTheSplitSkill) {
    auto g = Mon("史莱姆", 600);
    g->GGong_wuli = 40;
    g->GFang_wuli = 9;
    g->GSkillList_ZhuDong->push_back(Special("分裂"));
    auto& f = Add(g, "敌");
    f.currFireModel->FXue_curr = 300;
    f.ChuLiOneGOngJi(f.currFireModel, f.Monster().GSkillList_ZhuDong->at(0), false);
    ASSERT_EQ(panel().list_FireModel_di->size(), 2u);
    const auto& copy = panel().list_FireModel_di->at(1);
    EXPECT_EQ(copy->Id_from.str(), f.currFireModel->Id.str());
    EXPECT_EQ(copy->FGuaiWuObj->GGong_wuli, 20);
    // Half of 9 is 4.5 and becomes 4: a tie goes to the even number, as in the 2499.5 that becomes
    // 2500 in the fusion test.
    EXPECT_EQ(copy->FGuaiWuObj->GFang_wuli, 4);
    EXPECT_EQ(copy->FXue_curr, 300);
    EXPECT_TRUE(copy->FGuaiWuObj->GSkillList_ZhuDong->empty());
    // The split skill is taken from the copy's list only. If both shared one list, the caster
    // would lose the skill too.
    EXPECT_EQ(f.Monster().GSkillList_ZhuDong->size(), 1u);
}

TEST_F(FireSpecialTest, TheKeepRatioOfASplitIsCappedAtTwo) {
    auto g = Mon("史莱姆", 600);
    g->GGong_wuli = 40;
    g->GSkillList_BeiDong->push_back(Passive("提升分裂的属性保留&", 200));
    auto& f = Add(g, "敌");
    f.ChuLiOneGOngJi(f.currFireModel, Special("分裂"), false);
    // The 200 lifts the keep ratio from the usual half beyond the cap, so the copy gets 40 * 2 =
    // 80.
    EXPECT_EQ(panel().list_FireModel_di->at(1)->FGuaiWuObj->GGong_wuli, 80);
}

TEST_F(FireSpecialTest, TheFiguresSplitFusesUnderTheRunAbility) {
    panel().hasRongHeFenShen = true;
    // One point of GGong_wuli decides: at 4999 the copy is absorbed, at 5000 it stays as a
    // combatant of its own.
    for (const int wuli : {4999, 5000}) {
        auto g = Mon("莱索恩", 1000);
        g->GGong_wuli = wuli;
        g->GGong_ziran = 5000;
        auto& f = Add(g, "我");
        // Counted after Add, so that the new figure is not mistaken for a copy; the second pass
        // also still has the first figure on this side.
        const auto before = panel().list_FireModel_wo->size();
        f.ChuLiOneGOngJi(f.currFireModel, Special("分裂"), false);
        if (wuli == 4999) {
            EXPECT_EQ(panel().list_FireModel_wo->size(), before);
            EXPECT_EQ(f.Monster().GGong_wuli, 4999 + 500);  // 20 % of the half-strength copy's 2500 (2499.5 -> 2500)
            // The fusion adds 200 to the maximum and to the current HP, so a figure at full HP
            // stays at full HP.
            EXPECT_EQ(f.Monster().GXue_max, 1200);
            EXPECT_EQ(f.currFireModel->FXue_curr, 1200);
        } else {
            EXPECT_EQ(panel().list_FireModel_wo->size(), before + 1);
        }
    }
}

TEST_F(FireSpecialTest, AMirrorImageHasFullHpNoSkillsAndOnlyArcaneAttack) {
    auto g = Mon("法师", 800);
    g->GGong_wuli = 10;
    g->GGong_huo = 30;
    g->GGong_ao = 50;
    g->GSkillList_ZhuDong->push_back(Special("镜像"));
    auto& f = Add(g, "敌");
    f.currFireModel->FXue_curr = 100;
    f.ChuLiOneGOngJi(f.currFireModel, f.Monster().GSkillList_ZhuDong->at(0), false);
    const auto& img = panel().list_FireModel_di->at(1);
    // The image starts from the maximum of 800 and not from the caster's current 100.
    EXPECT_EQ(img->FXue_curr, 800);
    EXPECT_EQ(img->FGuaiWuObj->GGong_wuli + img->FGuaiWuObj->GGong_huo, 0);
    EXPECT_EQ(img->FGuaiWuObj->GGong_ao, 50);
    EXPECT_TRUE(img->FGuaiWuObj->GSkillList_ZhuDong->empty());
}

TEST_F(FireSpecialTest, ChaosRainPermutesTheAttacks) {
    auto& f = Add(Mon("法师", 800), "我");
    auto t = Mon("目标", 800);
    t->GGong_wuli = 100;
    auto& target = Add(t, "敌");
    auto rain = Special("混乱之雨");
    rain->SDuiXiang = "敌方";
    // Taking index 3 first leaves the 100 at the front of the remaining values, which is why index
    // 0 then hands it to huo.
    Roll({3, 0, 0, 0, 0, 0});  // a value of 0 rolls nothing: wuli takes index 3 (0), huo index 0 (100)
    f.ChuLiOneGOngJi(target.currFireModel, rain, false);
    const GuaiWu& m = target.Monster();
    EXPECT_EQ(m.GGong_wuli, 0);
    EXPECT_EQ(m.GGong_huo, 100);
    // A permutation moves values without changing their sum, so the total stays 100.
    EXPECT_EQ(m.GGong_wuli + m.GGong_huo + m.GGong_bing + m.GGong_ziran + m.GGong_an + m.GGong_ao + m.GGong_shensheng, 100);
    // The record from before the change keeps the original attack.
    EXPECT_EQ(target.currFireModel->FGuaiWuObj_old->GGong_wuli, 100);
}

}  // namespace
