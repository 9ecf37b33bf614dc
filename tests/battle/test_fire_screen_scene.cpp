// Scene "Fire" as the game builds it: the start banner, the widgets the screen finds, the log
// box, the detail pop-up and the way back to the run screen.
#include "battle_test_support.h"

#include "battle/FireScene.h"
#include "battle/content_ShowGuaiWuMsg.h"
#include "content/BaseManager.h"
#include "core/ui/comScrollText.h"
#include "engine/Button.h"

namespace {

using battletest::Mon;

class FireSceneTest : public battletest::RealFireSceneTest {
protected:
    void SetUp() override {
        RealFireSceneTest::SetUp();
        firerun::Player(30, 50, 0, 100);
        run = New<FireModel::TanSuoModel>();
        run->CurrFireModelObj = FireModelManager::GetFireModelByGuaiWuObj(Mon("主角", 500, 30), "我", nullptr);
        run->CurrFireModelObj->FXue_curr = 500;
        auto wave = New<GuanQiaModel::GuanQiaRecordModel>();
        wave->RGuaiWuFenBuList = NewList<Ref<GuanQiaModel::GuaiWuFenBuModel>>({battletest::Group(5, 1)});
        run->CurrGuanQiaObj = New<GuanQiaModel>();
        run->CurrGuanQiaObj->GuanQiaName = "荒野";
        run->CurrGuanQiaObj->GuanQiaNanDu = 2;
        run->CurrGuanQiaObj->GuanQiaRecordList = NewList<Ref<GuanQiaModel::GuanQiaRecordModel>>({wave});
        CunDangManager::currTanSuoModel_temp = run;
        jieSuan = New<FireModel::FireJieSuanModel>();
        CunDangManager::currFireJieSuan_temp = jieSuan;
    }
    Ref<FireModel::TanSuoModel> run;
    Ref<FireModel::FireJieSuanModel> jieSuan;
};

TEST_F(FireSceneTest, TheFightStartsAfterTheBannerAndShowsItsWidgets) {
    engine().StartScene("Fire");
    RunSeconds(0.5);
    auto& p = panel();
    EXPECT_FALSE(p.isFire) << "nobody acts during the start banner";
    ASSERT_NE(p.text_showTitle, nullptr);
    EXPECT_EQ(p.text_showTitle->text, "探索荒野" + MyTool::GetStarByNanDu(2));
    EXPECT_EQ(p.tran_FireModelContent_left->ChildCount(), 1);
    EXPECT_EQ(p.tran_FireModelContent_right->ChildCount(), 1);
    ASSERT_NE(p.class_showMessage, nullptr);
    EXPECT_EQ(p.list_Message->at(0).str(), "<color=#FF2D2D>战斗开始了</color>");
    ASSERT_NE(p.btn1_text, nullptr);
    EXPECT_EQ(p.btn1_text->text, "<color=blue>激活灵匣</color>");
    ASSERT_NE(p.text_slider_nengliang, nullptr);
    EXPECT_EQ(p.text_slider_nengliang->text, "50 / " + std::to_string(10 * 30 + 100));
    RunSeconds(0.7);
    EXPECT_TRUE(p.isFire);
}

TEST_F(FireSceneTest, TheDetailPopUpShowsTheClickedCombatant) {
    engine().StartScene("Fire");
    RunSeconds(0.1);
    auto& p = panel();
    const auto enemy = p.list_FireModel_di->at(0);
    p.OpenShowFireModelMessageForm(enemy);
    ASSERT_NE(p.tran_ShowGuaiWuMsg, nullptr);
    EXPECT_TRUE(p.tran_ShowGuaiWuMsg->activeSelf());
    auto* popUp = p.tran_ShowGuaiWuMsg->GetComponent<content_ShowGuaiWuMsg>();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->currObj, enemy);
    p.OpenShowFireModelMessageForm(p.list_FireModel_wo->at(0));
    EXPECT_EQ(popUp->currObj, p.list_FireModel_wo->at(0)) << "a second click replaces the first";
    EXPECT_FALSE(popUp->btn1->node().activeSelf());
    popUp->btn_close->onClick.Invoke();
    EXPECT_FALSE(p.tran_ShowGuaiWuMsg->activeSelf());
}

TEST_F(FireSceneTest, AWonFightGoesBackToTheRunScreenAfterItsBanner) {
    engine().StartScene("Fire");
    RunSeconds(1.1);
    for (auto& f : *panel().list_FireModel_di) f->FXue_curr = 0;
    panel().CheckAndOpenZhanDouJieSuanForm();
    EXPECT_EQ(jieSuan->Result.str(), "胜利");
    RunSeconds(1.2);
    EXPECT_EQ(eng::ActiveSceneName(), "Fire_TanSuo");
}

}  // namespace
