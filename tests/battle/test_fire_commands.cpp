// The battle commands: the 灵匣 heal and its switching, battle scrolls and the retreat.
#include "battle_test_support.h"

#include "content/BaseManager.h"
#include "core/records/BuJian.h"
#include "core/records/Goods.h"
#include "core/ui/CommonDialogs.h"
#include "engine/Engine.h"
#include "progression/UserManager.h"

namespace {

using battletest::Mon;

// Prepares a saved run: the player at 100 of 1000 health, two followers, a stage and 100 energy. A
// test may still change the run before it calls Build, which loads it into the panel and adds the
// enemies.
class FireCommandsTest : public battletest::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // The retreat question and the short message are looked up under Canvas, so the dialogs
        // must hang there before a command opens one.
        PlaceCommonDialogs(*engine().FindPath("Canvas"));
        auto me = Mon("主角", 1000, 30);
        run->CurrFireModelObj = FireModelManager::GetFireModelByGuaiWuObj(me, "我", nullptr);
        run->CurrFireModelObj->FXue_curr = 100;
        run->CurrChengYuanList = NewList<Ref<GuaiWu>>({Mon("甲", 1000, 30), Mon("乙", 1000, 30)});
        auto stage = New<GuanQiaModel>();
        stage->GuanQiaName = "荒野";
        stage->GuanQiaRecordList = NewList<Ref<GuanQiaModel::GuanQiaRecordModel>>({New<GuanQiaModel::GuanQiaRecordModel>()});
        run->CurrGuanQiaObj = stage;
        CunDangManager::currUserObj->UNengLiang_curr = 100;
    }
    // Returns nothing because a fatal assertion leaves its function without a value, which only a
    // void function allows.
    void Build() {
        panel().LoadChuShiMessage();
        ASSERT_TRUE(panel().LoadFireModelListFromCunDang());
        for (const auto& f : *panel().list_FireModel_wo) f->FXue_curr = 100;
        // Two enemies share the highest health, so the lightning scroll has to choose between
        // equals and its choice can be read from the list order.
        for (int hp : {5000, 9000, 9000}) {
            auto& e = Add(Mon("敌", hp), "敌");
            e.currFireModel->FXue_curr = hp;
        }
    }
    // Returns a reference, so the tests set the energy through it as well as read it.
    int& energy() { return CunDangManager::currUserObj->UNengLiang_curr; }
    const List<Ref<FireModel>>& wo() { return panel().list_FireModel_wo; }
    const List<Ref<FireModel>>& di() { return panel().list_FireModel_di; }
};

TEST_F(FireCommandsTest, TheHealSwitchesOnFromTenEnergy) {
    Build();
    for (const auto& [e, on] : {std::pair{9, false}, {10, true}}) {
        // QieHuanLingXia toggles, so each case has to start from off. The last case leaves it on
        // for the check after the loop.
        panel().isJiHuoLingXia = false;
        energy() = e;
        panel().QieHuanLingXia(false);
        EXPECT_EQ(panel().isJiHuoLingXia, on) << e;
    }
    panel().QieHuanLingXia(false);
    EXPECT_FALSE(panel().isJiHuoLingXia) << "a second switch turns it off";
}

TEST_F(FireCommandsTest, AHealStepPaysOnceAndStopsWhenEnergyRunsShort) {
    Build();
    auto& p = panel();
    EXPECT_EQ(p.everySecondXiaoHao, MyTool::RoundToInt(UserManager::GetMaxNengLiang() * 0.02));
    EXPECT_EQ(p.lingXiaHuiFuBeiLv, 1000 / 10 + 10);
    // Exactly one payment: the first whole second uses it up and the next finds 0.
    energy() = p.everySecondXiaoHao;
    p.QieHuanLingXia(false);
    // Two halves make up the first second, so the step adds up the time between calls instead of
    // rounding each one.
    p.DoLingXiaStep(0.5f);
    EXPECT_EQ(energy(), p.everySecondXiaoHao) << "nothing before a whole second";
    p.DoLingXiaStep(0.5f);
    EXPECT_EQ(energy(), 0);
    EXPECT_EQ(p.currFireModel_zhujiao->FXue_curr, 100 + 110);
    EXPECT_EQ(wo()->at(1)->FXue_curr, 100) << "only the player's combatant without 雨露均沾";
    // Without the energy the step switches the heal off and gives nothing, so the health stays at
    // 100 + 110 = 210.
    p.DoLingXiaStep(1.0f);
    EXPECT_FALSE(p.isJiHuoLingXia);
    EXPECT_EQ(p.currFireModel_zhujiao->FXue_curr, 210);
}

TEST_F(FireCommandsTest, SharedHealReachesEveryLivingMemberForOnePayment) {
    // Set before Build, so both abilities are in place when the panel loads the run.
    run->CurrNengLiNameList = NewList<Str>({Str("雨露均沾"), Str("永恒能量")});
    Build();
    // Must come after Build, which puts every member of the player's side at 100.
    wo()->at(2)->FXue_curr = 0;
    panel().QieHuanLingXia(false);
    panel().DoLingXiaStep(1.0f);
    EXPECT_EQ(energy(), 100) << "永恒能量 makes it free";
    EXPECT_EQ(wo()->at(0)->FXue_curr, 210);
    EXPECT_EQ(wo()->at(1)->FXue_curr, 210);
    EXPECT_EQ(wo()->at(2)->FXue_curr, 0) << "the dead get nothing";
}

