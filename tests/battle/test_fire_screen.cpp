// The battle screen: building both sides from the run record, the ability flags, the
// training strength, the beast-friend bonus, the binding force and the end of the fight.
#include "battle_test_support.h"

#include "content/BaseManager.h"
#include "content/GuaiWuManager.h"

namespace {

using battletest::Group;
using battletest::Mon;

// Builds the panel from a small run record and decides fights by setting health instead of playing
// them. SetUp supplies a player's figure at 300 of 500 health, no followers and a stage of two
// waves with one enemy each. A test changes the run first, then calls Build, then records kills
// and empties a side, and last calls CheckAndOpenZhanDouJieSuanForm, which writes the outcome into
// jieSuan and the rewards into run. Changes to the run's line-up made after Build do not reach the
// fight, because it works on copies.
class FireScreenTest : public battletest::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        BaseManager::LoadBaseMessage();
        auto me = Mon("主角", 500, 30);
        run->CurrFireModelObj = FireModelManager::GetFireModelByGuaiWuObj(me, "我", nullptr);
        run->CurrFireModelObj->FXue_curr = 300;
        run->CurrChengYuanList = NewList<Ref<GuaiWu>>();
        stage = New<GuanQiaModel>();
        stage->GuanQiaName = "荒野";
        stage->GuanQiaLevel = 10;
        stage->GuanQiaNanDu = 2;
        stage->GuanQiaRecordList = NewList<Ref<GuanQiaModel::GuanQiaRecordModel>>();
        // Two waves, so that wave 0 has a successor and wave 1 is the last, which the training
        // test needs.
        for (int i = 0; i < 2; ++i) {
            auto w = New<GuanQiaModel::GuanQiaRecordModel>();
            w->RLevel = 20;
            w->RGuaiWuFenBuList = NewList<Ref<GuanQiaModel::GuaiWuFenBuModel>>({Group(5, 1)});
            stage->GuanQiaRecordList->push_back(w);
        }
        run->CurrGuanQiaObj = stage;
    }
    // The flags are read first because building the sides depends on them, as with the
    // beast-friend bonus. The ASSERT ends only this helper, not the calling test.
    void Build() {
        panel().LoadChuShiMessage();
        ASSERT_TRUE(panel().LoadFireModelListFromCunDang());
    }
    // Only sets health to 0: the combatants stay in the list, and nothing is decided until the
    // outcome check is called.
    void KillSide(const List<Ref<FireModel>>& side) {
        for (auto& f : *side) f->FXue_curr = 0;
    }
    // Adds one entry to the tally of the fallen, creating the list at the first call. An entry
    // stands for Count monsters of the same kind, type, size and level.
    Ref<FireModel::FireJieSuanGuaiWuModel> Kill(int level, int count) {
        auto k = New<FireModel::FireJieSuanGuaiWuModel>();
        k->GuaiWuName_base = "兵";
        k->GuaiWuType = "普通";
        k->GuaiWuTiXing = "中";
        k->GuaiWuLevel = level;
        k->Count = count;
        if (!jieSuan->GuaiWuList) jieSuan->GuaiWuList = NewList<Ref<FireModel::FireJieSuanGuaiWuModel>>();
        jieSuan->GuaiWuList->push_back(k);
        return k;
    }
    Ref<GuanQiaModel> stage;
};

TEST_F(FireScreenTest, BuildsBothSidesFromCopiesOfTheRunRecord) {
    run->CurrChengYuanList->push_back(Mon("随从", 200, 20));
    // A group level of 0 asks for a drawn level, here 9 to 11 around the stage's level of 10,
    // while the group from SetUp keeps its fixed 5. The draw is made once, so all three members
    // share it.
    stage->GuanQiaRecordList->at(0)->RGuaiWuFenBuList->push_back(Group(0, 3));
    Roll({0.99});
    Build();
    auto& p = panel();
    ASSERT_EQ(p.list_FireModel_wo->size(), 2u);
    ASSERT_EQ(p.list_FireModel_di->size(), 4u);
    EXPECT_NE(p.currFireModel_zhujiao, run->CurrFireModelObj) << "the fight works on a copy";
    EXPECT_NE(p.currFireModel_zhujiao->FGuaiWuObj, run->CurrFireModelObj->FGuaiWuObj);
    EXPECT_EQ(p.currFireModel_zhujiao->Id.str(), run->CurrFireModelObj->Id.str());
    EXPECT_EQ(p.list_FireModel_di->at(0)->FGuaiWuObj->GLevel, 5);
    const int drawn = p.list_FireModel_di->at(1)->FGuaiWuObj->GLevel;
    EXPECT_GE(drawn, 9);
    EXPECT_LE(drawn, 11);
    for (int i = 2; i < 4; ++i) EXPECT_EQ(p.list_FireModel_di->at(i)->FGuaiWuObj->GLevel, drawn) << "one draw per group";
    // Two on the left and four on the right, each registered under its own id.
    EXPECT_EQ(p.dic_FireModelClass.size(), 6u);
    EXPECT_EQ(p.tran_FireModelContent_left->ChildCount(), 2);
    EXPECT_EQ(p.tran_FireModelContent_right->ChildCount(), 4);
    ASSERT_EQ(p.list_Message->size(), 1u);
    EXPECT_EQ(p.list_Message->at(0).str(), "<color=#FF2D2D>战斗开始了</color>");
    p.currFireModel_zhujiao->FXue_curr = 1;
    EXPECT_EQ(run->CurrFireModelObj->FXue_curr, 300) << "the run record is untouched while fighting";
}

