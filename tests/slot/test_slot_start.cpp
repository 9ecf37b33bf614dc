/*
 * Starts slots through CunDangManager::LoadChuShiMessage and checks both the JSON files in the
 * slot folder and the static live state filled from them. The reload tests share one path: start a
 * slot, change the live state, save, call ClearLiveState, start it again. Clearing before the
 * second start matters, for otherwise a check could pass on values still in memory rather than on
 * what the files gave back. The refusal test goes the other way, laying out a broken file first
 * and expecting neither the folder nor the live state to change.
 */
#include <gtest/gtest.h>

#include "core/CunDangManager.h"
#include "progression/UserManager.h"
#include "test_slot_start_support.h"

namespace {

using slottest::Count;
using slottest::SlotStartTest;
namespace fs = std::filesystem;

}  // namespace

TEST_F(SlotStartTest, ANewSlotWritesItsEightFilesWithAFreshLevelSixGame) {
    const auto started = CunDangManager::LoadChuShiMessage("cundang1");
    ASSERT_TRUE(started.ok) << started.message;
    EXPECT_EQ(CunDangManager::currCunDangName, "cundang1");
    for (const char* f : slottest::kRecordFiles) EXPECT_TRUE(fs::exists(SlotFile("cundang1", f))) << f;

    const User& u = *CunDangManager::currUserObj;
    EXPECT_EQ(u.ULevel, 6);
    EXPECT_EQ(u.UNengLiang_curr, 100);
    EXPECT_EQ(u.UHunLiCount, 0);
    EXPECT_EQ(u.UCurrMap, "艾尔文森林");
    EXPECT_EQ(u.UCurrQuYu, "明镜湖");
    // The scrolls of the binding race never rest in the bag: they are charges on the record.
    ASSERT_TRUE(u.UChuanSongList);
    ASSERT_EQ(u.UChuanSongList->size(), 1u);
    EXPECT_EQ(u.UChuanSongList->at(0)->CPlace, "传送卷轴-安其拉废墟");
    EXPECT_EQ(u.UChuanSongList->at(0)->CCount, 20);
    EXPECT_TRUE(CunDangManager::currGoodsList->empty());
    // The grant is looked for in the file too: charges held only in memory would be gone at the
    // next start.
    EXPECT_NE(ReadFile(SlotFile("cundang1", "currUserObj")).find("\"CCount\":20"), std::string::npos);
    // Counts the literal key and value, so it relies on the JSON being written without a space
    // after the colon.
    EXPECT_EQ(Count(ReadFile(SlotFile("cundang1", "currWorkList")), "\"WType\":\"主线\""), 15);
    ASSERT_EQ(CunDangManager::currWorkList->size(), 15u);
    EXPECT_EQ(CunDangManager::currWorkList->front()->WName, "寻回部件-脚");
    EXPECT_EQ(CunDangManager::currWorkList->back()->WName, "寻回部件-肌腱");
    // The pointer is tested before the list is used, because ClearLiveState leaves null here and a
    // started slot must hold a real, empty list.
    for (auto* list : {&CunDangManager::currUserGuaiWuList}) EXPECT_TRUE(*list && (*list)->empty());
    EXPECT_TRUE(CunDangManager::currTanSuoList && CunDangManager::currTanSuoList->empty());
    EXPECT_TRUE(CunDangManager::currBuJianList && CunDangManager::currBuJianList->empty());
    EXPECT_TRUE(CunDangManager::currSuiCongGoodsList && CunDangManager::currSuiCongGoodsList->empty());
    EXPECT_TRUE(CunDangManager::currQiHunList);
    EXPECT_TRUE(CunDangManager::currMainXiaoXiList);
    // "爪" and "肌腱" wait for their tasks.
    for (const auto& e : *u.UJieSuoBuJianList) EXPECT_EQ(e->IsJieSuo, e->BType == "大脑") << e->BType;
    EXPECT_EQ(MyTool::GetCunDangDicListMsgAll()->find("cundang1")->str(), " 等级：L6\n艾尔文森林 - 明镜湖");
}

