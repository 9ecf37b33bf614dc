/*
 * Steers WorkManager::CreateZhiXianWork with scripted draws to pin down which side tasks each
 * level can receive and how a task is built. The first draw decides between dungeon and family,
 * and the second picks an entry from the pool that the player's level opens. Each call appends to
 * the shared task list, saves it and restarts the refresh countdown, and the last two happen even
 * when the pool is empty.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/TimerManager.h"
#include "progression/WorkManager.h"
#include "test_work_support.h"

namespace {

using worktest::WorkTest;

}  // namespace

class ZhiXianPools : public WorkTest {
public:
    // The order matters: the kind is drawn first, then the index into that kind's pool.
    void ScriptFor(int kindRoll, int index) { Script({static_cast<double>(kindRoll), static_cast<double>(index)}); }
};

TEST_F(ZhiXianPools, TheLevelDecidesThePoolAndTheRollTheKind) {
    // Collects the names reachable at one level and kind. Twenty indexes are more than the largest
    // pool checked here, 16 names, and the set folds repeats together.
    auto pool = [this](int level, int kindRoll) {
        std::set<std::string> names;
        for (int i = 0; i < 20; ++i) {
            ScriptFor(kindRoll, i);
            // Emptied before each call, so an entry found afterwards can only come from that call.
            CunDangManager::currWorkList->clear();
            SetLevel(level);
            WorkManager::CreateZhiXianWork();
            if (!CunDangManager::currWorkList->empty()) names.insert(CunDangManager::currWorkList->back()->WName);
        }
        return names;
    };
    // 81 to 100 is a dungeon, 1 to 80 a family: the edges of the kind roll.
    EXPECT_EQ(pool(20, 81), (std::set<std::string>{"通关哀嚎洞穴"}));
    EXPECT_EQ(pool(20, 100), (std::set<std::string>{"通关哀嚎洞穴"}));
    EXPECT_EQ(pool(20, 80),
              (std::set<std::string>{"屠戮狗头人", "屠戮人类", "屠戮豺狼人", "屠戮鱼人", "屠戮野兽"}));
    // At 29 the family pool has one name more than the five at level 20.
    EXPECT_EQ(pool(29, 1).size(), 6u);  // "兽人" from 25
    EXPECT_EQ(pool(60, 90).size(), 13u);
    EXPECT_EQ(pool(60, 1).size(), 16u);
    EXPECT_TRUE(pool(59, 1).count("屠戮异族"));
    EXPECT_FALSE(pool(59, 1).count("屠戮龙类"));
}

// A dungeon task asks for one kill of a named boss, a family task for 30 kills under a "类别|" name.
// That prefix must match what is passed when kills are credited.
TEST_F(ZhiXianPools, ATaskIsBuiltWithOneKillLineAndRestartsTheCountdown) {
    SetLevel(33);
    ScriptFor(81, 3);  // the fourth dungeon open at 33: "影牙城堡"
    WorkManager::CreateZhiXianWork();
    ASSERT_EQ(CunDangManager::currWorkList->size(), 1u);
    const Work& w = *CunDangManager::currWorkList->at(0);
    EXPECT_EQ(w.WName, "通关影牙城堡");
    EXPECT_EQ(w.WType, "其它");
    EXPECT_EQ(w.WLevel_min, 30);
    EXPECT_EQ(WorkManager::GetWorkNameByWorkObj(CunDangManager::currWorkList->at(0)), "通关影牙城堡 L33");
    EXPECT_EQ(w.WMapName, "不限");
    EXPECT_EQ(w.WMiaoShu, "无");
    EXPECT_EQ(w.WState, "未完成");
    EXPECT_EQ(w.WJiangLiStr, "");
    // Empty and null are distinct states of this string, and a new task must have the empty one.
    EXPECT_FALSE(w.WJiangLiStr.IsNull());
    ASSERT_TRUE(w.WGoodsNeedList && w.WGoodsJiangLiList && w.WJiShaList);
    EXPECT_TRUE(w.WGoodsNeedList->empty());
    EXPECT_TRUE(w.WGoodsJiangLiList->empty());
    ASSERT_EQ(w.WJiShaList->size(), 1u);
    EXPECT_EQ(w.WJiShaList->at(0)->GuaiWuName, "大法师阿鲁高");
    EXPECT_EQ(w.WJiShaList->at(0)->CountNeed, 1);
    EXPECT_EQ(w.WJiShaList->at(0)->CountDone, 0);
    EXPECT_EQ(TimerManager::Instance().GetDaoJiShiShengYuMinutes("支线任务刷新CD"), 15);
    EXPECT_TRUE(std::filesystem::exists(SlotFile("currWorkList")));

    // The second task is appended behind the first, so side tasks can pile up.
    ScriptFor(1, 0);
    WorkManager::CreateZhiXianWork();
    const Work& hunt = *CunDangManager::currWorkList->at(1);
    EXPECT_EQ(hunt.WName, "屠戮狗头人");
    EXPECT_EQ(hunt.WJiShaList->at(0)->GuaiWuName, "类别|狗头人");
    EXPECT_EQ(hunt.WJiShaList->at(0)->CountNeed, 30);
}

TEST_F(ZhiXianPools, BelowLevelTwentyNothingIsAddedButTheListIsSavedAndTheCountdownRestarted) {
    SetLevel(19);
    // Only the kind roll is scripted for each call. Both kinds are tried because each has its own
    // pool, and both are empty at level 19.
    for (double kind : {1.0, 100.0}) {
        Script({kind});  // an empty pool draws no pick
        WorkManager::CreateZhiXianWork();
    }
    EXPECT_TRUE(CunDangManager::currWorkList->empty());
    EXPECT_TRUE(std::filesystem::exists(SlotFile("currWorkList")));
    EXPECT_EQ(TimerManager::Instance().GetDaoJiShiShengYuMinutes("支线任务刷新CD"), 15);
}