// Each of the three scrolls costs 20 energy, 100 down to 40. No time runs in between, so a fallen
// enemy keeps its place and the indexes 0 to 2 stay valid.
TEST_F(FireCommandsTest, ScrollsScaleWithTheHeartAndStrikeTheirTargets) {
    Build();
    auto heart = New<BuJian>();
    heart->BPinZhi = 3;
    panel().list_XinZang = NewList<Ref<BuJian>>({heart});
    auto scroll = New<Goods>();
    scroll->GId = "none";
    scroll->GName = "雷霆卷轴";
    scroll->GName_base = "战斗卷轴-雷霆";
    panel().UseJuanZhou(scroll);
    EXPECT_EQ(energy(), 80);
    EXPECT_EQ(di()->at(0)->FXue_curr, 5000);
    EXPECT_EQ(di()->at(1)->FXue_curr, 0) << "the first of the two strongest takes 14000";
    EXPECT_EQ(di()->at(2)->FXue_curr, 9000);
    scroll->GName_base = "战斗卷轴-强攻";
    const int gong = wo()->at(0)->FGuaiWuObj->GGong_wuli;
    panel().UseJuanZhou(scroll);
    EXPECT_EQ(wo()->at(0)->FGuaiWuObj->GGong_wuli, gong + 210);
    scroll->GName_base = "无名卷轴";
    panel().UseJuanZhou(scroll);
    EXPECT_EQ(energy(), 40) << "an unknown scroll is still paid for";
}

// Energy stays at the fixture's 100, so a shortage is not what keeps the picker closed.
TEST_F(FireCommandsTest, TheScrollButtonNeedsAHeartAndMoreThanTwentyEnergy) {
    Build();
    int opened = 0;
    Panel_fire::openJuanZhouPicker = [&](Panel_fire&, auto) { ++opened; };
    panel().OnClickJuanZhou();
    EXPECT_EQ(opened, 0) << "no heart part fused";
    // The hook is static and holds a reference to the local counter, so it must be cleared before
    // the test returns.
    Panel_fire::openJuanZhouPicker = nullptr;
}

TEST_F(FireCommandsTest, ARetreatCostsAndMayFail) {
    Build();
    panel().tran_btn3 = &panel().node().AddChild("btn3");
    // The click works out the cost and the chance; DoCheTui then charges and rolls against them.
    // With 30 energy the cost of 36 refuses before any roll.
    panel().OnClickCheTui();
    EXPECT_EQ(panel().cheTuiXiaoHao, 36);
    EXPECT_EQ(panel().chengGongLv, 10);
    energy() = 30;
    panel().DoCheTui(true);
    EXPECT_EQ(energy(), 30) << "too little energy refuses";
    EXPECT_TRUE(panel().tran_btn3->activeSelf());
    energy() = 100;
    // 50 lies above the chance of 10 and fails, but the 36 is paid all the same: 100 - 36 = 64.
    Roll({50});
    panel().DoCheTui(true);
    EXPECT_EQ(energy(), 64);
    EXPECT_FALSE(panel().tran_btn3->activeSelf()) << "a failed retreat hides the button";
    EXPECT_FALSE(jieSuan->IsJinJiCheTui);
    // A roll equal to the chance succeeds, and the 64 left still covers a second payment.
    Roll({10});
    panel().DoCheTui(true);
    EXPECT_TRUE(jieSuan->IsJinJiCheTui);
    EXPECT_EQ(jieSuan->MsgJieSuan.str(), "<color=red>经过一番狼狈的逃窜，队伍终于摆脱了敌人的纠缠</color>");
    // An ordinary retreat writes no result and keeps the player's health, while a training retreat
    // writes 失败 and sets it to 0.
    EXPECT_TRUE(jieSuan->Result.str().empty());
    EXPECT_EQ(run->CurrFireModelObj->FXue_curr, 100);
}

TEST_F(FireCommandsTest, ATrainingRetreatIsADefeatAndRefusesTheOthers) {
    // Only the stage name sets the training apart from the fixture's stage, so it must be in place
    // before Build. The retreat then ends the fight at the click, without DoCheTui.
    run->CurrGuanQiaObj->GuanQiaName = "历练";
    Build();
    panel().isFire = true;
    panel().OnClickLingXia();
    EXPECT_FALSE(panel().isJiHuoLingXia);
    panel().OnClickCheTui();
    EXPECT_FALSE(panel().isFire);
    EXPECT_EQ(jieSuan->Result.str(), "失败");
    EXPECT_EQ(run->CurrFireModelObj->FXue_curr, 0);
}

TEST_F(FireCommandsTest, TheEndOfTheFightClosesTheRetreatQuestionAndTheScrollPickerBeforeItsBanner) {
    Build();
    eng::Node& canvas = *engine().FindPath("Canvas");
    eng::Node& picker = canvas.AddChild("Panel_GoodsSelect_one");
    Panel_fire::openJuanZhouPicker = [](Panel_fire& p, auto) { p.OpenAndGetForm("Panel_GoodsSelect_one"); };
    // Clears the static hook however the test ends, also when one of the fatal assertions below
    // returns early.
    struct Unhook {
        ~Unhook() { Panel_fire::openJuanZhouPicker = nullptr; }
    } unhook;
    panel().openJuanZhouPicker(panel(), nullptr);
    panel().OnClickCheTui();
    ASSERT_TRUE(engine().FindPath("Canvas/Panel_sureForm")->activeSelf());
    ASSERT_TRUE(picker.activeSelf());
    // Sets the health directly and so skips the death handling; the end of the fight comes only
    // from the call on the next line.
    for (const auto& e : *di()) e->FXue_curr = 0;
    panel().CheckAndOpenZhanDouJieSuanForm();
    EXPECT_FALSE(engine().FindPath("Canvas/Panel_sureForm")->activeSelf());
    EXPECT_FALSE(picker.activeSelf());
    EXPECT_TRUE(engine().FindPath("Canvas/Panel_showTempMsg")->activeSelf());
}

}  // namespace
