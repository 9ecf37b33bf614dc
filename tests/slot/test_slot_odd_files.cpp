// Slots that meet odd things on disk: a player file gone from a played slot, temporaries of a
// killed game, pipes, devices, links to nothing, huge files, a file where the folder belongs,
// and saves that cannot be written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/CunDangManager.h"
#include "core/ui/Panel_showMessage.h"
#include "engine/Guard.h"
#include "progression/UserManager.h"
#include "screens/test_story_screens_support.h"
#include "support/CleanPicture.h"
#include "support/GonePid.h"
#include "test_slot_start_support.h"

namespace {

using slottest::SlotStartTest;
namespace fs = std::filesystem;

using slottest::Count;
using testsupport::GonePid;

TEST_F(SlotStartTest, APlayedSlotWithoutItsPlayerFileStartsNewAndSetsTheRestAside) {
    ASSERT_TRUE(CunDangManager::LoadChuShiMessage("cundang1").ok);
    // Marks one old task as finished, so that a task carried over from the old game can be told
    // from a new one.
    CunDangManager::currWorkList->front()->WState = "已完成";
    CunDangManager::SaveCunDang();
    fs::remove(SlotFile("cundang1", "currUserObj"));
    const std::string oldTasks = ReadFile(SlotFile("cundang1", "currWorkList"));
    // Stands for a restart: the next start has to work from the disk and not from lists still in
    // memory.
    slottest::ClearLiveState();

    const auto started = CunDangManager::LoadChuShiMessage("cundang1");
    ASSERT_TRUE(started.ok) << started.message;
    // Fifteen is one fresh set. Adding it to the fifteen tasks of the old file would give 30.
    EXPECT_EQ(CunDangManager::currWorkList->size(), 15u) << "the new tasks were added to the old ones";
    EXPECT_EQ(Count(ReadFile(SlotFile("cundang1", "currWorkList")), "\"WType\":\"主线\""), 15);
    for (const auto& w : *CunDangManager::currWorkList) EXPECT_NE(w->WState, "已完成") << w->WName;
    // The remaining files move together into a numbered folder beside the slot, and the log names
    // that folder so the player's old data can be found.
    const fs::path aside = dir() / "cundang1.leftover-1";
    EXPECT_EQ(ReadFile(aside / "currWorkList.json"), oldTasks);
    // The player file was already gone, so one in this folder would have come from the new game.
    EXPECT_FALSE(fs::exists(aside / "currUserObj.json"));
    EXPECT_TRUE(LoggedContaining(eng::LogType::Error, aside.string()));
}

TEST_F(SlotStartTest, TemporariesOfGamesThatNoLongerRunAreRemovedAtTheStart) {
    ASSERT_TRUE(CunDangManager::LoadChuShiMessage("cundang2").ok);
    // Temporary names carry the process id of the game that made them, then a counter. The parent
    // process is still running during the test, so its id stands for another live game.
    const std::string gone = std::to_string(GonePid()), running = std::to_string(::getppid());
    const fs::path slot = dir() / "cundang2";
    const fs::path staleFile = slot / (".currWorkList.json.tmp-" + gone + "-7");
    // This one lies beside the slot folder, not in it: the start has to look for temporaries in
    // both places.
    const fs::path staleStaging = dir() / (".cundang2.tmp-" + gone + "-0");
    const fs::path othersFile = slot / (".currGoodsList.json.tmp-" + running + "-1");
    // Has the id of the ended process but no leading dot, unlike the three names above, so it does
    // not count as the game's temporary and has to stay.
    const fs::path notOurs = slot / ("notes.tmp-" + gone + "-1");
    // The staging entry is a folder, so a file goes inside it; removing it means removing a folder
    // that is not empty.
    for (const fs::path& p : {staleFile, othersFile, notOurs, staleStaging / "currUserObj.json"}) WriteFile(p, "{");
    slottest::ClearLiveState();

    ASSERT_TRUE(CunDangManager::LoadChuShiMessage("cundang2").ok);
    EXPECT_FALSE(fs::exists(staleFile));
    EXPECT_FALSE(fs::exists(staleStaging));
    EXPECT_TRUE(fs::exists(othersFile)) << "a running game's write was taken away";
    EXPECT_TRUE(fs::exists(notOurs));
}

// A new slot is built in a temporary folder; one left under the same name by a game that ran
// as the same process id (process 1 in a container) is passed over, never built into.
TEST_F(SlotStartTest, ATakenBuildFolderNameIsPassedOver) {
    // Reads the counter at the end of a temporary name to learn which ones come next. A probe
    // ending in -4 gives next = 5, and the loop then takes the names 5 to 9. Asking for the probe
    // uses up its own number, hence the + 1.
    const std::string probe = eng::Files::TempSibling(dir() / "x").filename().string();
    const unsigned next = std::stoul(probe.substr(probe.rfind('-') + 1)) + 1;
    std::vector<fs::path> left;
    // Five in a row, so that trying just one more name after a taken one is not enough.
    for (unsigned n = next; n < next + 5; ++n) {
        left.push_back(dir() / (".cundang2.tmp-" + std::to_string(::getpid()) + "-" + std::to_string(n)) /
                       "currUserObj.json");
        WriteFile(left.back(), "{");
    }
    const auto started = CunDangManager::LoadChuShiMessage("cundang2");
    ASSERT_TRUE(started.ok) << started.message;
    EXPECT_EQ(Count(ReadFile(SlotFile("cundang2", "currWorkList")), "\"WType\":\"主线\""), 15);
    // The same bytes as laid down show that the start neither built into these folders nor cleared
    // them. They carry this process's own id, which is running.
    for (const fs::path& p : left) EXPECT_EQ(ReadFile(p), "{") << p;
}

// Something other than a readable slot file where one belongs: the slot is refused with the
// file named, and the thing stays exactly where it is.
TEST_F(SlotStartTest, PipesDevicesDanglingLinksAndHugeFilesAreRefusedAndKept) {
    // lay puts the odd thing at the path of the record named by file, and reason is a piece of the
    // text the refusal must contain.
    struct Case {
        const char* file;
        const char* what;
        std::function<void(const fs::path&)> lay;
        const char* reason;
    };
    const Case cases[] = {
        {"currUserObj", "a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         "not a regular file"},
        {"currGoodsList", "a link to a device", [](const fs::path& p) { fs::create_symlink("/dev/null", p); },
         "not a regular file"},
        {"currQiHunList", "a link to nothing", [](const fs::path& p) { fs::create_symlink("gone.json", p); },
         "symbolic link"},
        {"currTanSuoList", "a file above the limit",
         [](const fs::path& p) {
             std::ofstream(p).close();
             // One byte past the limit, the smallest size that must be refused. Resizing sets the
             // length without writing that much data from here.
             fs::resize_file(p, SaveSlots::kMaxFileBytes + 1);
         },
         "larger than"},
    };
    ASSERT_TRUE(CunDangManager::LoadChuShiMessage("cundang3").ok);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path p = SlotFile("cundang3", c.file);
        // A record that no case replaces, kept to show that a refusal leaves the slot's other
        // files alone.
        const std::string kept = ReadFile(SlotFile("cundang3", "currWorkList"));
        // The good file steps aside and comes back at the end of the round, so each case starts
        // from the same whole slot with a single odd file in it.
        fs::rename(p, p.string() + ".good");
        c.lay(p);
        // symlink_status looks at the link itself. Following it would report the device, or
        // nothing at all for the dangling link, and a replaced link could go unnoticed.
        const auto type = fs::symlink_status(p).type();
        slottest::ClearLiveState();
        // Another slot is named as the current one, so the check below can tell a start that left
        // the name alone from one that cleared it or set it to cundang3.
        CunDangManager::currCunDangName = "cundang5";

        const auto started = CunDangManager::LoadChuShiMessage("cundang3");
        EXPECT_FALSE(started.ok);
        EXPECT_EQ(started.file, c.file);
        EXPECT_NE(started.message.find(std::string(c.file) + ".json"), std::string::npos) << started.message;
        EXPECT_NE(started.message.find(c.reason), std::string::npos) << started.message;
        EXPECT_EQ(fs::symlink_status(p).type(), type);
        EXPECT_EQ(ReadFile(SlotFile("cundang3", "currWorkList")), kept);
        EXPECT_EQ(CunDangManager::currCunDangName, "cundang5");
        // The live state was cleared before the start, so a player object here would mean that a
        // refused slot was partly loaded.
        EXPECT_FALSE(CunDangManager::currUserObj);
        // The slot list reads the player file too. It must return and show the slot as not
        // created, where a plain blocking open of a pipe with no writer would wait forever.
        if (std::string(c.file) == "currUserObj") {
            EXPECT_EQ(MyTool::GetCunDangDicListMsgAll()->find("cundang3")->str(), "未建档");
        }
        // Removes the link and not what it points to, so the device behind it is untouched.
        fs::remove(p);
        fs::rename(p.string() + ".good", p);
    }
}

TEST_F(SlotStartTest, AFileWhereTheSlotFolderBelongsIsRefusedAndKept) {
    WriteFile(dir() / "cundang4", "mine");
    const auto started = CunDangManager::LoadChuShiMessage("cundang4");
    EXPECT_FALSE(started.ok);
    EXPECT_NE(started.message.find("不是文件夹"), std::string::npos) << started.message;
    EXPECT_EQ(ReadFile(dir() / "cundang4"), "mine");
    // A refused start must not leave the slot named as the current one.
    EXPECT_TRUE(CunDangManager::currCunDangName.empty());
}

// A save that cannot be written tells the player where and why, and nothing else changes.
class SaveFailureTest : public storytest::SideScreens {
protected:
    // The hook is shared by the whole process and a failed ASSERT leaves a test early, so it is
    // cleared here, before the base class tears down with steps still failing.
    void TearDown() override {
        eng::Files::SetStepHookForTest(nullptr);
        SideScreens::TearDown();
    }
    // A hook that returns false fails the step. Here only the rename onto the named file fails, so
    // the temporaries are still written. The name is captured by value because the hook outlives
    // this call.
    static void FailReplacing(const std::string& file) {
        eng::Files::SetStepHookForTest([file](eng::Files::Step step, const fs::path& target) {
            return !(step == eng::Files::Step::Replace && target.filename() == file);
        });
    }
};

TEST_F(SaveFailureTest, AFailedSaveShowsTheFileAndTheReasonAndKeepsTheOldFileAndTheGame) {
    StartSlot();
    const fs::path goods = dir() / "cundang1" / "currGoodsList.json";
    const std::string before = ReadBytes(goods);
    // Changes two records, though the rename fails for just one of them, the bag.
    CunDangManager::currUserObj->ULevel = 30;
    CunDangManager::currGoodsList->push_back(New<Goods>());
    FailReplacing("currGoodsList.json");

    EXPECT_THROW(CunDangManager::SaveCunDang(), std::runtime_error);
    Frame();
    ASSERT_TRUE(Shown("Canvas/Panel_showMessage"));
    EXPECT_EQ(TextAt("Canvas/Panel_showMessage/Canvas/Image_content/showTitle"), "存档无法保存");
    const std::string text = TextAt("Canvas/Panel_showMessage/Canvas/Image_content/comScrollText/Viewport/Content");
    EXPECT_NE(text.find(goods.string()), std::string::npos) << text;
    // The text a step failed by the hook gives as its reason; finding it shows that the cause
    // reaches the player.
    EXPECT_NE(text.find("injected"), std::string::npos) << text;
    const eng::RgbaImage picture = Shoot("save_failed");
    // Setting the text is not enough, it must be drawn as well: over 500 ink pixels in the scroll
    // area.
    EXPECT_GT(Count(picture, "Canvas/Panel_showMessage/Canvas/Image_content/comScrollText", Ink), 500);
    EXPECT_EQ(ReadBytes(goods), before);
    // The failed save does not roll back memory: the new level and the added item are still there
    // for a later save.
    EXPECT_EQ(CunDangManager::currUserObj->ULevel, 30);
    EXPECT_EQ(CunDangManager::currGoodsList->size(), 1u);
    EXPECT_EQ(eng::ActiveSceneName(), "Main");

    // The error log tells its own failures as warnings: no dialog covers the first one with it.
    eng::Files::SetStepHookForTest(nullptr);
    // The first dialog has to be closed, or the last check could not tell it from a new one.
    Get<Panel_showMessage>("Canvas/Panel_showMessage").CloseForm();
    FailReplacing("currLogList.json");
    EXPECT_THROW(MyTool::SaveObjAsJson(NewList<Str>({"x"}), SaveSlots::kLogList), std::runtime_error);
    EXPECT_FALSE(Shown("Canvas/Panel_showMessage"));
}

// A save stopped before its first rename leaves the old files; one stopped after it has some
// new ones, and the dialog must not say the old ones stayed.
TEST_F(SaveFailureTest, TheDialogSaysWhetherTheOldFilesStayed) {
    StartSlot();
    // The temporaries are written before the first rename, so the first case leaves all eight old
    // files. In the second, currBuJianList.json has already been replaced when the rename of
    // currGoodsList.json fails, which leaves a mix.
    const struct Case {
        const char* what;
        eng::Files::Step step;
        const char* file;
        bool kept;
    } cases[] = {
        {"a temporary", eng::Files::Step::Chunk, "currUserObj.json", true},
        {"a rename after the first", eng::Files::Step::Replace, "currGoodsList.json", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::map<std::string, std::string> before;
        for (const char* f : slottest::kRecordFiles)
            before[f] = ReadBytes(dir() / "cundang1" / (std::string(f) + ".json"));
        // Both records change in every round. Without the new list entry, the file renamed before
        // the cut could hold the same bytes as before, and a partly replaced set would look like
        // an old one.
        CunDangManager::currUserObj->ULevel += 1;
        CunDangManager::currBuJianList->push_back(New<BuJian>());  // the first file of the set
        eng::Files::SetStepHookForTest([&c](eng::Files::Step step, const fs::path& target) {
            return !(step == c.step && target.filename() == c.file);
        });
        EXPECT_THROW(CunDangManager::SaveCunDang(), std::runtime_error);
        eng::Files::SetStepHookForTest(nullptr);
        Frame();
        const std::string text = TextAt("Canvas/Panel_showMessage/Canvas/Image_content/comScrollText/Viewport/Content");
        EXPECT_EQ(text.find("旧的存档文件保持原样") != std::string::npos, c.kept) << text;
        EXPECT_EQ(text.find("只有一部分文件换成了新的") != std::string::npos, !c.kept) << text;
        // Static, so that both rounds put their pictures in one folder; the picture names differ
        // by outcome.
        static const auto folder = testutil::FreshDir("save-failed-pictures");
        testsupport::ExpectCleanPicture(e_, folder, c.kept ? "save_failed_kept" : "save_failed_partly",
                                        "Canvas/Panel_showMessage");
        std::map<std::string, std::string> now;
        for (const char* f : slottest::kRecordFiles)
            now[f] = ReadBytes(dir() / "cundang1" / (std::string(f) + ".json"));
        EXPECT_EQ(now == before, c.kept);
        Get<Panel_showMessage>("Canvas/Panel_showMessage").CloseForm();
        // With the hook gone this save completes, so the next round starts from eight files of one
        // save.
        CunDangManager::SaveCunDang();
    }
}

TEST_F(SaveFailureTest, ASlotThatCannotBeCreatedIsRefusedWithTheReasonAndNothingIsLeft) {
    // Fails every folder creation and lets other steps pass; a new slot cannot be built without
    // its folder.
    eng::Files::SetStepHookForTest([](eng::Files::Step step, const fs::path&) { return step != eng::Files::Step::MakeDir; });
    const auto started = CunDangManager::LoadChuShiMessage("cundang2");
    EXPECT_FALSE(started.ok);
    EXPECT_NE(started.message.find("没能建立"), std::string::npos) << started.message;
    EXPECT_NE(started.message.find("injected"), std::string::npos) << started.message;
    EXPECT_FALSE(Shown("Canvas/Panel_showMessage")) << "the start screen shows its own dialog for a slot start";
    // Searches for the name anywhere in the entry, so a leftover build folder such as
    // .cundang2.tmp-… is caught as well as the slot folder.
    for (const auto& e : fs::directory_iterator(dir())) {
        EXPECT_EQ(e.path().filename().string().find("cundang2"), std::string::npos) << e.path();
    }
    EXPECT_TRUE(CunDangManager::currCunDangName.empty());
}

// One failure, one try, one dialog: neither the action's end nor a later commit in it writes
// what failed again, and the dialog names a slot file, never the journal or the bare folder.
// What failed goes with the next action's files.
TEST_F(SlotStartTest, AFailedSaveIsTriedOnceToldOnceAndGoesWithTheNextAction) {
    ASSERT_TRUE(CunDangManager::LoadChuShiMessage("cundang1").ok);
    // target is the file whose step fails, named the file the player is told about. They differ
    // for the journal, where the message has to name one of the records instead.
    const struct Fault {
        const char* what;
        eng::Files::Step step;
        const char* target;
        const char* named;  // "" for any of the set's files
    } faults[] = {
        {"a temporary's write", eng::Files::Step::Chunk, "currUserObj.json", "currUserObj.json"},
        {"the journal's write", eng::Files::Step::Chunk, ".replace-journal", ""},
        {"a rename", eng::Files::Step::Replace, "currGoodsList.json", "currGoodsList.json"},
    };
    // Goes up before each of the six rounds, from 11 to 16, so the value found on disk at the end
    // of a round can only come from that round.
    int level = 10;
    for (const Fault& f : faults) {
        for (const bool inCall : {true, false}) {
            SCOPED_TRACE(std::string(f.what) + (inCall ? ", in an engine call" : ", in an action"));
            CunDangManager::currUserObj->ULevel = ++level;
            int userWrites = 0;
            eng::Files::SetStepHookForTest([&](eng::Files::Step step, const fs::path& target) {
                // Counts attempts before the fault is decided, so a failed write counts too. The
                // record is written in one chunk, which makes one count equal one try.
                if (step == eng::Files::Step::Chunk && target.filename() == "currUserObj.json") ++userWrites;
                return !(step == f.step && target.filename() == f.target);
            });
            eng::Log::ClearRecent();
            // The second call must throw as well, although it writes nothing: its caller still has
            // to learn that the data is not on disk.
            auto twice = [] {
                EXPECT_THROW(CunDangManager::SaveCunDang(), std::runtime_error);
                EXPECT_THROW(CunDangManager::SaveCunDang(), std::runtime_error) << "a later commit of the same action";
            };
            if (inCall) {
                eng::Guarded(nullptr, "Test", "Click", twice);
            } else {
                // The action ends at the closing brace while the hook is still set, so a retry
                // made at its end would be counted.
                const SaveSlots::Action action;
                twice();
            }
            eng::Files::SetStepHookForTest(nullptr);
            std::vector<fs::path> told;
            // No dialog is available in this fixture, so the failure is logged as head, path,
            // tail. The loop cuts out the path between the two, and the size of told is the number
            // of times the player would have been told.
            const std::string head = "no dialog to tell the player that ", tail = " was not saved";
            for (const auto& [type, m] : eng::Log::Recent()) {
                if (m.rfind(head, 0) == 0) told.push_back(m.substr(head.size(), m.find(tail) - head.size()));
            }
            ASSERT_EQ(told.size(), 1u);
            EXPECT_EQ(told[0].parent_path(), dir() / "cundang1");
            const std::string named = told[0].filename().string();
            if (*f.named) {
                EXPECT_EQ(named, f.named);
            } else {
                // The record names have no extension, so currGoodsList.json is looked up by its
                // stem, currGoodsList.
                EXPECT_NE(std::find(std::begin(slottest::kRecordFiles), std::end(slottest::kRecordFiles),
                                    told[0].stem().string()),
                          std::end(slottest::kRecordFiles))
                    << named;
            }
            EXPECT_EQ(userWrites, 1) << "tried once";

            eng::Log::ClearRecent();
            // A different save call in a new action. The level that failed to reach the disk
            // before has to be written along with it.
            eng::Guarded(nullptr, "Test", "Click", [] { UserManager::SaveUserGuaiWuList(); });
            EXPECT_TRUE(eng::Log::Recent().empty());
            EXPECT_EQ(Count(ReadFile(SlotFile("cundang1", "currUserObj")), "\"ULevel\":" + std::to_string(level)), 1);
            // A journal still here would mean that the set of renames was not finished.
            EXPECT_FALSE(fs::exists(dir() / "cundang1" / std::string(eng::Files::kJournalName)));
        }
    }
}

}  // namespace
