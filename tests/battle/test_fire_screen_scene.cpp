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

// Starts the real Fire scene from records left in CunDangManager's static fields and checks what
// the screen makes of them. SetUp provides the player, a run with one fighter against one enemy
// group, and the result record, all of which must be in place before StartScene. The tests then
// let engine time pass with RunSeconds and inspect the Panel_fire that panel() finds. Timing
// matters: fighting is still off at 0.5 s and on at 1.2 s, and a decided fight changes the scene
// only after a delay.
class FireSceneTest : public coretest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The pool is a singleton that outlives one test's engine, so it is emptied before an
        // earlier test's objects could be handed out again.
        PoolMgr::GetInstrance().poolDic.clear();
        PoolMgr::GetInstrance().poolObj.Reset();
        BaseManager::LoadBaseMessage();
        engine().RegisterScene("Fire", BuildFireScene);
        // A bare root is enough, since the last test only asks for the active scene's name.
        engine().RegisterScene("Fire_TanSuo", [](eng::Scene& s) { s.CreateRoot("TanSuo"); });
        auto user = New<User>();
        user->ULevel = 30;
        user->UNengLiang_curr = 50;
        user->UGameSetObj = New<User::UGameSet>();
        user->UGameSetObj->Value_KaiQiLingXia = 0;
        user->UGameSetObj->Value_GuanBiLingXia = 100;
        CunDangManager::currUserObj = user;
        run = New<FireModel::TanSuoModel>();
        run->CurrFireModelObj = FireModelManager::GetFireModelByGuaiWuObj(Mon("主角", 500, 30), "我", nullptr);
        run->CurrFireModelObj->FXue_curr = 500;
        auto group = New<GuanQiaModel::GuaiWuFenBuModel>();
        group->GName_Base = "通用战士|人类|中";
        group->GName = "兵";
        group->GType = "普通";
        group->GLevel = 5;
        // One group of one member, hence the single child expected on the right side.
        group->GCount = 1;
        group->GJiaCheng = 1.0f;
        auto wave = New<GuanQiaModel::GuanQiaRecordModel>();
        wave->RGuaiWuFenBuList = NewList<Ref<GuanQiaModel::GuaiWuFenBuModel>>({group});
        run->CurrGuanQiaObj = New<GuanQiaModel>();
        run->CurrGuanQiaObj->GuanQiaName = "荒野";
        run->CurrGuanQiaObj->GuanQiaNanDu = 2;
        run->CurrGuanQiaObj->GuanQiaRecordList = NewList<Ref<GuanQiaModel::GuanQiaRecordModel>>({wave});
        CunDangManager::currTanSuoModel_temp = run;
        jieSuan = New<FireModel::FireJieSuanModel>();
        CunDangManager::currFireJieSuan_temp = jieSuan;
    }
    // Call it only while the Fire scene is active, because the path has to exist.
    Panel_fire& panel() { return *engine().FindPath("Canvas/Panel_fire")->GetComponent<Panel_fire>(); }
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
    // The maximum is 10 per level plus 100: level 30 gives 400, so the text reads "50 / 400".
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
    // popUp is still the component found after the first click, so this also shows that one pop-up
    // is reused.
    EXPECT_EQ(popUp->currObj, p.list_FireModel_wo->at(0)) << "a second click replaces the first";
    EXPECT_FALSE(popUp->btn1->node().activeSelf());
    popUp->btn_close->onClick.Invoke();
    EXPECT_FALSE(p.tran_ShowGuaiWuMsg->activeSelf());
}

TEST_F(FireSceneTest, AWonFightGoesBackToTheRunScreenAfterItsBanner) {
    engine().StartScene("Fire");
    RunSeconds(1.1);
    // Writing the HP directly skips the death handling of DoAddXue, so the end-of-fight check has
    // to be called by hand.
    for (auto& f : *panel().list_FireModel_di) f->FXue_curr = 0;
    panel().CheckAndOpenZhanDouJieSuanForm();
    EXPECT_EQ(jieSuan->Result.str(), "胜利");
    RunSeconds(1.2);
    EXPECT_EQ(eng::ActiveSceneName(), "Fire_TanSuo");
}

}  // namespace
