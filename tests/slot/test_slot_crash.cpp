// Slot creation and the whole-slot save, cut off at every step that changes the disk: the step
// fails (the game goes on) or the process ends there (a crash, in a child process). After each,
// the slot on disk is absent or whole, and starting it again gives a whole game.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "core/CunDangManager.h"
#include "engine/Json.h"
#include "test_slot_start_support.h"

namespace {

using slottest::SlotStartTest;
using eng::Files;
namespace fs = std::filesystem;

enum class Cut { Fail, Crash };
constexpr const char* kSlot = "cundang1";

using slottest::Count;

// Every step of `op` that changes the disk, counted in a run that cuts nothing.
int StepsOf(const std::function<void()>& op) {
    int steps = 0;
    Files::SetStepHookForTest([&](Files::Step, const fs::path&) { return ++steps, true; });
    op();
    Files::SetStepHookForTest(nullptr);
    return steps;
}

// Runs `op` with its step `at` (from 1) cut. A crash runs in a child that ends at that step
// the way a killed game does: no unwinding, no clean-up.
void RunCut(const std::function<void()>& op, int at, Cut cut) {
    int seen = 0;
    if (cut == Cut::Fail) {
        Files::SetStepHookForTest([&](Files::Step, const fs::path&) { return ++seen != at; });
        try {
            op();
        } catch (const std::exception&) {
            // a failed save ends its operation; the game goes on
        }
        Files::SetStepHookForTest(nullptr);
        return;
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Files::SetStepHookForTest([&](Files::Step, const fs::path&) {
            if (++seen == at) ::_exit(0);
            return true;
        });
        op();
        ::_exit(3);  // the cut was never reached
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "step " << at << " was not reached";
}

class SlotCrashTest : public SlotStartTest {
protected:
    fs::path Slot() const { return dir() / kSlot; }

    // The whole eight files of a game: every one reads, with the fifteen main-line tasks.
    ::testing::AssertionResult Whole() const {
        for (const char* f : slottest::kRecordFiles) {
            const eng::ReadResult r = Files::Read(SlotFile(kSlot, f));
            if (!r.ok()) return ::testing::AssertionFailure() << f << ": " << r.error;
        }
        const int tasks = Count(ReadFile(SlotFile(kSlot, "currWorkList")), "\"WType\":\"主线\"");
        if (tasks != 15) return ::testing::AssertionFailure() << tasks << " main-line tasks on disk";
        return ::testing::AssertionSuccess();
    }
    bool Absent() const {
        return !fs::exists(SlotFile(kSlot, "currUserObj")) &&
               MyTool::GetCunDangDicListMsgAll()->find(kSlot)->str() == "未建档";
    }
    // A restart: a fresh process would find no live state and no running writer.
    void Restart() {
        slottest::ClearLiveState();
        const auto started = CunDangManager::LoadChuShiMessage(kSlot);
        ASSERT_TRUE(started.ok) << started.message;
        ASSERT_EQ(CunDangManager::currWorkList->size(), 15u);
        EXPECT_TRUE(Whole());
        for (const fs::path& d : {dir(), Slot()}) {
            for (const auto& e : fs::directory_iterator(d)) {
                EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << "left behind: " << e.path();
                EXPECT_NE(e.path().filename(), Files::kJournalName) << "left behind: " << e.path();
            }
        }
    }
    std::map<std::string, std::string> Files8() const {
        std::map<std::string, std::string> bytes;
        for (const char* f : slottest::kRecordFiles) bytes[f] = ReadFile(SlotFile(kSlot, f));
        return bytes;
    }
};

void CreateSlot() { CunDangManager::LoadChuShiMessage(kSlot); }

TEST_F(SlotCrashTest, SlotCreationCutAtAnyStepLeavesNoSlotOrAWholeOne) {
    const std::string oldTasks = "\xEF\xBB\xBF[{\"WName\":\"旧任务\",\"WType\":\"主线\"}]";
    struct Start {
        const char* what;
        bool leftovers;
    };
    for (const Start& start : {Start{"no slot folder", false}, Start{"a slot that lost its player file", true}}) {
        auto lay = [&] {
            for (const auto& e : fs::directory_iterator(dir())) fs::remove_all(e.path());
            if (start.leftovers) WriteFile(SlotFile(kSlot, "currWorkList"), oldTasks);
            slottest::ClearLiveState();
        };
        lay();
        const int steps = StepsOf(CreateSlot);
        ASSERT_GT(steps, 16) << "creation writes the eight files and moves the folder";
        for (Cut cut : {Cut::Fail, Cut::Crash}) {
            for (int at = 1; at <= steps; ++at) {
                SCOPED_TRACE(std::string(start.what) + (cut == Cut::Fail ? ", failing" : ", crashing") + " at step " +
                             std::to_string(at));
                lay();
                RunCut(CreateSlot, at, cut);
                if (cut == Cut::Fail) {
                    EXPECT_TRUE(CunDangManager::currCunDangName.empty()) << "a failed start left the live state changed";
                }
                EXPECT_TRUE(Absent() || Whole());
                Restart();
                if (start.leftovers) {
                    EXPECT_EQ(ReadFile(dir() / "cundang1.leftover-1" / "currWorkList.json"), oldTasks);
                }
            }
        }
    }
}

// The slot as saved before, read back, then changed in every one of its eight records, so each
// file shows whether it is old or new.
void ChangeEveryRecord() {
    CunDangManager::currUserObj->ULevel = 20;
    CunDangManager::currWorkList->front()->WState = "已完成";
    CunDangManager::currUserGuaiWuList->push_back(New<User::UGuaiWuModel>());
    CunDangManager::currTanSuoList->push_back(New<Map::TanSuoObj_Save>());
    CunDangManager::currBuJianList->push_back(New<BuJian>());
    CunDangManager::currGoodsList->push_back(New<Goods>());
    CunDangManager::currSuiCongGoodsList->push_back(New<Goods::Goods_SuiCong>());
    CunDangManager::currQiHunList->push_back(New<QiHun>());
}

TEST_F(SlotCrashTest, AWholeSlotSaveCutAtAnyStepLeavesAllEightFilesOldOrAllNew) {
    ASSERT_TRUE(CunDangManager::LoadChuShiMessage(kSlot).ok);
    const auto before = Files8();
    auto prepare = [&] {
        for (const auto& [f, bytes] : before) ASSERT_TRUE(Files::WriteAtomic(SlotFile(kSlot, f), bytes));
        slottest::ClearLiveState();
        ASSERT_TRUE(CunDangManager::LoadChuShiMessage(kSlot).ok);
        ChangeEveryRecord();
    };
    prepare();
    const int steps = StepsOf(CunDangManager::SaveCunDang);
    EXPECT_EQ(steps, 18) << "a chunk for each of the eight files, the journal's chunk, eight renames, "
                            "the journal's removal";
    const auto after = Files8();
    for (const auto& [f, bytes] : after) ASSERT_NE(bytes, before.at(f)) << f << " did not change";

    for (Cut cut : {Cut::Fail, Cut::Crash}) {
        for (int at = 1; at <= steps; ++at) {
            SCOPED_TRACE(std::string(cut == Cut::Fail ? "failing" : "crashing") + " at step " + std::to_string(at));
            prepare();
            RunCut(CunDangManager::SaveCunDang, at, cut);
            Restart();
            const auto now = Files8();
            EXPECT_TRUE(now == before || now == after) << "the eight files are not one save";
            EXPECT_TRUE(CunDangManager::currUserObj->ULevel == 6 || CunDangManager::currUserObj->ULevel == 20);
        }
    }
}

}  // namespace
