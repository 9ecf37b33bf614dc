/*
 * Drives the task list through its tabs, rows and hand-in button and compares what it shows with
 * the texts WorkManager builds for the same tasks. Tasks must be added before OpenList reads them.
 * Filter and selection are separate: a tab changes which rows appear but not the chosen task,
 * while a hand-in or a new opening resets both. Two tests also erase a task behind the open
 * screen.
 */
#include <gtest/gtest.h>

#include "progression/WorkManager.h"
#include "test_tasks_support.h"

namespace {

using taskstest::kDetail;
using taskstest::kHandIn;
using taskstest::kMessage;

class TaskList : public taskstest::MainScene {
protected:
    // A finished recovery (its fragments in the bag), an unfinished hunt, and a recovery meant
    // for a level the level-30 player has not reached.
    void AddThreeTasks() {
        // The order matters because tests use positions: the recovery is row 0 and the default
        // choice, the hunt is row 1. Levels 5 and 27 are within the player's 30, level 40 is not.
        foot_ = AddWork("w-foot", "主线", "寻回部件-脚", 5);
        auto line = New<Work::GoodsNeedModel>();
        line->GoodsName = "核心碎片-脚";
        line->CountNeed = 20;
        foot_->WGoodsNeedList->push_back(line);
        auto reward = New<Work::GoodsNeedModel>();
        reward->GoodsName = "脚|中|野猪脚";
        reward->CountNeed = 1;
        foot_->WGoodsJiangLiList->push_back(reward);
        // One stack of 20 meets the need for 20 exactly, which is what brings up the hand-in
        // button.
        auto held = New<Goods>();
        held->GId = "g-frag";
        held->GName = held->GName_base = "核心碎片-脚";
        held->GSort = "任务";
        held->GCount = 20;
        held->GLevel = 1;
        CunDangManager::currGoodsList->push_back(held);

        hunt_ = AddWork("w-hunt", "其它", "屠戮人类", 27);
        NeedKills(hunt_, "类别|人类", 30, 10);
        wing_ = AddWork("w-wing", "主线", "寻回部件-翅膀", 40);
    }
    static std::string DetailOf(const Ref<Work>& w) {
        // The expected text comes from WorkManager itself, so these checks prove which task is
        // shown, not that its wording is right.
        return "<color=#4F4F4F>" + WorkManager::GetOneWorkDetialShow(w) + "</color>";
    }

