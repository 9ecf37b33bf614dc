/*
 * Checks the training screen: the pay by progress, the rank experience, the limits on starting a
 * fight, the tabs and the ways a run ends. A test launches a run, changes the shared record or
 * hands back a battle result, presses a button and then reads labels, the follower's coins and the
 * stored file. Retreat, loss, completion and quitting all pay by the same index, and a run pays
 * once. After a saved ending the screen waits two seconds before "Main" loads, and its buttons
 * stay without effect meanwhile.
 */
#include <gtest/gtest.h>

#include "core/CunDangManager.h"
#include "engine/ui/Slider.h"
#include "progression/UserManager.h"
#include "lilian_test_support.h"

namespace {

using lilientest::kScreen;

class ShiLianScreen : public lilientest::LiLianScene {
protected:
    void Fight() { ASSERT_TRUE(Press(kScreen + "Canvas_middle/comButton_doFire")); }
    void Retreat() { ASSERT_TRUE(Press(kScreen + "Canvas_middle/comButton_cheTui")); }
    // Asks the game for a monster's need, so the capacity test can sit exactly on the limit
    // without a number copied from the catalogue.
    static int Need(const Ref<GuaiWu>& g) { return GuaiWuManager::GetGuaiWuChuZhanNeedNaoLiang(g->GSort, g->GType, g->GTiXing); }
};

}  // namespace

TEST_F(ShiLianScreen, CoinsByTheIndexAtTheEnd) {
    // The pay for difficulty 1 at each of the 22 indexes; higher difficulties multiply it. Index 3
    // pays 4, 8 and 12, and the last index pays 51 at difficulty 1.
    const int n1[22] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 33, 37, 51};
    for (int n = 1; n <= 3; ++n)
        for (int j = 0; j < 22; ++j) EXPECT_EQ(Panel_ShiLian::GetLiLianBi(n, j, 22), n * n1[j]) << "n " << n << " j " << j;
}

TEST_F(ShiLianScreen, RankExperienceEqualToTheNeedDoesNotPromoteOneMoreDoesAndKeepsOne) {
    Launch(1);
    auto& s = Screen();
    // The need at "普通" is 200 and has to be exceeded: at exactly 200 the rank stays, and the next
    // point raises it to "银英" and leaves the experience at 1.
    s.AddJingYan(200);
    EXPECT_EQ(Model().CurrType.str(), "普通");
    EXPECT_EQ(Model().CurrJingYan, 200);
    s.AddJingYan(1);
    EXPECT_EQ(Model().CurrType.str(), "银英");
    EXPECT_EQ(Model().CurrJingYan, 1);
    s.AddJingYan(5000);  // one call moves one rank at most
    EXPECT_EQ(Model().CurrType.str(), "精英");
    // Neither name has a rank to move on to, so even a large gain leaves it as it is.
    for (const char* top : {"元帅", "怪"}) {
        Model().CurrType = top;
        s.AddJingYan(100000);
        EXPECT_EQ(Model().CurrType.str(), top);
    }
}

TEST_F(ShiLianScreen, ARetreatRightAfterTheLaunchPaysTheFirstIndexAndMainLoadsTwoSecondsLater) {
    Launch(2);
    // The index starts at 0 and is shown from 1. The pay uses the index itself: the first entry,
    // 1, times difficulty 2 gives 2 coins.
    EXPECT_EQ(TextAt(kScreen + "Canvas_top/comSlider_onlyshow/comText"), "<color=#6C6C6C>历练进度：</color>1 / 22");
    EXPECT_EQ(TextAt(kScreen + "Canvas_middle/showMoney"), "金币：<color=blue>50</color>");
    Retreat();
    EXPECT_EQ(gm_->LiLianBi, 2);
    EXPECT_EQ(StoredCoins(), 2);
    EXPECT_EQ(Toast(), "<color=red>获得2历练币</color>");
    // Until "Main" loads neither button does anything more.
    Retreat();
    Fight();
    EXPECT_EQ(gm_->LiLianBi, 2);
    // The two waits come to 1.9 and 2.1 seconds, one on each side of the two-second delay.
    RunSeconds(1.9);
    EXPECT_EQ(Scene(), "Fire_LiLian");
    RunSeconds(0.2);
    EXPECT_EQ(Scene(), "Main");
    EXPECT_EQ(StoredCoins(), 2);
}

