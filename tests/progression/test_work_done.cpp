/*
 * Hands tasks in through WorkManager::DoneWork and checks what that does to the task list, bag,
 * parts, unlocks, slot files and returned text. Each test puts a task and bag entries into the
 * shared CunDangManager lists, calls DoneWork by task name, then reads the same lists back. Main
 * tasks stay in the list as done, while side tasks are removed and replaced. The side-task test
 * must script its random draws before the call, in the order DoneWork uses them.
 */
#include <gtest/gtest.h>

#include "progression/BuJianManager.h"
#include "progression/GoodsManager.h"
#include "progression/WorkManager.h"
#include "test_work_support.h"

namespace {

using worktest::WorkTest;

// One name-and-count line, used for needs and rewards alike because both lists hold the same
// model.
Ref<Work::GoodsNeedModel> Line(const char* name, int count) {
    auto l = New<Work::GoodsNeedModel>();
    l->GoodsName = name;
    l->CountNeed = count;
    return l;
}

// The first recovery task as a new slot has it.
Ref<Work> FootTask() {
    // The level given is the minimum of 5; the texts show it as L8, three higher.
    const Ref<Work> w = testsupport::AddTask("w-foot", "主线", "寻回部件-脚", 5);
    w->WGoodsNeedList->push_back(Line("核心碎片-脚", 20));
    w->WGoodsJiangLiList->push_back(Line("脚|中|野猪脚", 1));
    return w;
}

// The kill line is already full at 30 of 30, so the task can be handed in without crediting any
// kills first.
Ref<Work> HuntTask() {
    const Ref<Work> w = testsupport::AddTask("w-hunt", "其它", "屠戮人类", 27, nullptr);
    auto kill = New<Work::JiShaModel>();
    kill->GuaiWuName = "类别|人类";
    kill->CountNeed = 30;
    kill->CountDone = 30;
    w->WJiShaList->push_back(kill);
    return w;
}

// The size test has to come first: with a longer tail the unsigned subtraction would wrap around
// and compare would throw.
bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// False covers both a locked type and one that is not listed at all.
bool Unlocked(const char* type) {
    for (const auto& e : *CunDangManager::currUserObj->UJieSuoBuJianList) {
        if (e->BType == type) return e->IsJieSuo;
    }
    return false;
}

}  // namespace

// The task asks for 20 fragments and the bag holds 27, yet all 27 leave the bag. Contrast this
// with an ordinary item, where only the needed count is taken.
TEST_F(WorkTest, HandingInARecoveryTakesEveryFragmentGrantsThePartAndUnlocksItsType) {
    auto task = FootTask();
    BagEntry("核心碎片-脚", "任务", 27);
    BagEntry("融合晶石", "材料", 3);
    const std::string text = WorkManager::DoneWork("寻回部件-脚");

    EXPECT_EQ(task->WState, "已完成");
    EXPECT_EQ(CunDangManager::currWorkList->size(), 1u);  // a main task stays
    ASSERT_EQ(CunDangManager::currBuJianList->size(), 1u);
    const Ref<BuJian> part = CunDangManager::currBuJianList->at(0);
    EXPECT_EQ(part->BName, "野猪脚");
    EXPECT_EQ(part->BChiCun, "中");
    // The part takes the player's level, 30 in this fixture, and not the task's.
    EXPECT_EQ(part->BLevel, 30);
    EXPECT_EQ(part->BPaiYiValue, 1);
    // The fragments went whole; what remains is the crystals and the part's own entry.
    ASSERT_EQ(CunDangManager::currGoodsList->size(), 2u);
    EXPECT_EQ(CunDangManager::currGoodsList->at(0)->GName, "融合晶石");
    EXPECT_EQ(CunDangManager::currGoodsList->at(1)->GSort, "部件");
    EXPECT_TRUE(Unlocked("脚"));
    EXPECT_EQ(text, "任务 <color=blue>寻回部件-脚 L8</color> 完成\n获得如下奖励：\n<color=#642100>" +
                        BuJianManager::GetBuJianShowNameByBuJianObj(part) + "</color>\n<color=#842B00>解锁部件：脚</color>");
    // The task list and the player record are separate slot files, and the hand-in has to save
    // both.
    EXPECT_NE(ReadFile(SlotFile("currWorkList")).find("\"WState\":\"已完成\""), std::string::npos);
    EXPECT_NE(ReadFile(SlotFile("currUserObj")).find("{\"BType\":\"脚\",\"IsJieSuo\":true}"), std::string::npos);
    // Done is done: a second hand-in finds no open task.
    EXPECT_EQ(WorkManager::DoneWork("寻回部件-脚"), "<color=red>根据任务名称《寻回部件-脚》获取任务失败</color>");
}

// Only 20 of the 25 crystals are taken, leaving 5. The reward name missing from the catalogue adds
// neither a bag entry nor a text line, and does not stop the reward before it. The unlock still
// happens although no need or reward here names a part.
TEST_F(WorkTest, AnOrdinaryItemLosesOnlyWhatTheTaskAsksForAndItemRewardsStack) {
    auto task = FootTask();
    task->WGoodsNeedList->at(0)->GoodsName = "融合晶石";
    task->WGoodsJiangLiList = NewList<Ref<Work::GoodsNeedModel>>({Line("幸运水晶", 2), Line("不存在的物品", 1)});
    BagEntry("融合晶石", "材料", 25);
    const std::string text = WorkManager::DoneWork("寻回部件-脚");
    const auto& bag = *CunDangManager::currGoodsList;
    ASSERT_EQ(bag.size(), 2u);
    EXPECT_EQ(bag.at(0)->GName, "融合晶石");
    EXPECT_EQ(bag.at(0)->GCount, 5);
    EXPECT_EQ(bag.at(1)->GName, "幸运水晶");
    EXPECT_EQ(bag.at(1)->GCount, 2);
    // A line for the unknown reward would have made a fourth break.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3) << text;  // title, one item, the unlock
}

