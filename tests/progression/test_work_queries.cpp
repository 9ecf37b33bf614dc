/*
 * Checks how tasks are listed, looked up, credited with kills, judged complete, turned into text
 * and read from the slot. The helpers build tasks straight into the shared task list, and bag
 * entries supply the held amounts that completion and the texts depend on. Listings and lookups
 * compare the stored state, but completion is worked out from the kill lines and the bag, so the
 * two can differ. A task list that could not be read stays null, which keeps later saves from
 * replacing its file.
 */
#include <gtest/gtest.h>

#include "progression/WorkManager.h"
#include "test_work_support.h"

namespace {

using worktest::WorkTest;

// Created without an Id, since these tests find tasks by name, map or the returned reference.
Ref<Work> Task(const char* type, const char* name, int levelMin, const char* state, const char* map = "不限") {
    return testsupport::AddTask(nullptr, type, name, levelMin, map, state, "无");
}

void Need(const Ref<Work>& w, const char* goods, int count) {
    auto l = New<Work::GoodsNeedModel>();
    l->GoodsName = goods;
    l->CountNeed = count;
    w->WGoodsNeedList->push_back(l);
}

// Returns the stored line, so a test can watch its count change or set it directly.
Ref<Work::JiShaModel> Kill(const Ref<Work>& w, const char* name, int need, int done = 0) {
    auto l = New<Work::JiShaModel>();
    l->GuaiWuName = name;
    l->CountNeed = need;
    l->CountDone = done;
    w->WJiShaList->push_back(l);
    return l;
}

// Joins the names in list order, so one comparison covers both which tasks were chosen and their
// order.
std::string Names(const List<Ref<Work>>& list) {
    std::string s;
    for (const auto& w : *list) s += (s.empty() ? "" : ",") + w->WName;
    return s;
}

}  // namespace

// The level limit is inclusive: at level 30 the task with minimum 30 is listed and the one with 32
// is not. "全部" switches off the type or state filter, and an empty key matches every name. An
// unknown type gives an empty list.
TEST_F(WorkTest, ListingsFilterByLevelTypeNameAndStateInListOrder) {
    SetLevel(30);
    Task("主线", "寻回部件-脚", 5, "已完成", "艾尔文森林");
    Task("主线", "寻回部件-腺体", 30, "未完成", "荆棘谷");
    Task("主线", "寻回部件-翅膀", 32, "未完成", "奥特兰克山脉");  // above the player's level
    Task("其它", "屠戮人类", 27, "未完成");
    struct Case { const char* type; const char* key; const char* state; const char* want; };
    const Case cases[] = {
        {"全部", "", "全部", "寻回部件-脚,寻回部件-腺体,屠戮人类"},
        {"主线", "", "全部", "寻回部件-脚,寻回部件-腺体"},
        {"其它", "", "未完成", "屠戮人类"},
        {"全部", "部件", "未完成", "寻回部件-腺体"},
        {"全部", "", "已完成", "寻回部件-脚"},
        {"别的", "", "全部", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Names(WorkManager::GetWorkListByTiaoJian(c.type, c.key, c.state)), c.want) << c.type << c.key << c.state;
    }
    // Lookups by name or map are narrower than listings: they return open tasks within the
    // player's level only. "寻回部件-脚" is therefore listed above but not found here.
    EXPECT_EQ(WorkManager::GetWorkByWName("寻回部件-腺体")->WMapName, "荆棘谷");
    EXPECT_FALSE(WorkManager::GetWorkByWName("寻回部件-脚"));    // done
    EXPECT_FALSE(WorkManager::GetWorkByWName("寻回部件-翅膀"));  // not reached
    EXPECT_EQ(WorkManager::GetWorkByMapName("荆棘谷")->WName, "寻回部件-腺体");
    EXPECT_FALSE(WorkManager::GetWorkByMapName("不限"));  // side tasks have no map
    EXPECT_FALSE(WorkManager::GetWorkByMapName("艾尔文森林"));
}

// Credit goes to matching lines of open tasks, including a second line in the same task and a task
// far above the player's level. Done tasks are passed over.
TEST_F(WorkTest, KillsAreCreditedToOpenTasksByExactNameUpToTheirNeed) {
    auto open = Task("其它", "通关死亡矿井", 22, "未完成");
    auto done = Task("主线", "寻回部件-脚", 5, "已完成");
    auto hunt = Task("其它", "屠戮人类", 27, "未完成");
    auto boss = Kill(open, "范克里夫", 3, 1);
    auto twice = Kill(open, "范克里夫", 1);
    auto old = Kill(done, "范克里夫", 5);
    auto family = Kill(hunt, "类别|人类", 30);
    auto high = Task("其它", "通关影牙城堡", 57, "未完成");  // any level counts
    auto highKill = Kill(high, "范克里夫", 2);

    // The three open lines lack 2, 1 and 2 kills, so five kills fill them all; the first starts at
    // 1 and stops at its need of 3.
    WorkManager::AddJiShaCount("范克里夫", 5);
    EXPECT_EQ(boss->CountDone, 3);
    EXPECT_EQ(twice->CountDone, 1);
    EXPECT_EQ(highKill->CountDone, 2);
    EXPECT_EQ(old->CountDone, 0);
    // The name must match the whole text of the line. A family kill counts only when the caller
    // passes it with the "类别|" prefix.
    WorkManager::AddJiShaCount("人类", 1);
    EXPECT_EQ(family->CountDone, 0);
    WorkManager::AddJiShaCount("类别|人类", 4);
    EXPECT_EQ(family->CountDone, 4);
    EXPECT_FALSE(std::filesystem::exists(SlotFile("currWorkList")));  // counting saves nothing
}