TEST_F(ShiLianScreen, AFollowerFileThatCannotBeWrittenKeepsTheRunHerePaidOnceUntilARetreatSavesIt) {
    // Puts a readable follower file with no coins on disk first, so that the failed save can be
    // told from it: the stored value stays 0 while the follower in memory already has 1.
    UserManager::SaveUserGuaiWuList();
    Launch(1);
    // Returning false makes a file write fail for as long as the hook is set.
    eng::Files::SetWriteFaultHookForTest([](const eng::Files::Path&, std::size_t) { return false; });
    Retreat();
    EXPECT_EQ(gm_->LiLianBi, 1);
    EXPECT_EQ(StoredCoins(), 0);
    ASSERT_TRUE(Shown("Canvas/Panel_showMessage")) << "the player is told the save failed";
    ASSERT_TRUE(Press("Canvas/Panel_showMessage/Image_close"));
    Fight();
    EXPECT_EQ(Scene(), "Fire_LiLian") << "no fight starts on a paid run";
    RunSeconds(2.5);
    EXPECT_EQ(Scene(), "Fire_LiLian") << "the run waits for its save";

    eng::Files::SetWriteFaultHookForTest(nullptr);
    // With the hook gone, this retreat only repeats the save. The follower stays at 1 coin instead
    // of rising to 2, and the move to "Main" can begin.
    Retreat();
    EXPECT_EQ(gm_->LiLianBi, 1);
    EXPECT_EQ(StoredCoins(), 1);
    RunSeconds(2.1);
    EXPECT_EQ(Scene(), "Main");
}

TEST_F(ShiLianScreen, ALossPaysAsARetreatAtTheSameIndex) {
    Launch(3);
    // Index 9 stands for 11 coins, so at difficulty 3 the loss pays 33. The battle's return alone
    // ends the run, with no press of the retreat button.
    Back("失败", 9);
    EXPECT_EQ(gm_->LiLianBi, Panel_ShiLian::GetLiLianBi(3, 9, 22));
    EXPECT_FALSE(Shown("Canvas/Panel_GetJiangLi"));
}

TEST_F(ShiLianScreen, TheWinOverTheSecondToLastRecordEndsTheRunWithTheFullPay) {
    Launch(1);
    // Index 21 is the last of the 22, so there is nothing left to fight. The full 51 coins are
    // paid on return, and no reward is offered.
    Back("胜利", 21);
    EXPECT_FALSE(Shown("Canvas/Panel_GetJiangLi"));
    EXPECT_EQ(TextAt(kScreen + "Canvas_top/comSlider_onlyshow/comText"), "<color=#6C6C6C>历练进度：</color>22 / 22");
    EXPECT_EQ(gm_->LiLianBi, 51);
    Fight();
    EXPECT_EQ(Toast(), "<color=red>已经完成了全部探索内容！</color>");
    RunSeconds(2.1);
    EXPECT_EQ(Scene(), "Main");
}

TEST_F(ShiLianScreen, AResultNeitherWonNorLostLeavesTheScreenReady) {
    Launch(1);
    // An empty result is what a fight has before it is decided. It must count as neither a win nor
    // a loss, so nothing is paid.
    Back("", 3);
    EXPECT_FALSE(Shown("Canvas/Panel_GetJiangLi"));
    EXPECT_EQ(gm_->LiLianBi, 0);
}

TEST_F(ShiLianScreen, APartyExactlyFillingTheCapacityFightsOnePointMoreIsRefused) {
    Launch(1);
    const auto boss = Boss();
    run_->CurrChengYuanList->push_back(boss);
    // One point short of the member's need. The scene is started again so that the capacity label
    // is drawn from the changed record.
    Model().CurrRongLiang = Need(boss) - 1;
    e_.StartScene("Fire_LiLian");
    Frame();
    EXPECT_EQ(TextAt(kScreen + "Canvas_down/comSlider_onlyshow/comText"),
              std::to_string(Need(boss)) + " / " + std::to_string(Need(boss) - 1));
    Fight();
    EXPECT_EQ(Toast(), "<color=red>容量溢出</color>");
    EXPECT_EQ(Scene(), "Fire_LiLian");

    // Sending the member away frees its need at once.
    ASSERT_TRUE(Press(kScreen + "Canvas_down/Scroll View_suicong/Viewport/Content/#0"));
    ASSERT_TRUE(Press("Canvas/Panel_SuiCongCaoZuo/Canvas/Image_content/comButton"));
    EXPECT_TRUE(run_->CurrChengYuanList->empty());
    EXPECT_EQ(TextAt(kScreen + "Canvas_down/comSlider_onlyshow/comText"), "0 / " + std::to_string(Need(boss) - 1));

    // Now need and capacity are equal, which is allowed. No restart is needed this time, because
    // the fight button checks the record and not the label.
    run_->CurrChengYuanList->push_back(boss);
    Model().CurrRongLiang = Need(boss);
    Fight();
    EXPECT_EQ(Scene(), "Fire");
    // Starting a fight leaves a blank settlement for the battle to fill in, with the result still
    // empty.
    ASSERT_TRUE(CunDangManager::currFireJieSuan_temp);
    EXPECT_EQ(CunDangManager::currFireJieSuan_temp->Result.str(), "");
}