// One fragment short, 19 of 20, must leave the task state, bag, parts and unlocks untouched: needs
// are checked before anything is taken. The refusal is recognised by its red tag at the very start
// of the text.
TEST_F(WorkTest, ATaskWhoseNeedsAreNotMetIsRefusedAndNothingChanges) {
    auto task = FootTask();
    auto held = BagEntry("核心碎片-脚", "任务", 19);
    const std::string text = WorkManager::DoneWork("寻回部件-脚");
    EXPECT_TRUE(text.rfind("<color=red>", 0) == 0) << text;
    EXPECT_EQ(task->WState, "未完成");
    EXPECT_EQ(held->GCount, 19);
    EXPECT_EQ(CunDangManager::currGoodsList->size(), 1u);
    EXPECT_TRUE(CunDangManager::currBuJianList->empty());
    EXPECT_FALSE(Unlocked("脚"));
    EXPECT_EQ(WorkManager::DoneWork("寻回部件-翅膀"), "<color=red>根据任务名称《寻回部件-翅膀》获取任务失败</color>");
}

// A part reward needs exactly three fields separated by "|". Two fields and four fields are both
// skipped and logged with their full text, while the well-formed third line is still granted and
// the task still completes.
TEST_F(WorkTest, APartRewardThatDoesNotSplitInThreeIsSkippedWithAnErrorLine) {
    auto task = FootTask();
    task->WGoodsJiangLiList = NewList<Ref<Work::GoodsNeedModel>>(
        {Line("脚|野猪脚", 1), Line("脚|中|野猪脚|多余", 1), Line("翅膀|中|风蛇翅膀", 1)});
    BagEntry("核心碎片-脚", "任务", 20);
    WorkManager::DoneWork("寻回部件-脚");
    ASSERT_EQ(CunDangManager::currBuJianList->size(), 1u);
    EXPECT_EQ(CunDangManager::currBuJianList->at(0)->BName, "风蛇翅膀");
    EXPECT_TRUE(LoggedContaining(eng::LogType::Error, "脚|野猪脚"));
    EXPECT_TRUE(LoggedContaining(eng::LogType::Error, "脚|中|野猪脚|多余"));
    EXPECT_EQ(task->WState, "已完成");
}

TEST_F(WorkTest, ASideTaskPaysRandomRewardsAndIsReplacedAtOnce) {
    HuntTask();
    // Equipment roll 51 (blue) and count 3; potion 50 and scroll 30 miss; crystal 29 hits,
    // index 1; then the next side task: a hunt, the first family.
    Script({51, 3, 50, 30, 29, 1, 1, 0});
    // Eight draws are consumed in all. The index draw after 29 exists only because the crystal
    // roll hit, so a changed chance or an added roll shifts every later value in the script.
    const std::string text = WorkManager::DoneWork("屠戮人类");
    const auto& bag = *CunDangManager::currGoodsList;
    ASSERT_EQ(bag.size(), 2u);
    EXPECT_EQ(bag.at(0)->GName, "蓝色装备");
    EXPECT_EQ(bag.at(0)->GCount, 3);
    EXPECT_EQ(bag.at(0)->GLevel, 30);
    EXPECT_EQ(bag.at(1)->GName, "连接水晶");
    EXPECT_EQ(bag.at(1)->GCount, 1);
    EXPECT_TRUE(EndsWith(text, "\n<color=#842B00>获得物品[" + GoodsManager::GetGoodsShowNameByGoodsObj(bag.at(1), true) +
                                   "]</color>"))
        << text;
    ASSERT_EQ(CunDangManager::currWorkList->size(), 1u);
    EXPECT_EQ(CunDangManager::currWorkList->at(0)->WName, "屠戮狗头人");
    // The new task has its own Id, so it is not the old entry renamed.
    EXPECT_NE(CunDangManager::currWorkList->at(0)->Id, "w-hunt");

    struct Case { double roll; const char* kind; };
    // The edges of the equipment roll: up to 50 is green, 51 to 80 blue, from 81 purple. The three
    // rolls of 100 all miss, so no crystal index is drawn and seven values are enough.
    for (const Case c : {Case{50, "绿色装备"}, Case{80, "蓝色装备"}, Case{81, "紫色装备"}}) {
        // Both lists are emptied each round, because the previous hand-in left its reward in the
        // bag and a new side task in the list.
        CunDangManager::currGoodsList->clear();
        CunDangManager::currWorkList->clear();
        HuntTask();
        Script({c.roll, 1, 100, 100, 100, 1, 0});
        WorkManager::DoneWork("屠戮人类");
        ASSERT_EQ(CunDangManager::currGoodsList->size(), 1u);
        EXPECT_EQ(CunDangManager::currGoodsList->at(0)->GName, c.kind) << c.roll;
    }
}
