/*
 * Checks how a training run comes into being, one layer at a time. CreateLiLianModel turns the
 * difficulty into parameters, CreateLiLianTanSuoModel builds the run record around a follower, and
 * BeginLiLian hands that record to CunDangManager and moves to the scene "Fire_LiLian". The first
 * two are called directly and their results inspected, while the last needs a frame before the new
 * scene is active.
 */
#include <gtest/gtest.h>

#include "lilian_test_support.h"

namespace {

using lilientest::LiLianScene;

class LiLianLaunchTest : public LiLianScene {};

}  // namespace

TEST_F(LiLianLaunchTest, TheParametersFollowTheDifficulty) {
    struct Case {
        int n, rongLiang, liLianBi;
        float beiLv, huiFu;
    };
    // Each step of difficulty takes off 10 capacity, 10 coins, 0.2 from the three rates and 0.05
    // from the recovery. So 50, 60, 1.0 and 0.2 become 30, 40, 0.6 and 0.1 at difficulty 3.
    for (const Case& c : {Case{1, 50, 60, 1.0f, 0.2f}, Case{2, 40, 50, 0.8f, 0.15f}, Case{3, 30, 40, 0.6f, 0.1f}}) {
        const auto m = LiLianLaunch::CreateLiLianModel(c.n);
        EXPECT_EQ(m->CurrRongLiang, c.rongLiang) << c.n;
        EXPECT_EQ(m->CurrLiLianBi, c.liLianBi) << c.n;
        EXPECT_EQ(m->CurrJingYan, 0);
        EXPECT_FLOAT_EQ(m->CurrJingYanBeiLv, c.beiLv) << c.n;
        EXPECT_FLOAT_EQ(m->CurrZhanHouLiLianBiBeiLv, c.beiLv) << c.n;
        EXPECT_FLOAT_EQ(m->CurrShuXingJiaCheng, c.beiLv) << c.n;
        EXPECT_FLOAT_EQ(m->CurrZhangHouHuiFu, c.huiFu) << c.n;
        EXPECT_FLOAT_EQ(m->CurrGouMaiZheKou, 3.0f);
        EXPECT_EQ(m->CurrType.str(), "普通");
        ASSERT_TRUE(m->Dic_JiangLi && m->Dic_NengLi);
        EXPECT_TRUE(m->Dic_JiangLi->empty());
    }
}

TEST_F(LiLianLaunchTest, TheRunHoldsTheTraineeAloneAndTheTwentyTwoRecords) {
    // The level is set before the run is made, so that the trainee and the stage can both be seen
    // to take it from the follower.
    gm_->GuaiWuObj->GLevel = 60;
    const auto run = LiLianLaunch::CreateLiLianTanSuoModel(gm_, 2);
    ASSERT_TRUE(run);
    const GuaiWu& t = *run->CurrFireModelObj->FGuaiWuObj;
    EXPECT_EQ(t.Id, gm_->GuaiWuObj->Id);
    EXPECT_EQ(t.GName, gm_->GuaiWuObj->GName);
    EXPECT_EQ(t.GType.str(), "普通") << "the follower's tier is not carried over";
    EXPECT_EQ(t.GLevel, 60);
    EXPECT_EQ(run->CurrFireModelObj->FType.str(), "我");
    // The kind has a damage skill of its own: no "重击" is added.
    for (const auto& s : *t.GSkillList_ZhuDong) EXPECT_NE(s->SName.str(), "重击");
    EXPECT_TRUE(run->CurrChengYuanList && run->CurrChengYuanList->empty());
    EXPECT_TRUE(run->CurrKeShouFuGuaiWuList && run->CurrKeShouFuGuaiWuList->empty());
    EXPECT_FALSE(run->CurrTanSuoObj_Save);
    EXPECT_EQ(run->CurrJinDu, 0);
    const auto& g = *run->CurrGuanQiaObj;
    EXPECT_EQ(g.GuanQiaName.str(), "历练");
    EXPECT_EQ(g.GuanQiaLevel, 60);
    EXPECT_EQ(g.GuanQiaNanDu, 2);
    ASSERT_EQ(g.GuanQiaRecordList->size(), 22u);
    bool hoGe = false;
    // The boss may stand in whichever group of the first record, so the groups are searched rather
    // than one index being read.
    for (const auto& group : *(*g.GuanQiaRecordList)[0]->RGuaiWuFenBuList) hoGe = hoGe || group->GName.str() == "霍格";
    EXPECT_TRUE(hoGe) << "the first record is the boss wave of 霍格";
}

TEST_F(LiLianLaunchTest, BeginHandsTheRunOverAndAnUnknownKindChangesNothing) {
    // An old settlement is planted here to show that a launch clears it.
    CunDangManager::currFireJieSuan_temp = New<FireModel::FireJieSuanModel>();
    ASSERT_TRUE(LiLianLaunch::BeginLiLian(gm_, 1));
    Frame();
    EXPECT_EQ(Scene(), "Fire_LiLian");
    ASSERT_TRUE(CunDangManager::currTanSuoModel_temp);
    EXPECT_FALSE(CunDangManager::currFireJieSuan_temp);

    const auto before = CunDangManager::currTanSuoModel_temp;
    // A base name outside the catalogue makes the launch fail. The earlier run must still be in
    // place, so the new record may replace it only once it has been built.
    gm_->GuaiWuObj->GName_base = "没有这种怪物";
    EXPECT_FALSE(LiLianLaunch::BeginLiLian(gm_, 1));
    EXPECT_EQ(CunDangManager::currTanSuoModel_temp, before);
}