TEST_F(ShiLianScreen, ATraineeWithoutHpCannotFight) {
    Launch(1);
    run_->CurrFireModelObj->FXue_curr = 0;
    Fight();
    EXPECT_EQ(Toast(), "<color=red>已经不能再战斗了！</color>");
    EXPECT_EQ(Scene(), "Fire_LiLian");
}

TEST_F(ShiLianScreen, TheTabsShowTheParametersTheTraineeAndTheRecords) {
    Launch(2);
    // The bonus goes in before the scene is started again, so that the first tab is written with
    // it.
    Model().Dic_JiangLi->Set("闪避", 5);
    e_.StartScene("Fire_LiLian");
    Frame();
    // The three tabs write into this one text node, so it has to be read again after each press.
    const std::string tab = kScreen + "Canvas_middle/comScrollText/Viewport/Content";
    const std::string liLian = TextAt(tab);
    EXPECT_EQ(liLian.rfind("<color=#6C6C6C>基础信息：\n    <color=#616130>金币</color>：<color=#003D79>50</color>", 0), 0u)
        << liLian;
    // 2 × (-0.2) + 1.2 in single precision is the float just above 0.8: the record keeps it, the
    // tab shows the table's 0.8.
    EXPECT_EQ(Model().CurrJingYanBeiLv, 2 * -0.2f + 1.2f);
    EXPECT_NE(liLian.find("经验获得倍率</color>：<color=#003D79>0.8</color>"), std::string::npos) << liLian;
    EXPECT_NE(liLian.find("战后恢复倍率</color>：<color=#003D79>0.15</color>"), std::string::npos) << liLian;
    EXPECT_NE(liLian.find("\n累计属性：\n    <color=#006030>闪避</color>：<color=#003D79>5</color>\n累计能力</color>"),
              std::string::npos)
        << liLian;
    ASSERT_TRUE(Press(kScreen + "Canvas_middle/comButtonGroup/comButton3"));
    const std::string records = TextAt(tab);
    // Records are numbered from 1 on screen, so index 0 is "第1关" and the last of the 22 is "第22关".
    EXPECT_EQ(records.rfind("第1关：\n    <color=", 0), 0u) << records;
    EXPECT_NE(records.find("\n第22关：\n    "), std::string::npos);
    ASSERT_TRUE(Press(kScreen + "Canvas_middle/comButtonGroup/comButton2"));
    EXPECT_NE(TextAt(tab).find("阿一"), std::string::npos);
}

TEST_F(ShiLianScreen, AQuitOfTheGameDuringATrainingKeepsItsCoinsAsTheRetreatWouldOnce) {
    UserManager::SaveUserGuaiWuList();
    Launch(1);
    Back("胜利", 3);
    // The dialog is closed first so that the win is settled before the quit.
    ASSERT_TRUE(Press("Canvas/Panel_GetJiangLi/Canvas/Image_content/Image_close"));
    // Called twice to show that a second quit adds nothing. At index 3 and difficulty 1 the pay is
    // 4 coins, and it must stay 4 through both calls and the retreat below.
    Panel_ShiLian::RetreatOnQuit();
    Panel_ShiLian::RetreatOnQuit();
    const int coins = Panel_ShiLian::GetLiLianBi(1, 3, 22);
    EXPECT_EQ(StoredCoins(), coins);
    EXPECT_EQ(gm_->LiLianBi, coins);
    EXPECT_EQ(Scene(), "Fire_LiLian") << "the game ends here, it does not go to the hub";
    Retreat();
    EXPECT_EQ(StoredCoins(), coins) << "a retreat after the quit pays nothing more";
}
