/*
 * Runs WorkManager::CreateZhuXianWorkList against different unlock states and checks the split it
 * makes. A locked part type becomes a recovery task in the shared task list, while an unlocked one
 * has its finished part put in the temporary queue of parts to add. The unlock flags therefore
 * have to be set before the call. The resulting list is saved even when it is empty.
 */
#include <gtest/gtest.h>

#include "progression/WorkManager.h"
#include "test_work_support.h"

namespace {

using worktest::WorkTest;

// Changes only the record in memory; a type that is not listed is silently ignored.
void Unlock(const char* type) {
    for (const auto& e : *CunDangManager::currUserObj->UJieSuoBuJianList) {
        if (e->BType == type) e->IsJieSuo = true;
    }
}

// Strips the common prefix by its length in bytes, which is right for multi-byte text because
// substr counts bytes too. A name shorter than the prefix would throw.
std::string TaskTypes() {
    std::string s;
    for (const auto& w : *CunDangManager::currWorkList) s += (s.empty() ? "" : ",") + w->WName.str().substr(std::string("寻回部件-").size());
    return s;
}

}  // namespace

// The player's level does not limit creation: at level 6 the task with minimum 30 is made as well.
// The order is the chain's own and differs from the unlock list, where "爪" comes second.
TEST_F(WorkTest, ANewPlayerGetsTheFifteenRecoveryTasksInChainOrder) {
    SetLevel(6);
    WorkManager::CreateZhuXianWorkList();
    EXPECT_EQ(TaskTypes(), "脚,心脏,皮,爪,角,胃,腺体,翅膀,尖刺,壳,牙,眼睛,尾巴,钳子,肌腱");
    for (const auto& w : *CunDangManager::currWorkList) {
        EXPECT_EQ(w->WType, "主线");
        EXPECT_EQ(w->WState, "未完成");
        ASSERT_EQ(w->WGoodsNeedList->size(), 1u);
        EXPECT_EQ(w->WGoodsNeedList->at(0)->CountNeed, 20);
        EXPECT_TRUE(w->WJiShaList && w->WJiShaList->empty());
        ASSERT_EQ(w->WGoodsJiangLiList->size(), 1u);
        EXPECT_EQ(w->WGoodsJiangLiList->at(0)->CountNeed, 1);
        EXPECT_EQ(w->WJiangLiStr, "");
    }
    const Work& first = *CunDangManager::currWorkList->at(0);
    EXPECT_EQ(first.WLevel_min, 5);
    EXPECT_EQ(first.WMapName, "艾尔文森林");
    EXPECT_EQ(first.WMiaoShu, "苍澜灵枢感应到此部件散落于艾尔文森林那片区域，必须要寻回来");
    EXPECT_EQ(first.WGoodsNeedList->at(0)->GoodsName, "核心碎片-脚");
    EXPECT_EQ(first.WGoodsJiangLiList->at(0)->GoodsName, "脚|中|野猪脚");
    const Work& gland = *CunDangManager::currWorkList->at(6);
    EXPECT_EQ(gland.WGoodsJiangLiList->at(0)->GoodsName, "腺体|小|蛇腺体");
    EXPECT_EQ(gland.WLevel_min, 30);
    EXPECT_NE(first.Id, gland.Id);
    EXPECT_TRUE(!CunDangManager::tempData_BuJianAddList || CunDangManager::tempData_BuJianAddList->empty());
    EXPECT_NE(ReadFile(SlotFile("currWorkList")).find("寻回部件-肌腱"), std::string::npos);
}

// One unlocked type turns 15 tasks into 14 tasks and one part. The part takes the player's level,
// 23, and a BPaiYiValue of 0, where a part earned by handing in a task has 1.
TEST_F(WorkTest, AnUnlockedTypeGetsItsReadyPartInsteadOfATask) {
    struct Case { const char* unlocked; const char* stillTask; const char* part; };
    const Case cases[] = {{"脚", "寻回部件-皮", "野猪脚"}, {"皮", "寻回部件-脚", "野猪皮"}};
    for (const Case& c : cases) {
        // Record, task list and queue are all replaced each round, so the unlock and part of the
        // first case cannot leak into the second.
        CunDangManager::currUserObj = worktest::Player(23);
        CunDangManager::currWorkList = NewList<Ref<Work>>();
        CunDangManager::tempData_BuJianAddList = NewList<Ref<BuJian>>();
        Unlock(c.unlocked);
        WorkManager::CreateZhuXianWorkList();
        EXPECT_EQ(CunDangManager::currWorkList->size(), 14u);
        EXPECT_TRUE(WorkManager::GetWorkByWName(c.stillTask)) << c.stillTask;
        ASSERT_EQ(CunDangManager::tempData_BuJianAddList->size(), 1u);
        const BuJian& part = *CunDangManager::tempData_BuJianAddList->at(0);
        EXPECT_EQ(part.BName, c.part);
        EXPECT_EQ(part.BChiCun, "中");
        EXPECT_EQ(part.BLevel, 23);
        EXPECT_EQ(part.BPaiYiValue, 0);
    }
}

// The record lists 16 types but 15 parts are queued: "大脑", unlocked from the start, has neither a
// task nor a part.
TEST_F(WorkTest, WithEveryTypeUnlockedOnlyPartsAreQueuedAndTheEmptyListIsSaved) {
    for (const auto& e : *CunDangManager::currUserObj->UJieSuoBuJianList) e->IsJieSuo = true;
    WorkManager::CreateZhuXianWorkList();
    EXPECT_TRUE(CunDangManager::currWorkList->empty());
    ASSERT_TRUE(CunDangManager::tempData_BuJianAddList);
    EXPECT_EQ(CunDangManager::tempData_BuJianAddList->size(), 15u);
    EXPECT_EQ(ReadFile(SlotFile("currWorkList")), "\xEF\xBB\xBF[]");
}