TEST_F(SlotStartTest, ASlotWhoseFilesAllExistStartsWithoutWritingAny) {
    ASSERT_TRUE(CunDangManager::LoadChuShiMessage("cundang2").ok);
    const auto before = Snapshot("cundang2");
    // Bytes alone would not show a file rewritten with the same content. The files are set 48
    // hours back and AnyFileWrittenSinceAged looks for times within the last 24, so any rewrite
    // stands out.
    AgeFiles("cundang2");
    slottest::ClearLiveState();
    ASSERT_TRUE(CunDangManager::LoadChuShiMessage("cundang2").ok);
    EXPECT_FALSE(AnyFileWrittenSinceAged("cundang2"));
    EXPECT_EQ(Snapshot("cundang2"), before);
    EXPECT_EQ(CunDangManager::currWorkList->size(), 15u);
    EXPECT_EQ(CunDangManager::currUserObj->UChuanSongList->at(0)->CCount, 20);  // no second grant
}

TEST_F(SlotStartTest, AStoredLevelAboveSixtyReadsAsSixtyButTheSummaryShowsItAsStored) {
    ASSERT_TRUE(CunDangManager::LoadChuShiMessage("cundang3").ok);
    CunDangManager::currUserObj->ULevel = 75;
    UserManager::SaveUserObj();
    // The summary is read while slot 3 is still live with level 75, and again no cap is applied to
    // it.
    EXPECT_EQ(MyTool::GetCunDangDicListMsgAll()->find("cundang3")->str(), " 等级：L75\n艾尔文森林 - 明镜湖");
    slottest::ClearLiveState();
    ASSERT_TRUE(CunDangManager::LoadChuShiMessage("cundang3").ok);
    EXPECT_EQ(CunDangManager::currUserObj->ULevel, 60);
    // The cap to 60 touches the live record alone: the start must not write it back, so the file
    // keeps 75.
    EXPECT_NE(ReadFile(SlotFile("cundang3", "currUserObj")).find("\"ULevel\":75"), std::string::npos);
}

TEST_F(SlotStartTest, ClawAndTendonOpenOnceTheirTaskIsGoneOrDone) {
    struct Case { const char* taskState; bool unlockedBefore; bool unlockedAfter; };
    // Each row gives the state of both tasks and the flag stored before the reload, then the flag
    // expected after it. A null state stands for a task that is not in the list at all.
    const Case cases[] = {
        {"未完成", false, false},
        {nullptr, false, true},  // no task
        {"已完成", false, true},
        {"未完成", true, true},  // never locked again
    };
    // All rows play on the same slot, so each pass after the first starts from the files of the
    // one before. That is why the body sets both the task and the flag anew: row two leaves the
    // parts unlocked, and row three has to lock them again before its reload.
    for (const Case& c : cases) {
        ASSERT_TRUE(CunDangManager::LoadChuShiMessage("cundang4").ok);
        auto& works = *CunDangManager::currWorkList;
        for (const char* type : {"爪", "肌腱"}) {
            const std::string name = std::string("寻回部件-") + type;
            // The old task goes first, so the list ends up with one task of this name, or none
            // when the row has no state.
            std::erase_if(works, [&](const Ref<Work>& w) { return w->WName == name; });
            if (c.taskState) {
                auto w = New<Work>();
                w->WName = name;
                w->WType = "主线";
                w->WState = c.taskState;
                works.push_back(w);
            }
            for (const auto& e : *CunDangManager::currUserObj->UJieSuoBuJianList) {
                if (e->BType == type) e->IsJieSuo = c.unlockedBefore;
            }
        }
        // Both the task list and the player record were changed, so the whole slot is saved;
        // UserManager::SaveUserObj is used elsewhere for the record alone.
        CunDangManager::SaveCunDang();
        slottest::ClearLiveState();
        ASSERT_TRUE(CunDangManager::LoadChuShiMessage("cundang4").ok);
        for (const auto& e : *CunDangManager::currUserObj->UJieSuoBuJianList) {
            if (e->BType == "爪" || e->BType == "肌腱") {
                EXPECT_EQ(e->IsJieSuo, c.unlockedAfter) << e->BType << " " << (c.taskState ? c.taskState : "none");
            }
        }
    }
}