TEST_F(FireScreenTest, AbilityFlagsComeFromTheRunsAbilityList) {
    run->CurrNengLiNameList = NewList<Str>({Str("光环强化"), Str("野兽之友"), Str("反伤大师")});
    stage->GuanQiaName = "历练";
    panel().LoadChuShiMessage();
    EXPECT_TRUE(panel().hasGuanHuanQiangHua);
    EXPECT_TRUE(panel().hasYeShouZhiYou);
    EXPECT_TRUE(panel().hasFanShangDaShi);
    EXPECT_FALSE(panel().hasYuLuJunZhan);
    EXPECT_FALSE(panel().hasBuSiMengYou);
    // The training flag comes from the stage's name, not from the ability list.
    EXPECT_TRUE(panel().isLiLian);
}

TEST_F(FireScreenTest, TrainingStrengthensEnemiesByDifficulty) {
    BaseManager::LoadBaseMessage();
    // Builds the same monster as the wave's group with a factor of 1, so the expected values
    // follow the base tables instead of fixed numbers.
    const auto plain = FireModelManager::GetFireModelByGuaiWuMsg("通用战士|人类|中", "兵", "普通", 5, "敌", nullptr, nullptr,
                                                                 1.0f, nullptr);
    const int baseHp = plain->FGuaiWuObj->GXue_max;
    stage->GuanQiaName = "历练";
    for (const auto& [nanDu, factor] : {std::pair{1, 0.6f}, {2, 1.0f}, {3, 1.4f}}) {
        stage->GuanQiaNanDu = nanDu;
        // Building again has to replace the lists; if they only grew, the first enemy would still
        // carry the previous difficulty's health.
        Build();
        const auto& e = panel().list_FireModel_di->at(0);
        const int want = MyTool::RoundToInt(factor * static_cast<float>(baseHp));
        EXPECT_EQ(e->FGuaiWuObj->GXue_max, want) << nanDu;
        // The reference record is strengthened as well, so the enemy counts as being at its normal
        // maximum.
        EXPECT_EQ(e->FGuaiWuObj_old->GXue_max, want) << nanDu;
        EXPECT_EQ(e->FXue_curr, want) << nanDu;
    }
}

TEST_F(FireScreenTest, BeastFriendRaisesOnlyBeastsToFullHealth) {
    run->CurrNengLiNameList = NewList<Str>({Str("野兽之友")});
    auto wolf = Mon("狼", 200, 20);
    wolf->GSort = "野兽";
    run->CurrChengYuanList->push_back(wolf);
    run->CurrChengYuanList->push_back(Mon("人", 200, 20));
    Build();
    const auto& wo = *panel().list_FireModel_wo;
    // Index 0 is the player's figure, the followers come after it in the run's order: the wolf
    // gets 200 + 500 / 5 = 300, the human keeps 200.
    EXPECT_EQ(wo.at(1)->FGuaiWuObj->GXue_max, 200 + 100) << "a fifth of the player's 500";
    EXPECT_EQ(wo.at(1)->FXue_curr, 300);
    // The health gain is worked out anew from the raised maximum, not carried over from the old
    // one.
    EXPECT_EQ(wo.at(1)->FGuaiWuObj->GXue_add, GuaiWuManager::GetXue_addByMaxXue(300));
    EXPECT_EQ(wo.at(2)->FGuaiWuObj->GXue_max, 200);
}

