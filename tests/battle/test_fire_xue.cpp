// HP changes: heals, the damage steps with shields, immunities and reductions, and death.
#include <functional>

#include "battle_test_support.h"

namespace {

using battletest::Mon;
using battletest::Passive;
using battletest::State;

// Sends HP and stamina changes through DoAddXue and DoAddQiLi and checks the amount that arrives,
// the text shown and the follow-up effects. A hit passes immunities, shields and reductions before
// it lowers the HP; at 0 the combatant falls, which starts the end-of-fight check and effects such
// as the living bomb. DoAddXue takes amount, label, display mode, a flag for the larger font,
// school and the attacker's monster Id, and returns true just for the blow that kills. These
// effects happen within the call, so most tests need no engine time.
class FireXueTest : public battletest::BattleTest {};

struct XueCase {
    const char* what;
    // May be empty for a case without preparation; the loop tests it before the call.
    std::function<void(one_fire_prefab&)> setUp;
    int startHp;
    int addVal;
    const char* school;
    int hpAfter;
    const char* shown;  // the newest floating text, "" for none expected
};

// Some results depend on edges. A heal of 5 halved is 2.5 and becomes 2. The heal from 990 shows
// its full +50 though only 10 fit. A hit of 400 on a maximum of 1000 is exactly 40 % and is
// halved, while 399 is not. The low-HP reduction applies at exactly its threshold of 300 and turns
// 55 into 50.
TEST_F(FireXueTest, DamageAndHealingSteps) {
    const std::vector<XueCase> cases = {
        {"heal under 抗拒 is halved", [](one_fire_prefab& f) { f.DoAddOneState(State("抗拒", "抗拒", 0, 5), nullptr); },
         500, 5, "", 502, "<color=#006000><size=45>+2</size></color>"},
        {"heal stops at the maximum", nullptr, 990, 50, "", 1000, "<color=#006000><size=45>+50</size></color>"},
        {"紧急避险 halves a hit of 40 %", [](one_fire_prefab& f) { f.hasJinJiBiXian = true; }, 1000, -400, "物理", 800,
         "<color=red><size=45>-200</size></color>"},
        {"紧急避险 leaves a smaller hit", [](one_fire_prefab& f) { f.hasJinJiBiXian = true; }, 1000, -399, "物理", 601,
         "<color=red><size=45>-399</size></color>"},
        {"a holy shield absorbs and keeps the rest",
         [](one_fire_prefab& f) { f.DoAddOneState(State("神圣护盾", "神圣护盾", 100, 10), nullptr); }, 1000, -80, "物理",
         1000, "<color=blue><size=45>吸收</size></color>"},
        {"a shield that exactly breaks lets 0 through",
         [](one_fire_prefab& f) { f.DoAddOneState(State("神圣护盾", "神圣护盾", 100, 10), nullptr); }, 1000, -100, "物理",
         1000, "<color=red><size=45>0</size></color>"},
        {"the rest of a broken holy shield meets the ice shield",
         [](one_fire_prefab& f) {
             // The ice shield is put on first, yet the holy shield absorbs first. Of 130 it takes
             // 100 and breaks; the remaining 30 fit into the ice shield's 50, so no HP is lost.
             f.DoAddOneState(State("冰盾", "冰盾", 50, 10), nullptr);
             f.DoAddOneState(State("神圣护盾", "神圣护盾", 100, 10), nullptr);
         },
         1000, -130, "物理", 1000, "<color=blue><size=45>吸收</size></color>"},
        {"电磁对冲 spends its store first",
         [](one_fire_prefab& f) {
             f.hasDianCiDuiChong = true;
             // The store of 60 is used up before the HP: 100 - 60 leaves 40.
             f.shangHaiMoNengRongQi = 60;
         },
         1000, -100, "物理", 960, "<color=red><size=45>-40</size></color>"},
        {"无敌 stops every hit", [](one_fire_prefab& f) { f.DoAddOneState(State("无敌", "无敌", 0, 5), nullptr); }, 1000,
         -100, "神圣", 1000, "<color=blue><size=45>免疫</size></color>"},
        {"a school immunity stops its school", [](one_fire_prefab& f) { f.hasMianYiWuShang = true; }, 1000, -100, "物理",
         1000, "<color=blue><size=45>免疫物伤</size></color>"},
        {"holy damage passes every immunity", [](one_fire_prefab& f) { f.hasMianYiWuShang = f.hasMianYiHuoShang = true; },
         1000, -100, "神圣", 900, "<color=red><size=45>-100</size></color>"},
        {"the low-HP reduction", [](one_fire_prefab& f) { f.currFireModel->FXueLiangDiYuValue_ShangHaiJianMian = 300; },
         300, -55, "物理", 250, "<color=red><size=45>-50</size></color>"},
    };
    for (const XueCase& c : cases) {
        // Every case gets a fresh combatant, so no shield, flag or text carries over from the case
        // before.
        auto& f = Add(Mon("目标", 1000), "敌");
        f.currFireModel->FXue_curr = c.startHp;
        if (c.setUp) c.setUp(f);
        // None of the cases kills, so the call has to return false throughout.
        EXPECT_FALSE(f.DoAddXue(c.addVal, "", 1, false, c.school, "")) << c.what;
        EXPECT_EQ(f.currFireModel->FXue_curr, c.hpAfter) << c.what;
        EXPECT_EQ(LastText(f), c.shown) << c.what;
    }
}

TEST_F(FireXueTest, ShieldsLoseWhatTheyAbsorbAndBreak) {
    auto& f = Add(Mon("目标", 1000), "敌");
    f.DoAddOneState(State("冰盾", "冰盾", 50, 10), nullptr);
    f.DoAddOneState(State("神圣护盾", "神圣护盾", 100, 10), nullptr);
    f.DoAddXue(-130, "", 1, false, "火", "");
    EXPECT_EQ(f.GetStateByStateType("神圣护盾"), nullptr);
    ASSERT_NE(f.GetStateByStateType("冰盾"), nullptr);
    // The ice shield had 50 and absorbed the 30 that the holy shield let through.
    EXPECT_EQ(f.GetStateByStateType("冰盾")->StateVal, 20.0f);
    EXPECT_EQ(f.dic_hudun.count("神圣护盾"), 0u) << "the broken shield's badge is closed";
    // A badge stays as long as its shield does, so the weakened one keeps its entry.
    EXPECT_EQ(f.dic_hudun.count("冰盾"), 1u);
}

TEST_F(FireXueTest, PhaseShiftHalvesTheLeadingSchoolAfterItsFirstHit) {
    auto& f = Add(Mon("目标", 1000), "敌");
    f.hasXiangWeiZhuangHuan = true;
    f.DoAddXue(-100, "", 1, false, "火", "");
    // Nothing has been recorded before the first hit, so no school leads and the full 100 goes
    // through.
    EXPECT_EQ(f.currFireModel->FXue_curr, 900);
    f.DoAddXue(-100, "", 1, false, "火", "");
    EXPECT_EQ(f.currFireModel->FXue_curr, 850);
    EXPECT_EQ(LastText(f), "<color=red><size=45>-100</size></color>") << "the number shown is before the halving";
    f.DoAddXue(-100, "", 1, false, "冰", "");
    // Fire leads by the damage taken so far, so ice still does its full 100.
    EXPECT_EQ(f.currFireModel->FXue_curr, 750);
}

TEST_F(FireXueTest, ALabelIsAppendedAndSilentShowsNothing) {
    auto& f = Add(Mon("目标", 1000), "敌");
    f.DoAddXue(-10, "流血", 1, true, "", "");
    EXPECT_EQ(LastText(f), "<color=red><size=55>-10</size></color> <color=blue><size=45>[流血]</size></color>");
    const auto before = Texts(f).size();
    // Display mode 2 suppresses the text but not the damage, hence 980 after two hits of 10.
    f.DoAddXue(-10, "", 2, false, "", "");
    EXPECT_EQ(Texts(f).size(), before);
    EXPECT_EQ(f.currFireModel->FXue_curr, 980);
}

TEST_F(FireXueTest, AKillingBlowKillsOnceAndWritesTheTrialRecord) {
    auto follower = New<User::UGuaiWuModel>();
    follower->GuaiWuObj = Mon("随从", 100, 60);
    follower->GShiLiangList = NewList<Ref<User::GShiLiangModel>>();
    auto boss = New<User::GShiLiangModel>();
    // The trial entry is found by the name of the fallen boss, which therefore has to equal the
    // monster's name.
    boss->BossName = "大王";
    follower->GShiLiangList->push_back(boss);
    CunDangManager::currUserGuaiWuList = NewList<Ref<User::UGuaiWuModel>>({follower});
    auto g = Mon("大王", 1000);
    g->GType = "首领";
    auto& f = Add(g, "敌");
    // The last argument names the attacker's monster; it leads to the follower whose trial is
    // marked as done. The excess of the 5000 is dropped and the HP stops at 0.
    EXPECT_TRUE(f.DoAddXue(-5000, "", 0, false, "物理", follower->GuaiWuObj->Id));
    EXPECT_EQ(f.currFireModel->FXue_curr, 0);
    EXPECT_TRUE(f.isSiWang);
    EXPECT_TRUE(boss->IsDone);
    EXPECT_EQ(panel().countZhanDouJieSuanCheck, 1);
    EXPECT_FALSE(f.DoAddXue(-5, "", 0, false, "物理", "")) << "a fallen combatant is not hit again";
    EXPECT_EQ(panel().countZhanDouJieSuanCheck, 1) << "and dies only once";
    // The list is static and would otherwise still be there for later tests.
    CunDangManager::currUserGuaiWuList = nullptr;
}

TEST_F(FireXueTest, StaminaThresholdRaisesGainsAndPaymentsAndClamps) {
    auto& f = Add(Mon("目标", 1000), "敌");
    f.currFireModel->FQiLi_curr = 50;
    // The current HP equals this threshold, which is enough to make the bonus apply.
    f.currFireModel->FXueLiangDiYuValue_QiLiAdd = 500;
    f.currFireModel->FXue_curr = 500;
    f.DoAddQiLi(-20);
    // The bonus is a fifth in both directions: paying 20 costs 24, so 50 becomes 26, and a gain of
    // 5 then brings 6.
    EXPECT_EQ(f.currFireModel->FQiLi_curr, 26);
    f.DoAddQiLi(5);
    EXPECT_EQ(f.currFireModel->FQiLi_curr, 32);
    f.DoAddQiLi(500);
    // Stamina is held between 0 and 100, whatever the size of the change.
    EXPECT_EQ(f.currFireModel->FQiLi_curr, 100);
    f.DoAddQiLi(-500);
    EXPECT_EQ(f.currFireModel->FQiLi_curr, 0);
}

TEST_F(FireXueTest, DamageStatisticsGoToTheSummoner) {
    auto& hero = Add(Mon("莱索恩", 1000), "我");
    auto summon = FireModelManager::GetFireModelByGuaiWuObj(Mon("召唤的狼", 100), "我", nullptr);
    // Set before the combatant joins the panel; this link is what sends the summon's damage to the
    // hero's entry.
    summon->Id_from = hero.currFireModel->Id;
    auto& s = panel().AddOneFireModel(summon);
    s.AddShangHaiTongJi("撕咬", 5);
    EXPECT_TRUE(!run->CurrShangHaiTongJiModelList || run->CurrShangHaiTongJiModelList->empty())
        << "a player's summon whose summoner has no entry records nothing";
    hero.AddShangHaiTongJi("重击", 10);
    s.AddShangHaiTongJi("撕咬", 5);
    s.AddShangHaiTongJi("撕咬", 7);
    ASSERT_EQ(run->CurrShangHaiTongJiModelList->size(), 1u);
    const auto& e = *run->CurrShangHaiTongJiModelList->at(0);
    EXPECT_EQ(e.FName.str(), "莱索恩");
    EXPECT_EQ(*e.CurrShangHaiTongJiDicList->find("重击"), 10);
    // 5 + 7 = 12: the first 5, reported before the hero had an entry, is lost. The summon's skill
    // keeps its own key beside the hero's.
    EXPECT_EQ(*e.CurrShangHaiTongJiDicList->find("撕咬"), 12);
}

}  // namespace