TEST_F(SlotStartTest, AMissingClawEntryIsSkippedWithAnErrorLine) {
    ASSERT_TRUE(CunDangManager::LoadChuShiMessage("cundang5").ok);
    std::erase_if(*CunDangManager::currUserObj->UJieSuoBuJianList, [](const auto& e) { return e->BType == "爪"; });
    // With its task gone the tendon is due to open at the next start. The claw entry was removed
    // above, so the tendon opens only if the missing claw does not end the repair early.
    std::erase_if(*CunDangManager::currWorkList, [](const auto& w) { return w->WName == "寻回部件-肌腱"; });
    CunDangManager::SaveCunDang();
    slottest::ClearLiveState();
    ASSERT_TRUE(CunDangManager::LoadChuShiMessage("cundang5").ok);
    EXPECT_TRUE(LoggedContaining(eng::LogType::Error, "爪"));
    for (const auto& e : *CunDangManager::currUserObj->UJieSuoBuJianList) {
        if (e->BType == "肌腱") {
            EXPECT_TRUE(e->IsJieSuo);  // the repair went on past the gap
        }
    }
}

TEST_F(SlotStartTest, ADamagedRecordFileRefusesTheSlotAndLeavesEveryFileAsItWas) {
    for (const char* damaged : {"currUserObj", "currGoodsList", "currQiHunList"}) {
        const std::string slot = "cundang1";
        // Leaves the damaged file as the only one in the slot. The other seven are missing and
        // would be created by a normal start, so the refusal has to come before any of them is
        // written.
        fs::remove_all(dir() / slot);
        // A byte order mark, then JSON that breaks off inside the map name, as a half-written file
        // would.
        const std::string bytes = "\xEF\xBB\xBF{\"ULevel\":12,\"UCurrMap\":\"艾尔";
        WriteFile(SlotFile(slot, damaged), bytes);
        slottest::ClearLiveState();
        // Another slot's name is set beforehand, so the check below can tell an untouched name
        // from one that was changed or cleared.
        CunDangManager::currCunDangName = "cundang2";

        const auto started = CunDangManager::LoadChuShiMessage(slot);
        EXPECT_FALSE(started.ok) << damaged;
        EXPECT_EQ(started.file, damaged);
        EXPECT_NE(started.message.find(std::string(damaged) + ".json"), std::string::npos) << started.message;
        // The whole folder is compared with a single entry: this catches changed bytes as well as
        // any extra file left behind.
        EXPECT_EQ(Snapshot(slot), (std::map<std::string, std::string>{{std::string(damaged) + ".json", bytes}}));
        EXPECT_EQ(CunDangManager::currCunDangName, "cundang2");
        EXPECT_FALSE(CunDangManager::currUserObj);
    }
    // The last pass left only a damaged currQiHunList in slot 1 and no player record, so the
    // summary shows the slot as not begun.
    EXPECT_EQ(MyTool::GetCunDangDicListMsgAll()->find("cundang1")->str(), "未建档");
    EXPECT_FALSE(CunDangManager::LoadChuShiMessage("cundang9").ok);
    // A name that leads out of the data folder is refused just like an unknown slot.
    EXPECT_FALSE(CunDangManager::LoadChuShiMessage("../cundang1").ok);
}

TEST_F(SlotStartTest, AnotherSlotKeepsTheMessageLogButReplacesRecordsAndQueues) {
    ASSERT_TRUE(CunDangManager::LoadChuShiMessage("cundang1").ok);
    CunDangManager::GetInstrance().AddOneMainXiaoXi("开始探索目标");
    CunDangManager::currUserObj->ULevel = 33;
    CunDangManager::SaveCunDang();
    // Kept for comparison after the switch: slot 2 must get its own queue, or goods waiting for
    // slot 1 could land in its bag.
    const auto firstQueue = CunDangManager::tempData_GoodsAddList;
    // The live state is deliberately not cleared here, since the switch itself has to replace what
    // slot 1 left.
    ASSERT_TRUE(CunDangManager::LoadChuShiMessage("cundang2").ok);
    // The one line is the message added under slot 1; the log is not among the eight record files.
    EXPECT_EQ(CunDangManager::currMainXiaoXiList->size(), 1u);
    EXPECT_EQ(CunDangManager::currUserObj->ULevel, 6);
    EXPECT_NE(CunDangManager::tempData_GoodsAddList, firstQueue);
    ASSERT_TRUE(CunDangManager::LoadChuShiMessage("cundang1").ok);
    EXPECT_EQ(CunDangManager::currUserObj->ULevel, 33);  // the whole-slot save wrote the record
}