TEST_F(FireScreenTest, HiveBindingForceLeavesThePlayersSideAtFullHealth) {
    stage->GuanQiaName = "亚什虫巢";
    Build();
    // The player's figure came in with 300 of 500, so being full shows that current health is set
    // after the maximum was changed.
    for (const auto& f : *panel().list_FireModel_wo) EXPECT_EQ(f->FXue_curr, f->FGuaiWuObj->GXue_max);
    EXPECT_NE(panel().currFireModel_zhujiao->FGuaiWuObj->GXue_max, 500) << "a human is cut in a beast hive";
}

TEST_F(FireScreenTest, AnExplorationLossDropsTheSpoilsAndLeavesTheFighterAtZero) {
    Build();
    // Set by hand, because Build alone does not let the fight run and the check below has to be
    // seen switching it off.
    panel().isFire = true;
    KillSide(panel().list_FireModel_wo);
    panel().CheckAndOpenZhanDouJieSuanForm();
    EXPECT_FALSE(panel().isFire);
    EXPECT_EQ(jieSuan->Result.str(), "失败");
    EXPECT_EQ(jieSuan->MsgJieSuan.str(), "<color=red>狼狈逃窜之中丢失了所有的战利品</color>");
    // The copy's health is written back to the run at the end, here 0.
    EXPECT_EQ(run->CurrFireModelObj->FXue_curr, 0);
}

TEST_F(FireScreenTest, BothSidesWipedIsAWinThatHealsByTheTally) {
    run->CurrChengYuanList->push_back(Mon("随从", 200, 28));
    Build();
    // Renamed after Build, so the fight's copy has the old id; the share must be filed under the
    // id in the run record.
    run->CurrChengYuanList->at(0)->Id = "follower";
    Kill(28, 10);
    KillSide(panel().list_FireModel_wo);
    KillSide(panel().list_FireModel_di);
    panel().CheckAndOpenZhanDouJieSuanForm();
    const int hp = GuaiWuManager::GetAddXueLiangByTiaoJian(28, "普通", "中") * 10;
    const int exp = GuaiWuManager::GetAddJingYanByTiaoJian(28, "普通", "中", 30) * 10;
    const int energy = GuaiWuManager::GetAddNengLiangByTiaoJian(28, "普通", "中") * 10;
    // A follower's share is worked out from its own level, 28, and halved. It ignores the count of
    // 10, while the player's values above are multiplied by it.
    const int share = MyTool::RoundToInt(static_cast<float>(GuaiWuManager::GetAddJingYanByTiaoJian(28, "普通", "中", 28)) * 0.5f);
    ASSERT_GT(share, 0);
    EXPECT_EQ(jieSuan->Result.str(), "胜利");
    // The player's figure fell too, so the heal starts from 0 and stops at the maximum of 500. The
    // message below names the full amount, without that limit.
    EXPECT_EQ(run->CurrFireModelObj->FXue_curr, std::min(hp, 500));
    EXPECT_EQ(run->CurrJingYanVal, exp);
    EXPECT_EQ(run->CurrNengLingVal, energy);
    ASSERT_TRUE(run->CurrSuiCongJingYanDicList->find("follower"));
    EXPECT_EQ(*run->CurrSuiCongJingYanDicList->find("follower"), share) << "one share per kind, not per kill";
    EXPECT_EQ(jieSuan->MsgJieSuan.str(),
              "<color=#642100><color=blue>您获得了如下奖励：</color>\n从怪物身上获得了 <color=blue>" + std::to_string(exp) +
                  "</color> 点经验\n从怪物身上获得了 <color=blue>" + std::to_string(energy) +
                  "</color> 点能量\n因吸收怪物精魄恢复了 <color=blue>" + std::to_string(hp) + "</color> 点生命</color>");
}

TEST_F(FireScreenTest, ASecondCheckAfterTheEndTalliesNothing) {
    Build();
    Kill(30, 1);
    KillSide(panel().list_FireModel_di);
    panel().CheckAndOpenZhanDouJieSuanForm();
    // Has to be above 0, or an unchanged value after the second check would show nothing.
    const int exp = run->CurrJingYanVal;
    ASSERT_GT(exp, 0);
    panel().CheckAndOpenZhanDouJieSuanForm();
    EXPECT_EQ(run->CurrJingYanVal, exp);
}