    // The same objects as in currWorkList, so a state the screen changes can be read here, and an
    // erased task stays alive.
    Ref<Work> foot_, hunt_, wing_;
};

TEST_F(TaskList, OpeningSelectsTheFirstOpenTaskAndLeavesOutTasksAboveThePlayersLevel) {
    AddThreeTasks();
    OpenList();
    ASSERT_EQ(RowCount(), 2);
    EXPECT_EQ(RowText(0), WorkManager::GetOneWorkSimpleShow(foot_, true));
    EXPECT_EQ(RowText(1), WorkManager::GetOneWorkSimpleShow(hunt_, false));
    EXPECT_EQ(TextAt(kDetail), DetailOf(foot_));
    EXPECT_TRUE(Shown(kHandIn)) << "the recovery's fragments are all in the bag";
}

TEST_F(TaskList, PressingARowSelectsItAndTheHandInFollowsItsState) {
    AddThreeTasks();
    OpenList();
    // Read after opening, so the difference is the row press alone.
    const int clicks = Plays(AudioManager::YinXiao::点击);
    ASSERT_TRUE(ClickRow(1));
    EXPECT_EQ(Plays(AudioManager::YinXiao::点击), clicks + 1);
    EXPECT_EQ(RowText(0), WorkManager::GetOneWorkSimpleShow(foot_, false));
    EXPECT_EQ(RowText(1), WorkManager::GetOneWorkSimpleShow(hunt_, true));
    EXPECT_EQ(TextAt(kDetail), DetailOf(hunt_));
    EXPECT_FALSE(Shown(kHandIn)) << "10 of 30 kills";
}

TEST_F(TaskList, ATabNarrowsTheListButKeepsTheSelectionEvenWhenItShowsNoRows) {
    AddThreeTasks();
    OpenList();
    ASSERT_TRUE(ClickTab("其它"));
    Frame();
    ASSERT_EQ(RowCount(), 1);
    // False although it is the sole row: the recovery is still chosen and has no row under this
    // tab.
    EXPECT_EQ(RowText(0), WorkManager::GetOneWorkSimpleShow(hunt_, false));
    EXPECT_EQ(TextAt(kDetail), DetailOf(foot_));

    // With the hunt gone, the tab shows nothing at all, and the recovery is still the one shown.
    CunDangManager::currWorkList->erase(CunDangManager::currWorkList->begin() + 1);
    // The erase did not go through the screen, so leaving the tab and coming back makes it build
    // its rows again.
    ASSERT_TRUE(ClickTab("主线"));
    ASSERT_TRUE(ClickTab("其它"));
    Frame();
    EXPECT_EQ(RowCount(), 0);
    EXPECT_EQ(TextAt(kDetail), DetailOf(foot_));
    EXPECT_TRUE(Shown(kHandIn));
}

TEST_F(TaskList, HandingInRunsTheCallbackAndReturnsToAllWithTheFirstRemainingTaskChosen) {
    AddThreeTasks();
    OpenList();
    // Starts on a narrowed tab. If the filter stayed, the hunt, which is of another type, would
    // have no row afterwards.
    ASSERT_TRUE(ClickTab("主线"));
    Frame();
    const int pages = Plays(AudioManager::YinXiao::翻书);
    ASSERT_TRUE(Click(kHandIn));
    Frame();

    EXPECT_EQ(callbacks_, 1);
    EXPECT_EQ(Plays(AudioManager::YinXiao::翻书), pages + 1);
    EXPECT_EQ(foot_->WState, "已完成");
    EXPECT_TRUE(std::filesystem::exists(dir_ / "cundang1" / "currWorkList.json"));
    // The finished recovery drops out and the wing task is above the player's level, which leaves
    // the hunt.
    ASSERT_EQ(RowCount(), 1);
    EXPECT_EQ(RowText(0), WorkManager::GetOneWorkSimpleShow(hunt_, true));
    EXPECT_EQ(TextAt(kDetail), DetailOf(hunt_));
    // Back on every type, and the tabs say so.
    EXPECT_EQ(TabText(0), "<color=red>全部</color>");
    EXPECT_EQ(TabText(1), "<color=#6C6C6C>主线</color>");

    ASSERT_TRUE(Shown("Canvas/Panel_showMessage"));
    EXPECT_EQ(TextAt(kMessage + "showTitle"), "任务完成");
    const std::string reward = TextAt(kMessage + "comScrollText/Viewport/Content");
    // Finding the text at position 0 means the message starts with it.
    EXPECT_EQ(reward.rfind("任务 <color=blue>寻回部件-脚", 0), 0u) << reward;
    EXPECT_NE(reward.find("解锁部件：脚"), std::string::npos) << reward;
    for (int i = 0; i < 600; ++i) Frame();  // ten seconds: the reward stays until it is closed
    EXPECT_TRUE(Shown("Canvas/Panel_showMessage"));
}

TEST_F(TaskList, AHandInOfATaskThatIsNoLongerThereShowsTheRefusalInTheSameDialog) {
    AddThreeTasks();
    OpenList();
    // Erased after opening, while the recovery is still chosen and its button is up. Erased
    // earlier, the hunt would be chosen and there would be no button to press.
    CunDangManager::currWorkList->erase(CunDangManager::currWorkList->begin());
    ASSERT_TRUE(Click(kHandIn));
    Frame();
    EXPECT_EQ(TextAt(kMessage + "showTitle"), "任务完成");
    EXPECT_EQ(TextAt(kMessage + "comScrollText/Viewport/Content"),
              "<color=red>根据任务名称《寻回部件-脚》获取任务失败</color>");
    EXPECT_EQ(CunDangManager::currGoodsList->at(0)->GCount, 20) << "nothing was taken";
    ASSERT_EQ(RowCount(), 1);
    EXPECT_EQ(TextAt(kDetail), DetailOf(hunt_));
}

TEST_F(TaskList, WithoutOpenTasksTheListIsEmptyAndTheBoxSaysNothingIsChosen) {
    // The player's task list is not empty here, but its one task needs level 40 and so gets no
    // row.
    AddWork("w-wing", "主线", "寻回部件-翅膀", 40);
    OpenList();
    EXPECT_EQ(RowCount(), 0);
    EXPECT_EQ(TextAt(kDetail), "<color=#5B5B5B>没选中任何任务</color>");
    EXPECT_FALSE(Shown(kHandIn));
}

TEST_F(TaskList, OpeningAgainForgetsTheFilterAndTheChoiceOfTheLastVisit) {
    AddThreeTasks();
    OpenList();
    ASSERT_TRUE(ClickRow(1));
    ASSERT_TRUE(ClickTab("其它"));
    // Hiding the node keeps the same screen, so the old tab and choice would still be there if
    // opening did not reset them.
    e_.FindPath("Canvas/Panel_WorkList")->SetActive(false);
    OpenList();
    ASSERT_EQ(RowCount(), 2);
    EXPECT_EQ(RowText(0), WorkManager::GetOneWorkSimpleShow(foot_, true));
    EXPECT_EQ(TextAt(kDetail), DetailOf(foot_));
    EXPECT_EQ(TabText(0), "<color=red>全部</color>");
    EXPECT_EQ(TabText(2), "<color=#6C6C6C>其它</color>");
}

}  // namespace
