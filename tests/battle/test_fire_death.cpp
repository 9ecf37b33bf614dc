// Death: the records a defeated enemy writes into the run and the fight outcome, the fallen
// follower, the run abilities fed by a death, and the removal one second later.
#include "battle_test_support.h"

namespace {

using battletest::Mon;

class FireDeathTest : public battletest::BattleTest {};

// Builds one kill counter of the run. Count keeps its starting 0, so the tests read the number of
// kills straight from it.
Ref<FireModel::WorkJiShaModel> Counter(const char* type, const char* name) {
    auto w = New<FireModel::WorkJiShaModel>();
    w->Type = type;
    w->Name = name;
    return w;
}

TEST_F(FireDeathTest, AnExplorationKillIsTalliedCountedAndLogged) {
    // The three counters separate the ways of matching: by name, by the family 异族, which also
    // takes kills of 其它, and by 其它 itself, which must stay at 0.
    run->CurrWorkJiShaList = NewList<Ref<FireModel::WorkJiShaModel>>(
        {Counter("怪物名称", "怪人"), Counter("怪物类别", "异族"), Counter("怪物类别", "其它")});
    for (int i = 0; i < 2; ++i) {
        auto g = Mon("怪人", 100, 40);  // above the player's level 30: never tamable
        g->GSort = "其它";
        Add(g, "敌").DoAddXue(-1000, "", 2, false, "", "");
    }
    auto other = Mon("怪人", 100, 41);
    other->GSort = "其它";
    Add(other, "敌").DoAddXue(-1000, "", 2, false, "", "");

    ASSERT_TRUE(jieSuan->GuaiWuList);
    // Entries merge on name and level together: two kills at level 40 make one entry with a count
    // of 2, and the kill at 41 makes its own. The tally by name ignores the level and reaches 3.
    ASSERT_EQ(jieSuan->GuaiWuList->size(), 2u) << "a different level is a second entry";
    EXPECT_EQ(jieSuan->GuaiWuList->at(0)->Count, 2);
    EXPECT_EQ(jieSuan->GuaiWuList->at(1)->GuaiWuLevel, 41);
    EXPECT_EQ(*run->CurrJiShaDicList->find("怪人"), 3);
    EXPECT_EQ(run->CurrWorkJiShaList->at(0)->Count, 3);
    EXPECT_EQ(run->CurrWorkJiShaList->at(1)->Count, 3) << "family 其它 counts as 异族";
    EXPECT_EQ(run->CurrWorkJiShaList->at(2)->Count, 0);
    // The run may not have created these lists yet, so null counts as empty here and in the checks
    // like it.
    EXPECT_TRUE(!run->CurrJingHunDicList || run->CurrJingHunDicList->empty()) << "no essence for 其它";
    EXPECT_TRUE(!run->CurrKeShouFuGuaiWuList || run->CurrKeShouFuGuaiWuList->empty());
    EXPECT_EQ(panel().list_Message->at(0).str(), "<color=#003E3E>怪人</color> <color=red>败退了</color>");
    EXPECT_EQ(panel().countZhanDouJieSuanCheck, 3);
}

TEST_F(FireDeathTest, ATrainingBossBecomesTamableWithoutLoot) {
    panel().isLiLian = true;
    auto boss = Mon("大王", 100, 50);
    // GetJingHunCountByRoll gives a 首领 2 even for a roll of 1, so the empty essence list below
    // comes from the training and not from a low roll.
    boss->GType = "首领";
    boss->GSort = "野兽";
    auto& f = Add(boss, "敌");
    auto summoned = FireModelManager::GetFireModelByGuaiWuObj(Mon("霍格", 100), "敌", nullptr);
    // Id_from ties the summon to the boss, and this link is what sets it apart from an enemy of
    // the fight's own.
    summoned->Id_from = f.currFireModel->Id;
    auto& s = panel().AddOneFireModel(summoned);
    f.DoAddXue(-1000, "", 2, false, "", "");
    s.DoAddXue(-1000, "", 2, false, "", "");
    ASSERT_TRUE(run->CurrKeShouFuGuaiWuList);
    ASSERT_EQ(run->CurrKeShouFuGuaiWuList->size(), 1u) << "a summon is never tamable in a training";
    EXPECT_EQ(run->CurrKeShouFuGuaiWuList->at(0), f.currFireModel->FGuaiWuObj);
    EXPECT_EQ(jieSuan->MsgJieSuan_temp.str(), "\n可收服 <color=#6C3365>大王</color>");
    EXPECT_TRUE(!run->CurrGoodsList || run->CurrGoodsList->empty());
    EXPECT_TRUE(!run->CurrBuJianList || run->CurrBuJianList->empty());
    EXPECT_TRUE(!run->CurrJingHunDicList || run->CurrJingHunDicList->empty());
    EXPECT_EQ(*run->CurrJiShaDicList->find("大王"), 1);
}

// An exploration kill can be tamed only when the monster is at most the player's level (30
// here), its family's resonance is full and the roll comes up; every roll here comes up.
TEST_F(FireDeathTest, AnExplorationKillIsTamableUpToThePlayersLevel) {
    // A resonance of 100 out of 100 for the wolves' family meets that condition, which leaves the
    // level as the only thing that differs between the cases.
    auto resonance = New<User::UGongMing>();
    resonance->GuaiWuSort = "野兽";
    resonance->GJinDu_curr = resonance->GJinDu_max = 100;
    CunDangManager::currUserObj->UGongMingList = NewList<Ref<User::UGongMing>>({resonance});
    const struct {
        int level;
        bool tamable;
    } cases[] = {{1, true}, {29, true}, {30, true}, {31, false}, {60, false}};
    for (const auto& c : cases) {
        // Cleared for each case, so a size of 1 can only come from this kill.
        run->CurrKeShouFuGuaiWuList = nullptr;
        // Far more rolls than one death needs, all 100, so the taming roll succeeds wherever it
        // falls in the order of draws.
        Roll(std::vector<double>(64, 100.0));
        auto wolf = Mon("狼", 100, c.level);
        wolf->GSort = "野兽";
        auto& f = Add(wolf, "敌");
        f.DoAddXue(-1000, "", 2, false, "", "");
        // Compares object identity: the listed monster must be the very one that fell, not another
        // of the same name.
        const bool listed = run->CurrKeShouFuGuaiWuList && run->CurrKeShouFuGuaiWuList->size() == 1 &&
                            run->CurrKeShouFuGuaiWuList->front() == f.currFireModel->FGuaiWuObj;
        EXPECT_EQ(listed, c.tamable) << "a level-" << c.level << " monster";
    }
}

TEST_F(FireDeathTest, EssenceByTierAndRoll) {
    struct Case {
        const char* type;
        int roll;
        int n;
    };
    // 普通 is checked on both sides of its step from 0 to 1, at 42 and 43. The other tiers are
    // sampled at one or two rolls, and 其它 gives nothing even at 100.
    const Case cases[] = {{"普通", 42, 0}, {"普通", 43, 1},  {"银英", 39, 1}, {"银英", 90, 3}, {"精英", 70, 3},
                          {"队长", 69, 2}, {"首领", 1, 2},   {"元帅", 100, 6}, {"其它", 100, 0}};
    for (const Case& c : cases) EXPECT_EQ(one_fire_prefab::GetJingHunCountByRoll(c.type, c.roll), c.n) << c.type << c.roll;
}

TEST_F(FireDeathTest, AFallenFollowerLeavesThePartyUnlessTheRunKeepsIt) {
    for (const bool keep : {false, true}) {
        panel().hasBuSiMengYou = keep;
        auto follower = Mon("狼", 100);
        // The party holds the same monster that goes into the fight, so the death can find it
        // there. A new list in each pass undoes the removal of the pass before.
        run->CurrChengYuanList = NewList<Ref<GuaiWu>>({follower});
        Add(follower, "我").DoAddXue(-1000, "", 2, false, "", "");
        EXPECT_EQ(run->CurrChengYuanList->size(), keep ? 1u : 0u) << keep;
    }
}

TEST_F(FireDeathTest, DeathsOfThePlayersSideFeedTheRunAbilities) {
    panel().hasKuangReXianJi = true;
    panel().hasWangZheChuanCheng = true;
    auto& hero = Add(Mon("莱索恩", 1000), "我");
    run->CurrFireModelObj = hero.currFireModel;
    auto summon = FireModelManager::GetFireModelByGuaiWuObj(Mon("召唤的狼", 100), "我", nullptr);
    // Marks the wolf as the hero's summon, which makes its death one of the player's side without
    // being a party member's.
    summon->Id_from = hero.currFireModel->Id;
    // A tenth of 25 is 2.5. This tie shows the rounding: halves going up would give 3 instead of
    // the 2 expected below.
    summon->FGuaiWuObj->GGong_wuli = 25;
    panel().AddOneFireModel(summon).DoAddXue(-1000, "", 2, false, "", "");
    EXPECT_EQ(hero.Monster().GGong_wuli, 20);
    EXPECT_EQ(hero.Monster().GFang_ao, 20);
    EXPECT_EQ(hero.Monster().GGong_shensheng, 0);
    EXPECT_EQ(run->CurrWangZheChuanCheng, 2) << "2.5 rounds to 2";
}

TEST_F(FireDeathTest, TheDeadLeaveTheFieldOneSecondLater) {
    auto& f = Add(Mon("狼", 100), "敌");
    // Copied before the death, because the card has left the field by the time the id is looked up
    // again.
    const std::string id = f.currFireModel->Id;
    f.DoAddXue(-1000, "", 2, false, "", "");
    EXPECT_TRUE(f.tran_showSiWang->activeSelf());
    // The two runs end at 0.9 s and 1.1 s, on either side of the removal. isFire is not set in
    // this test, so the removal does not wait for a running fight.
    RunSeconds(0.9);
    EXPECT_EQ(panel().list_FireModel_di->size(), 1u);
    EXPECT_NE(panel().GetFireClassById(id), nullptr);
    RunSeconds(0.2);
    EXPECT_TRUE(panel().list_FireModel_di->empty());
    EXPECT_EQ(panel().GetFireClassById(id), nullptr);
    EXPECT_EQ(PoolMgr::GetInstrance().poolDic[Panel_fire::kFirePrefab].size(), 1u);
    const int checks = panel().countZhanDouJieSuanCheck;
    // The card now lies in the pool rather than being destroyed, so f can still be called. The
    // unchanged count shows that the second death returns before the end-of-fight check.
    f.DoSiWang();
    EXPECT_EQ(panel().countZhanDouJieSuanCheck, checks) << "a second death does nothing";
}

}  // namespace

namespace {

TEST_F(FireDeathTest, ACardFromThePoolStartsClean) {
    auto& f = Add(Mon("狼", 100), "敌");
    // Leaves traces in three fields before the card returns to the pool. A field added to the card
    // that lasts through a fight needs the same reset on reuse, or the next combatant inherits its
    // value.
    f.bizhanValue = 5;
    f.count_zhuilie = 3;
    f.shangHaiMoNengRongQi = 40;
    f.DoAddXue(-1000, "", 2, false, "", "");
    RunSeconds(1.1);
    auto& again = Add(Mon("熊", 100), "敌");
    ASSERT_EQ(&again, &f) << "the pooled card is reused";
    EXPECT_EQ(again.bizhanValue, 80);
    EXPECT_EQ(again.count_zhuilie, 0);
    EXPECT_EQ(again.shangHaiMoNengRongQi, 0);
    EXPECT_FALSE(again.isSiWang);
    EXPECT_FALSE(again.tran_showSiWang->activeSelf());
}

}  // namespace
