/*
 * Drives the run scene through clicks and simulated time, and checks what it shows, logs, saves
 * and does to the run. The run lives in a static slot of CunDangManager that scene and tests
 * share, so a test sets its state before entering the scene or coming back from a fight. On a
 * return the scene reads the fight's result, logs it, and then offers the spoils or moves on to
 * the settlement. Chance is scripted and fights are only counted, which makes the timing limits
 * and thresholds exact.
 */
#include <gtest/gtest.h>

#include "tansuo_test_support.h"

namespace {

using tansuotest::kHuDong;
using tansuotest::kJieSuan;
using tansuotest::kPop;
using tansuotest::kSure;
using tansuotest::kWaves;

class RunScreen : public tansuotest::TanSuoTest {};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(RunScreen, AFreshRunShowsItsStageWavesBarsAndTheFirstLine) {
    // Two followers are marked to go along but only one is a member of the run, which gives "1 /
    // 2" and a half-full bar. The sliders run from 0 to 100: 800 of 1000 is 80, and 100 of 400 is
    // 25.
    CunDangManager::currUserGuaiWuList->push_back(New<User::UGuaiWuModel>());
    CunDangManager::currUserGuaiWuList->back()->IsChuZhan = true;
    CunDangManager::currUserGuaiWuList->push_back(New<User::UGuaiWuModel>());
    CunDangManager::currUserGuaiWuList->back()->IsChuZhan = true;
    run->CurrChengYuanList->push_back(New<GuaiWu>());
    Enter();
    const std::string c = tansuotest::kContent;
    EXPECT_EQ(TextAt(c + "showTitle"), "聚集的烂苔巨魔");
    ASSERT_EQ(Rows(kWaves), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(RowText(kWaves, i, "comText"), "<color=red>\?\?\?</color>");
    auto border = [&](int i) { return e_.FindPath(kWaves)->GetChild(i)->Find("Image_border")->GetComponent<eng::Image>()->color; };
    EXPECT_EQ(border(0), Screen().border_red);
    EXPECT_EQ(border(1), Screen().border_black);
    const std::string me = kHuDong + "Image_me/";
    EXPECT_EQ(TextAt(me + "comSlider_xue/comText"), "800 / 1000");
    EXPECT_EQ(Get<eng::Slider>(me + "comSlider_xue").value(), 80.f);
    EXPECT_EQ(TextAt(me + "comSlider_nengliang/comText"), "100 / 400");
    EXPECT_EQ(Get<eng::Slider>(me + "comSlider_nengliang").value(), 25.f);
    EXPECT_EQ(TextAt(me + "comSlider_duiwu/comText"), "1 / 2");
    EXPECT_EQ(Get<eng::Slider>(me + "comSlider_duiwu").value(), 50.f);
    EXPECT_EQ(Log(), "<color=#003E3E>发现可疑地点，快点击探索按钮开始探索吧</color>");
    EXPECT_EQ(run->CurrXiaoXiList->size(), 1u);
}

TEST_F(RunScreen, TheFirstFightStartsByItselfAbout3Point5SecondsInOnlyWithAutomaticExplorationOn) {
    for (const char* setting : {"开启", "关闭"}) {
        SCOPED_TRACE(setting);
        // Both settings run in the same fixture, so the fight counter is reset for each pass.
        fights_ = 0;
        CunDangManager::currUserObj->UGameSetObj->Value_AutoTanSuo = setting;
        Enter();
        // 3.4 and then 0.2 seconds bracket the start at about 3.5: no fight at 3.4, one by 3.6.
        RunSeconds(3.4);
        EXPECT_EQ(fights_, 0);
        RunSeconds(0.2);
        if (std::string(setting) == "开启") {
            EXPECT_EQ(fights_, 1);
            ASSERT_TRUE(CunDangManager::currFireJieSuan_temp);
            // A result object that exists but holds an empty result means the fight has begun and
            // has not been decided.
            EXPECT_EQ(CunDangManager::currFireJieSuan_temp->Result, "");
        } else {
            RunSeconds(10);
            EXPECT_EQ(fights_, 0);
            EXPECT_EQ(Scene(), "Fire_TanSuo");
        }
    }
}

TEST_F(RunScreen, PressingTheAutomaticControlSwitchesAndSavesTheSetting) {
    Enter();
    const std::string a = kHuDong + "Image_autoTanSuo";
    EXPECT_FALSE(Shown(a + "/showNum"));
    ASSERT_TRUE(Click(a));
    EXPECT_EQ(CunDangManager::currUserObj->UGameSetObj->Value_AutoTanSuo, "开启");
    EXPECT_TRUE(Written("currUserObj"));
    EXPECT_TRUE(Shown(a + "/showNum"));
    EXPECT_EQ(TextAt(a + "/showContent"), "<color=#46A3FF>自动探索</color>");
    // Switching the setting on starts the countdown at once; the scene does not have to be entered
    // again.
    RunSeconds(3.6);
    EXPECT_EQ(fights_, 1);
}

TEST_F(RunScreen, AWinInWave2Of4MarksTwoWavesExploredAndThePopUpClosesAfter5Seconds) {
    // CurrJinDu is zero-based for the wave being fought, so 1 is the second wave and the log says
    // 2. The win raises it to 2, which marks rows 0 and 1 as explored and leaves row 2 hidden.
    run->CurrJinDu = 1;
    Back("胜利", false, "<color=blue>您获得了如下奖励：</color>");
    EXPECT_TRUE(Has(Log(), "在第 <color=blue>2</color> 波的战斗中取得了胜利"));
    EXPECT_EQ(run->CurrJinDu, 2);
    EXPECT_EQ(run->TResult, "胜利");
    // The result is cleared once it has been taken in, so it cannot be counted for a second time.
    EXPECT_FALSE(CunDangManager::currFireJieSuan_temp);
    EXPECT_EQ(RowText(kWaves, 1, "comText"), "<color=#5B5B5B>已探索</color>");
    EXPECT_EQ(RowText(kWaves, 2, "comText"), "<color=red>\?\?\?</color>");
    ASSERT_TRUE(Shown(kPop));
    EXPECT_TRUE(Has(TextAt(kPop + "/comScrollText/Viewport/Content"), "您获得了如下奖励"));
    EXPECT_EQ(TextAt(kPop + "/showCloseSecond"), "<color=red><size=55>5</size></color> 秒后自动关闭");
    RunSeconds(4.9);
    EXPECT_TRUE(Shown(kPop));
    RunSeconds(0.2);
    EXPECT_FALSE(Shown(kPop));
    // Two of the four waves are still to come, so closing the pop-up returns to the run instead of
    // opening the settlement.
    EXPECT_FALSE(Shown(kJieSuan));
    EXPECT_EQ(Scene(), "Fire_TanSuo");
}

// The group appears on a roll above 60, so 61 finds it and 60 does not. The pop-up may close by
// itself after 5 seconds or by a tap, and both ways must lead to the settlement and the roll.
TEST_F(RunScreen, TheLastWaveWonOpensTheSettlementAndMayRevealAnEliteGroup) {
    struct Case {
        double roll;
        bool tap;
        bool found;
    };
    for (const Case c : {Case{61, false, true}, Case{60, false, false}, Case{100, true, true}}) {
        SCOPED_TRACE(c.roll);
        // The cases share one fixture, so the lists and the run are renewed to keep one case's
        // discovery out of the next.
        CunDangManager::currTanSuoList->clear();
        CunDangManager::currMainXiaoXiList->clear();
        run = NewRun(4);
        run->CurrJinDu = 3;
        CunDangManager::currTanSuoModel_temp = run;
        Back("胜利");
        // The roll is scripted after the return and before the pop-up closes, because it is drawn
        // on closing. ScriptLeft being 0 further down shows that it was used.
        Script({c.roll});
        if (c.tap) {
            ASSERT_TRUE(Click(kPop + "/comScrollText"));
            Frame();
        } else {
            RunSeconds(4.9);
            EXPECT_FALSE(Shown(kJieSuan));
            RunSeconds(0.2);
        }
        EXPECT_TRUE(Shown(kJieSuan));
        EXPECT_EQ(ScriptLeft(), 0u);
        ASSERT_EQ(CunDangManager::currTanSuoList->size(), c.found ? 1u : 0u);
        if (!c.found) continue;
        const auto& g = CunDangManager::currTanSuoList->front();
        EXPECT_EQ(g->TName, "奇怪的烂苔巨魔");
        EXPECT_EQ(g->TType, "精英组");
        EXPECT_EQ(g->QNanDu, 2);
        EXPECT_EQ(g->QBoCi, "2,3,3,4,4,5");
        EXPECT_EQ(g->TQuYuName, "明镜湖");
        EXPECT_EQ(g->QGuaiWuFenBuStr, "巨魔_烂苔巨魔_100");
        EXPECT_TRUE(Written("currTanSuoList"));
        // Index 1 and not the front, because another line stands before it in the list.
        EXPECT_EQ(CunDangManager::currMainXiaoXiList->at(1),
                  "<color=blue>探索过程中发现了一支队伍【<color=#750000>奇怪的烂苔巨魔</color>】</color>");
    }
}

// The roll is passed in, so each limit can be tested directly. The thresholds are strict: 灰狼营地
// needs more than 70 and 豺狼人老巢 more than 80, while 灰狼巢穴 yields nothing even at 100.
TEST_F(RunScreen, EveryKindOfGatheringPointHasItsOwnGroupAndThreshold) {
    struct Case {
        const char* name;
        int roll;
        const char* found;  // "" for none
        int nanDu;
    };
    const Case cases[] = {{"灰狼营地", 71, "诡异的灰狼", 2}, {"灰狼营地", 70, "", 0},  {"豺狼人老巢", 81, "强大的豺狼人", 3},
                          {"豺狼人老巢", 80, "", 0},       {"鱼人圣地", 81, "恐怖的鱼人", 3}, {"灰狼巢穴", 100, "", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.roll));
        // A copy by value, so renaming the point leaves the run it came from untouched.
        Map::TanSuoObj_Save p = *NewRun(1)->CurrTanSuoObj_Save;
        p.TName = c.name;
        const Ref<Map::TanSuoObj_Save> g = Panel_TanSuo::FindJingYingZu(p, c.roll);
        EXPECT_EQ(g ? g->TName.str() : std::string(), c.found);
        if (g) {
            EXPECT_EQ(g->QNanDu, c.nanDu);
        }
    }
    Map::TanSuoObj_Save p = *NewRun(1)->CurrTanSuoObj_Save;
    p.TName = "鱼人圣地";
    // The wording differs slightly between kinds of point: this one says "一支的队伍" where the troll
    // gathering says "一支队伍". The text is compared in full, so the two must not be merged.
    EXPECT_EQ(Panel_TanSuo::JingYingZuXiaoXi(p, "恐怖的鱼人"),
              "<color=blue>探索过程中发现了一支的队伍【<color=#750000>恐怖的鱼人</color>】</color>");
    p.TName = "聚集的烂苔巨魔";
    // The troll gathering does reveal a group on a random stage, so it is the named stage that
    // rules it out here, even with a roll of 100.
    p.QGuanQiaName = "死亡矿井";
    EXPECT_FALSE(Panel_TanSuo::FindJingYingZu(p, 100));
}

// A defeat skips the spoils pop-up and waits one second before the settlement. The list stays
// empty although this was the fourth and last wave, because only a win there leads to a discovery.
TEST_F(RunScreen, ADefeatIsLoggedAndTheSettlementOpensOneSecondLaterWithoutADiscoveryRoll) {
    run->CurrJinDu = 3;
    Back("失败");
    EXPECT_TRUE(Has(Log(), "<color=red>在第 <color=blue>4</color> 波的战斗中失败了</color>"));
    EXPECT_EQ(run->TResult, "失败");
    EXPECT_FALSE(Shown(kPop));
    RunSeconds(0.9);
    EXPECT_FALSE(Shown(kJieSuan));
    RunSeconds(0.2);
    EXPECT_TRUE(Shown(kJieSuan));
    EXPECT_TRUE(CunDangManager::currTanSuoList->empty());
    EXPECT_EQ(ScriptLeft(), 0u);
}

TEST_F(RunScreen, AnEmergencyRetreatEndsTheRunAfterOneSecondAndTheCountdownStartsNoFight) {
    CunDangManager::currUserObj->UGameSetObj->Value_AutoTanSuo = "开启";
    run->CurrJinDu = 1;
    run->TResult = "胜利";
    // A retreat arrives with an empty result and its own flag. It does not overwrite TResult,
    // which keeps the "胜利" of the wave won before.
    Back("", true);
    EXPECT_TRUE(Has(Log(), "<color=#006000>在第 <color=blue>2</color> 波的战斗中紧急撤退了</color>"));
    RunSeconds(1.1);
    EXPECT_TRUE(Shown(kJieSuan));
    // By now 5.1 seconds have passed, well beyond the 3.5 of the automatic countdown, so a
    // countdown still running would have started a fight.
    RunSeconds(4);
    EXPECT_EQ(fights_, 0);
    EXPECT_EQ(run->TResult, "胜利");
}

// The question appears only when the last result is a win and waves remain, since only then is
// there a yield to halve. In the other cases the settlement opens on the click itself. Declining
// keeps the run open, and pressing again asks again.
TEST_F(RunScreen, RetreatLeavesAtOnceUnlessAWonWaveWithWavesLeftWouldBeHalved) {
    struct Case {
        const char* name;
        const char* result;
        int jinDu;
        bool asks;
    };
    for (const Case c : {Case{"before any fight", nullptr, 0, false}, Case{"after a lost fight", "失败", 1, false},
                         Case{"all waves won", "胜利", 4, false}, Case{"a won wave, waves left", "胜利", 2, true}}) {
        SCOPED_TRACE(c.name);
        run = NewRun(4);
        run->TResult = c.result;
        run->CurrJinDu = c.jinDu;
        CunDangManager::currTanSuoModel_temp = run;
        Enter();
        ASSERT_TRUE(Click(kHuDong + "comButton2"));
        EXPECT_EQ(Shown(kSure), c.asks);
        EXPECT_EQ(Shown(kJieSuan), !c.asks);
        if (!c.asks) continue;
        EXPECT_TRUE(Has(TextAt(kSure + "/Canvas/Image_content/comScrollText/Viewport/Content"), "提前撤退将导致收益减半"));
        ASSERT_TRUE(Answer(false));
        EXPECT_FALSE(Shown(kJieSuan));
        ASSERT_TRUE(Click(kHuDong + "comButton2"));
        ASSERT_TRUE(Answer(true));
        EXPECT_TRUE(Shown(kJieSuan));
    }
}

TEST_F(RunScreen, ExploringIsRefusedAfterTheLastWaveAndWithoutHp) {
    Enter();
    run->CurrFireModelObj->FXue_curr = 0;
    ASSERT_TRUE(Click(kHuDong + "comButton3"));
    EXPECT_TRUE(Has(Toast(), "已经不能再战斗了！"));
    // Hit points are still 0 here, yet the message is now about the finished run: the check for
    // remaining waves comes before the one for hit points.
    run->CurrJinDu = 4;
    ASSERT_TRUE(Click(kHuDong + "comButton3"));
    EXPECT_TRUE(Has(Toast(), "已经完成了全部探索内容！"));
    RunSeconds(0.1);
    EXPECT_EQ(fights_, 0);
    run->CurrJinDu = 0;
    // A single hit point is enough to be allowed to fight.
    run->CurrFireModelObj->FXue_curr = 1;
    ASSERT_TRUE(Click(kHuDong + "comButton3"));
    RunSeconds(0.1);
    EXPECT_EQ(fights_, 1);
}

TEST_F(RunScreen, PotionsNeedAFusedStomachAndAreUsedUpWhateverTheyDo) {
    potion_ = AddBag("高级生命药水", 1);
    Enter();
    ASSERT_TRUE(Click(kHuDong + "comButton1"));
    EXPECT_TRUE(Has(Toast(), "只有装备了部件胃才能使用道具"));
    EXPECT_EQ(pickerOpened_, 0);

    Fuse("胃", 0);
    run->CurrNengLiNameList->push_back("药水大师");
    run->CurrFireModelObj->FXue_curr = 100;
    ASSERT_TRUE(Click(kHuDong + "comButton1"));
    EXPECT_EQ(pickerOpened_, 1);
    // 100 + 1600 stops at the maximum of 1000, while the toast names the full 1600.
    EXPECT_EQ(run->CurrFireModelObj->FXue_curr, 1000);
    EXPECT_TRUE(Has(Toast(), "生命值恢复了<color=#006030>1600</color>点"));
    EXPECT_EQ(BagCount("高级生命药水"), 0);
    EXPECT_TRUE(Written("currGoodsList"));

    // Two potions are added so that one is left for the second press, which must use it up
    // although the bonus is refused.
    potion_ = AddBag("中级攻击药剂", 2);
    ASSERT_TRUE(Click(kHuDong + "comButton1"));
    ASSERT_EQ(run->CurrBuffList->size(), 1u);
    EXPECT_EQ(run->CurrBuffList->front()->BName, "物伤");
    EXPECT_EQ(run->CurrBuffList->front()->BValue, 240);
    EXPECT_EQ(RowText(kHuDong + "Scroll View_Buff/Viewport/Content", 0, "comText"), "<color=#3C3C3C>物伤提升240</color>");
    EXPECT_TRUE(Has(Log(), "获得BUFF：<color=#006030>物伤提升240</color>"));

    // A second bonus of one name only logs the refusal; the potion is gone all the same.
    ASSERT_TRUE(Click(kHuDong + "comButton1"));
    EXPECT_EQ(run->CurrBuffList->size(), 1u);
    EXPECT_EQ(run->CurrXiaoXiList->front(), "<color=red>由于当前类型的BUFF已存在，添加的BUFF没能产生效果</color>");
    EXPECT_EQ(BagCount("中级攻击药剂"), 0);
}

TEST_F(RunScreen, AnEnergyPotionAtFullEnergyIsUsedUpAndReportsItsFullAmount) {
    Fuse("胃", 0);
    CunDangManager::currUserObj->UNengLiang_curr = 400;
    potion_ = AddBag("初级能量药水", 1);
    Enter();
    ASSERT_TRUE(Click(kHuDong + "comButton1"));
    EXPECT_EQ(CunDangManager::currUserObj->UNengLiang_curr, 400);
    EXPECT_TRUE(Has(Toast(), "能量值恢复了<color=#006030>50</color>点"));
    EXPECT_EQ(BagCount("初级能量药水"), 0);
}

// Counters are matched to the task by its id and by the full requirement text. The first
// requirement goes 5 + 7 = 12 and stops at the needed 10; the second goes 2 + 3 = 5.
TEST_F(RunScreen, TheRunsKillCountersAreCreditedToTheTasksOnceUpToTheirNeed) {
    auto w = New<Work>();
    w->Id = "w1";
    w->WName = "屠戮野兽";
    w->WState = "未完成";
    w->WJiShaList = NewList<Ref<Work::JiShaModel>>();
    for (auto [name, need, done] : {std::tuple{"类别|野兽", 10, 5}, std::tuple{"灰狼", 20, 2}}) {
        auto k = New<Work::JiShaModel>();
        k->GuaiWuName = name;
        k->CountNeed = need;
        k->CountDone = done;
        w->WJiShaList->push_back(k);
    }
    CunDangManager::currWorkList->push_back(w);
    for (auto [name, count] : {std::pair{"类别|野兽", 7}, std::pair{"灰狼", 3}}) {
        auto c = New<FireModel::WorkJiShaModel>();
        c->WorkId = "w1";
        c->GName_work = name;
        c->Count = count;
        run->CurrWorkJiShaList->push_back(c);
    }
    run->CurrJinDu = 1;
    Back("失败");
    // The retreat button while the delayed end is pending: the run still ends once.
    ASSERT_TRUE(Click(kHuDong + "comButton2"));
    EXPECT_TRUE(Shown(kJieSuan));
    // Long enough for the delayed end of the defeat to come due after the button has already ended
    // the run. Crediting twice would leave the second counter at 8 instead of 5.
    RunSeconds(1.5);
    EXPECT_EQ(w->WJiShaList->at(0)->CountDone, 10);
    EXPECT_EQ(w->WJiShaList->at(1)->CountDone, 5);
    EXPECT_TRUE(Written("currWorkList"));
}

TEST_F(RunScreen, TheSettlementOpensEvenWhenTheTaskFileCannotBeWritten) {
    // Returning false makes that step fail. Only the final replace of the task file is hit, so the
    // other files are still written, and the player gets a message along with the settlement.
    eng::Files::SetStepHookForTest([](eng::Files::Step step, const std::filesystem::path& target) {
        return !(step == eng::Files::Step::Replace && target.filename() == "currWorkList.json");
    });
    Back("失败");
    RunSeconds(1.1);
    EXPECT_TRUE(Shown(kJieSuan));
    EXPECT_TRUE(Shown("Canvas/Panel_showMessage"));
}

TEST_F(RunScreen, SpoilRowsOpenTheirDescription) {
    run->CurrGoodsList->push_back(GoodsManager::CreateGoodsByGoodsBaseName("初级生命药水", 3, 1));
    Enter();
    const std::string rows = kHuDong + "Scroll View_GoodsGet/Viewport/Content";
    ASSERT_EQ(Rows(rows), 1);
    EXPECT_EQ(RowText(rows, 0, "showGoodsCount"), "×3");
    ASSERT_TRUE(ClickNode(*e_.FindPath(rows)->GetChild(0)));
    EXPECT_TRUE(Shown("Canvas/Panel_showMessage_more"));
}

}  // namespace