TEST_F(FireScreenTest, TheWinnerKeepsItsHealthCappedAndTheExpBuffCounts) {
    CunDangManager::currUserObj->ULevel = 60;
    auto buff = New<FireModel::FireBuffModel>();
    buff->BName = "经验";
    buff->BValue = 50;
    run->CurrBuffList = NewList<Ref<FireModel::FireBuffModel>>({buff});
    Build();
    Kill(30, 3);
    // One point below the maximum, so the heal from three kills has to be cut off at 500.
    panel().currFireModel_zhujiao->FXue_curr = 499;
    KillSide(panel().list_FireModel_di);
    panel().CheckAndOpenZhanDouJieSuanForm();
    EXPECT_EQ(run->CurrJingYanVal, 0) << "no experience at level 60";
    EXPECT_EQ(run->CurrFireModelObj->FXue_curr, 500);
}

TEST_F(FireScreenTest, ATrainingWinHealsAndAdvancesButNotPastTheLastWave) {
    stage->GuanQiaName = "历练";
    run->CurrLiLianModel = New<FireModel::LiLianModel>();
    run->CurrLiLianModel->CurrZhangHouHuiFu = 0.25f;
    for (int wave : {0, 1}) {
        run->CurrJinDu = wave;
        // Put back for each round, as the win before left 425 in the run.
        run->CurrFireModelObj->FXue_curr = 300;
        Build();
        KillSide(panel().list_FireModel_di);
        // Clears the mark of a decided fight; with it set, the second round's check would do
        // nothing.
        panel().isJieSuan = false;
        panel().CheckAndOpenZhanDouJieSuanForm();
        EXPECT_EQ(jieSuan->Result.str(), "胜利");
        // 300 + 0.25 * 500 = 425: the share is taken of the maximum and added to the health in the
        // run record, not to that of the fighting copy.
        EXPECT_EQ(run->CurrFireModelObj->FXue_curr, 425) << "uncapped heal on the value before the fight";
        // Wave 0 moves on to 1; wave 1 is the last of the two, so the progress stays there.
        EXPECT_EQ(run->CurrJinDu, 1) << wave;
    }
}

TEST_F(FireScreenTest, AStalledFightIsCheckedEveryFourSecondsAndGoesOn) {
    Build();
    auto& p = panel();
    p.isFire = true;
    const int before = p.countZhanDouJieSuanCheck;
    for (int i = 0; i < 3; ++i) {
        // Sets the clock just short of the limit, so that 0.05 seconds carry it past 4 and cause
        // exactly one check per round. The clock starts over after it, which the last expectation
        // confirms.
        p.currWaitTime_tot = 3.99f;
        RunSeconds(0.05);
    }
    EXPECT_EQ(p.countZhanDouJieSuanCheck, before + 3);
    EXPECT_TRUE(p.isFire) << "both sides still stand";
    EXPECT_LT(p.currWaitTime_tot, 1.0f);
}

TEST_F(FireScreenTest, TheExpBuffRaisesThePlayersShare) {
    auto buff = New<FireModel::FireBuffModel>();
    buff->BName = "经验";
    buff->BValue = 50;
    run->CurrBuffList = NewList<Ref<FireModel::FireBuffModel>>({buff});
    Build();
    Kill(30, 2);
    KillSide(panel().list_FireModel_di);
    panel().CheckAndOpenZhanDouJieSuanForm();
    const int base = GuaiWuManager::GetAddJingYanByTiaoJian(30, "普通", "中", 30) * 2;
    // The 50 percent is applied to the sum of both kills and rounded once; rounding per kill could
    // come out differently.
    EXPECT_EQ(run->CurrJingYanVal, MyTool::RoundToInt(1.5f * static_cast<float>(base)));
}

TEST_F(FireScreenTest, TheLogKeepsNineteenLines) {
    for (int i = 0; i < 25; ++i) panel().AddOneXiaoXi(std::to_string(i));
    ASSERT_EQ(panel().list_Message->size(), 19u);
    EXPECT_EQ(panel().list_Message->at(0).str(), "24");
    // Index 18 is the oldest line kept: 24 - 18 = 6.
    EXPECT_EQ(panel().list_Message->at(18).str(), "6");
}

TEST_F(FireScreenTest, NoPlayersCombatantIsReportedAndBuildsNothing) {
    run->CurrFireModelObj = nullptr;
    // Called directly, as Build would fail on the false result. With nobody on the player's side
    // the outcome check could take it for beaten, so it must leave the result empty.
    EXPECT_FALSE(panel().LoadFireModelListFromCunDang());
    EXPECT_TRUE(panel().list_FireModel_wo->empty());
    panel().CheckAndOpenZhanDouJieSuanForm();
    EXPECT_TRUE(jieSuan->Result.str().empty()) << "an unbuilt screen decides no outcome";
}

}  // namespace