namespace {

TEST_F(FireXueTest, ALivingBombHurtsTheLivingOpponentsByTheirFireResistance) {
    for (const bool fireProof : {false, true}) {
        auto g = Mon("炸弹", 1000);
        g->GSkillList_BeiDong->push_back(Passive("活体炸弹", 0));
        auto& bomb = Add(g, "敌");
        bomb.hasMianYiHuoShang = fireProof;
        auto& a = Add(Mon("甲", 1000), "我");
        auto& b = Add(Mon("乙", 1000), "我");
        // Written to the working copy, because the explosion reads the combatant's own fire
        // resistance. With 100 it halves the damage from 150 to 75.
        b.Monster().GFang_huo = 100;
        bomb.DoAddXue(-5000, "", 0, false, "物理", "");
        EXPECT_EQ(a.currFireModel->FXue_curr, fireProof ? 1000 : 850) << fireProof;
        EXPECT_EQ(b.currFireModel->FXue_curr, fireProof ? 1000 : 925) << fireProof;
        if (fireProof) {
            EXPECT_EQ(LastText(a), "<color=blue><size=45>免疫火伤</size></color>");
        }
        RunSeconds(1.1);
        // Both opponents are felled without a text, so the next pass starts with no living
        // opponent left over from this one.
        a.DoAddXue(-5000, "", 2, false, "", "");
        b.DoAddXue(-5000, "", 2, false, "", "");
        RunSeconds(1.1);
    }
}

TEST_F(FireXueTest, AFishManProtectorTakesHalfOfTheHit) {
    auto m = Mon("鱼人战士", 1000);
    // Protection depends on this sort, so it is set before Add makes the combatant.
    m->GSort = "鱼人";
    auto& fish = Add(m, "敌");
    auto& guard = Add(Mon("护卫", 1000), "敌");
    guard.hasYuRenBiYou = true;
    fish.DoAddXue(-100, "", 1, false, "物理", "");
    EXPECT_EQ(fish.currFireModel->FXue_curr, 950);
    // The hit of 100 is split 50 to 50, not doubled: together the two lose what the fish-man alone
    // would have lost.
    EXPECT_EQ(guard.currFireModel->FXue_curr, 950) << "the guard takes the half the fish-man is spared";
}

TEST_F(FireXueTest, PoisonIsReflectedOntoASourceWithoutTheVenomousBody) {
    auto& src = Add(Mon("毒师", 1000), "我");
    auto& f = Add(Mon("毒体", 1000), "敌");
    f.hasJuDuZhiTi = true;
    auto poison = State("中毒", "失血", 3, 4);
    f.DoAddOneState(poison, &src);
    ASSERT_EQ(src.currFireModel->StateList->size(), 1u);
    ASSERT_EQ(f.currFireModel->StateList->size(), 1u);
    // Because the record is shared, a change to its seconds or value through one holder shows at
    // the other.
    EXPECT_EQ(src.currFireModel->StateList->at(0), f.currFireModel->StateList->at(0)) << "one record, two holders";
}

}  // namespace

namespace {

TEST_F(FireXueTest, FloatingTextsDoNotPileUp) {
    auto& f = Add(Mon("目标", 100000), "敌");
    // The 20 hits add up to 210, so the combatant stays alive. No engine time passes between them,
    // so the older texts are removed by the new ones and not by rising away.
    for (int i = 1; i <= 20; ++i) f.DoAddXue(-i, "", 1, false, "", "");
    EXPECT_EQ(Texts(f).size(), 8u);
    // The limit of eight drops old texts; the newest one has to survive.
    EXPECT_EQ(LastText(f), "<color=red><size=45>-20</size></color>");
}

}  // namespace