// Needs are compared with the first bag entry of that name. With 19 in the first and 40 in the
// second the task is still open: the entries are neither added up nor searched for a larger one.
TEST_F(WorkTest, ATaskIsDoneWhenEveryKillLineIsFullAndTheFirstBagEntryHoldsEnough) {
    auto w = Task("主线", "寻回部件-脚", 5, "未完成");
    // With nothing to fail, a task without lines counts as complete.
    EXPECT_TRUE(WorkManager::CheckWorkIsDown(w));  // no lines at all
    Need(w, "核心碎片-脚", 20);
    EXPECT_FALSE(WorkManager::CheckWorkIsDown(w));
    auto first = BagEntry("核心碎片-脚", "任务", 19);
    BagEntry("核心碎片-脚", "任务", 40);  // only the first entry counts
    EXPECT_FALSE(WorkManager::CheckWorkIsDown(w));
    first->GCount = 20;
    EXPECT_TRUE(WorkManager::CheckWorkIsDown(w));
    auto k = Kill(w, "范克里夫", 1);
    EXPECT_FALSE(WorkManager::CheckWorkIsDown(w));
    k->CountDone = 1;
    w->WState = "已完成";  // the stored state is not looked at
    EXPECT_TRUE(WorkManager::CheckWorkIsDown(w));
    // A null task is answered with false rather than dereferenced.
    EXPECT_FALSE(WorkManager::CheckWorkIsDown(nullptr));
}

// The need line shows held against needed, 12 from the bag out of 20, and the kill line done
// against needed. Rewards are printed as stored, fields and all. The level in the name is the
// minimum plus 3: 5 gives L8 and 27 gives L30.
TEST_F(WorkTest, TextsShowTypeStateNameAndEveryLine) {
    auto w = Task("主线", "寻回部件-脚", 5, "未完成");
    w->WMiaoShu = "苍澜灵枢感应到此部件散落于艾尔文森林那片区域，必须要寻回来";
    Need(w, "核心碎片-脚", 20);
    Kill(w, "类别|人类", 30, 7);
    auto reward = New<Work::GoodsNeedModel>();
    reward->GoodsName = "脚|中|野猪脚";
    reward->CountNeed = 1;
    w->WGoodsJiangLiList->push_back(reward);
    BagEntry("核心碎片-脚", "任务", 12);

    // The flag selects the colour of the name: red when true, the normal colour when false.
    EXPECT_EQ(WorkManager::GetOneWorkSimpleShow(w, true),
              "<color=#9400D3>主线</color>[<color=#842B00>未完成</color>]\n<color=red>寻回部件-脚 L8</color>");
    EXPECT_EQ(WorkManager::GetOneWorkDetialShow(w),
              "类型：<color=#9400D3>主线</color>"
              "\n名称：<color=#003E3E>寻回部件-脚 L8</color>"
              "\n描述：<color=#642100>苍澜灵枢感应到此部件散落于艾尔文森林那片区域，必须要寻回来</color>"
              "\n需求：<color=#842B00>核心碎片-脚 × 12 / 20</color>"
              "\n击杀：<color=#EA0000>类别|人类 × 7 / 30</color>"
              "\n奖励：<color=#006030>脚|中|野猪脚 × 1</color>");
    w->WJiShaList->clear();
    CunDangManager::currGoodsList->front()->GCount = 20;
    auto side = Task("其它", "屠戮人类", 27, "未完成");
    // The side task is stored as open but shown as done: it has no lines, and the text uses the
    // computed result instead of the stored state.
    EXPECT_EQ(WorkManager::GetOneWorkSimpleShow(side, false),
              "<color=#003D79>其它</color>[<color=#006030>已完成</color>]\n<color=#003E3E>屠戮人类 L30</color>");
    EXPECT_EQ(WorkManager::GetColorByWorkType("支线"), "");
}

// The two failures need opposite handling. A missing file is normal for a new slot, so an empty
// list is created and written at once. A damaged file may still hold progress, so the list stays
// null and the bytes on disk must not change.
TEST_F(WorkTest, AMissingTaskFileStartsEmptyAndADamagedOneIsLeftAlone) {
    CunDangManager::currWorkList = nullptr;
    EXPECT_EQ(WorkManager::ReadWorkList(), SaveReadStatus::Missing);
    ASSERT_TRUE(CunDangManager::currWorkList);
    EXPECT_TRUE(CunDangManager::currWorkList->empty());
    EXPECT_EQ(ReadFile(SlotFile("currWorkList")), "\xEF\xBB\xBF[]");

    // Cut off after the first member, so the array and object never close.
    const std::string damaged = "\xEF\xBB\xBF[{\"WName\":\"寻回部件-脚\",";
    WriteFile(SlotFile("currWorkList"), damaged);
    EXPECT_EQ(WorkManager::ReadWorkList(), SaveReadStatus::Unreadable);
    EXPECT_FALSE(CunDangManager::currWorkList);
    // Both calls normally write the task file; with a null list they have to leave it alone.
    WorkManager::SaveWorkList();
    WorkManager::CreateZhiXianWork();
    EXPECT_EQ(ReadFile(SlotFile("currWorkList")), damaged);
}
