/*
 * Tests how objects are saved as JSON in the current slot's folder, read back, summarised and
 * wiped. CunDangManager::currCunDangName chooses the folder for saves, reads and wipes, so tests
 * set it first; the summaries ignore it and go through five fixed slots. Reads report missing and
 * unreadable files in their result, while failed or refused saves throw. Fault hooks make single
 * file or wipe steps fail, to show that the old data survives. The last test covers the capped
 * message list held in memory.
 */
#include <gtest/gtest.h>

#include "core/MyTool.h"
#include "core_test_support.h"
#include "engine/Json.h"

namespace {

using coretest::DataDirTest;
using JiShiList = List<Ref<TimerData::SaveJiShi>>;
namespace fs = std::filesystem;

// Saved files start with this UTF-8 mark, so comparisons of whole files have to include it.
const std::string kBom(eng::json::kUtf8Bom);

JiShiList OneCountdown(const char* name, int minutes) {
    auto e = New<TimerData::SaveJiShi>();
    e->SName = name;
    e->SMinutes = minutes;
    // A fixed time keeps the saved bytes identical from run to run.
    e->SSaveTime = "2026-03-04 05:06:07";
    return NewList<Ref<TimerData::SaveJiShi>>({e});
}

Ref<User> Player(int level) {
    auto u = New<User>();
    u->ULevel = level;
    // Map and area are filled in because the slot summary shows them beside the level.
    u->UCurrMap = "艾尔文森林";
    u->UCurrQuYu = "明镜湖";
    return u;
}

using SaveSlotsTest = DataDirTest;

TEST_F(SaveSlotsTest, FilesLandInTheCurrentSlotWithABomAndReadBack) {
    struct Case { const char* slot; const char* sub; fs::path where; };
    // The slot name and the optional sub folder each add one level below the data folder. Nothing
    // creates these folders beforehand, so saving has to.
    const Case cases[] = {
        {"", "", dir() / "saveData_JiShi.json"},  // before any slot start: the data folder itself
        {"cundang2", "", dir() / "cundang2" / "saveData_JiShi.json"},
        {"cundang5", "extra", dir() / "cundang5" / "extra" / "saveData_JiShi.json"},
    };
    for (const Case& c : cases) {
        CunDangManager::currCunDangName = c.slot;
        ASSERT_TRUE(MyTool::SaveObjAsJson(OneCountdown("支线任务刷新CD", 15), SaveSlots::kJiShi, c.sub));
        const std::string bytes = ReadFile(c.where);
        // Comparing bytes fixes the field order, the absence of spaces and the unescaped Chinese
        // text, none of which a round trip would reveal.
        EXPECT_EQ(bytes, kBom + R"([{"SName":"支线任务刷新CD","SMinutes":15,"SSaveTime":"2026-03-04 05:06:07"}])")
            << c.where;
        const auto back = MyTool::GetObjFromSaveData<JiShiList>(SaveSlots::kJiShi, c.sub);
        ASSERT_TRUE(back.ok()) << back.error;
        ASSERT_EQ(back.value->size(), 1u);
        EXPECT_EQ(back.value->at(0)->SMinutes, 15);
    }
}

TEST_F(SaveSlotsTest, ASecondSaveReplacesTheWholeFile) {
    CunDangManager::currCunDangName = "cundang1";
    auto list = OneCountdown("a", 1);
    // The first file holds four entries and the second one, so any old bytes left behind the
    // shorter text would show.
    for (int i = 0; i < 3; ++i) list->push_back(list->front());
    MyTool::SaveObjAsJson(list, SaveSlots::kJiShi);
    MyTool::SaveObjAsJson(OneCountdown("b", 2), SaveSlots::kJiShi);
    EXPECT_EQ(ReadFile(dir() / "cundang1" / "saveData_JiShi.json"),
              kBom + *MyTool::ToJSON(OneCountdown("b", 2)));
    // A null list is refused with false and not an exception, and the file on disk stays as it
    // was.
    EXPECT_FALSE(MyTool::SaveObjAsJson(JiShiList{}, SaveSlots::kJiShi));  // nothing to write: file kept
    EXPECT_EQ(ReadFile(dir() / "cundang1" / "saveData_JiShi.json"),
              kBom + *MyTool::ToJSON(OneCountdown("b", 2)));
}

TEST_F(SaveSlotsTest, MissingAndUnreadableAreToldApart) {
    CunDangManager::currCunDangName = "cundang3";
    const fs::path file = dir() / "cundang3" / "currUserObj.json";

    const auto missing = MyTool::GetObjFromSaveData<Ref<User>>(SaveSlots::kUserObj);
    // Missing means that nothing was ever stored, so a caller may start afresh. Unreadable means
    // that data exists, and starting afresh could overwrite it.
    EXPECT_TRUE(missing.missing());
    EXPECT_FALSE(missing.value);
    EXPECT_TRUE(LoggedContaining(eng::LogType::Info, "文件还没存储，读不到：" + file.string()));

    struct Case { const char* what; std::string bytes; };
    // The cases fail at different points: broken syntax, the wrong outer shape, the wrong field
    // type, valid JSON that holds no record, and no content at all.
    const Case damaged[] = {
        {"cut short", kBom + R"({"ULevel":12,"UCurrMap":"艾尔)"},
        {"a list where a record belongs", R"([1,2])"},
        {"a text in a number field", R"({"ULevel":"12"})"},
        {"null", "null"},
        {"empty", ""},
    };
    for (const Case& c : damaged) {
        WriteFile(file, c.bytes);
        // Cleared after the file is prepared, so that the empty log checked below speaks for the
        // read alone.
        eng::Log::ClearRecent();
        const auto read = MyTool::GetObjFromSaveData<Ref<User>>(SaveSlots::kUserObj);
        EXPECT_TRUE(read.unreadable()) << c.what;
        EXPECT_FALSE(read.error.empty()) << c.what;
        EXPECT_TRUE(eng::Log::Recent().empty()) << c.what << ": an unreadable file is read quietly";
        EXPECT_EQ(ReadFile(file), c.bytes) << c.what;
    }
    // The file has to go first, as a folder cannot be created under a name that a file still
    // holds.
    fs::remove(file);
    fs::create_directories(file);  // a folder where the file should be
    EXPECT_TRUE(MyTool::GetObjFromSaveData<Ref<User>>(SaveSlots::kUserObj).unreadable());
}

TEST_F(SaveSlotsTest, UnknownKeysAreSkippedAndMissingKeysKeepDefaults) {
    CunDangManager::currCunDangName = "cundang1";
    // This text has no byte order mark, so reading must accept files without one. The unknown key
    // holds a nested value, which has to be skipped whole for ULevel after it to be found.
    WriteFile(dir() / "cundang1" / "currUserObj.json", R"({"UNewerField":[1,{"x":2}],"ULevel":33})");
    const auto read = MyTool::GetObjFromSaveData<Ref<User>>(SaveSlots::kUserObj);
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.value->ULevel, 33);
    EXPECT_TRUE(read.value->UCurrMap.IsNull());
}

TEST_F(SaveSlotsTest, NamesThatLeaveTheSlotFolderAreRefused) {
    CunDangManager::currCunDangName = "cundang1";
    // Separators, the parent folder and an empty name are all rejected. Saving throws, while
    // reading turns the same refusal into an unreadable result.
    for (const char* bad : {"../currUserObj", "a/b", "..", ""}) {
        EXPECT_THROW(MyTool::SaveObjAsJson(Player(6), bad), std::invalid_argument) << bad;
        EXPECT_TRUE(MyTool::GetObjFromSaveData<Ref<User>>(bad).unreadable()) << bad;
    }
    EXPECT_THROW(MyTool::SaveObjAsJson(Player(6), SaveSlots::kUserObj, "../up"), std::invalid_argument);
    // The slot name is part of the path too, so it goes through the same check as the file name.
    CunDangManager::currCunDangName = "../cundang1";
    EXPECT_THROW(MyTool::SaveObjAsJson(Player(6), SaveSlots::kUserObj), std::invalid_argument);
    // The refusals must come before any folder is made, or an empty slot folder would be left
    // here.
    EXPECT_TRUE(fs::is_empty(dir()));
}

TEST_F(SaveSlotsTest, AFailedWriteThrowsAndKeepsTheOldFile) {
    CunDangManager::currCunDangName = "cundang1";
    MyTool::SaveObjAsJson(Player(6), SaveSlots::kUserObj);
    const std::string before = ReadFile(dir() / "cundang1" / "currUserObj.json");
    eng::Files::SetWriteFaultHookForTest([](const fs::path&, std::size_t) { return false; });
    EXPECT_THROW(MyTool::SaveObjAsJson(Player(40), SaveSlots::kUserObj), std::runtime_error);
    // The hook is shared by later tests, so it is removed before the check that could fail.
    eng::Files::SetWriteFaultHookForTest(nullptr);
    EXPECT_EQ(ReadFile(dir() / "cundang1" / "currUserObj.json"), before);
}

TEST_F(SaveSlotsTest, SummariesShowTheStoredLevelInSlotOrder) {
    // Slot 4 is saved before slot 2, so the order of the result cannot come from the order of
    // writing.
    CunDangManager::currCunDangName = "cundang4";
    MyTool::SaveObjAsJson(Player(75), SaveSlots::kUserObj);
    CunDangManager::currCunDangName = "cundang2";
    MyTool::SaveObjAsJson(Player(6), SaveSlots::kUserObj);
    WriteFile(dir() / "cundang1" / "currUserObj.json", "{\"ULevel\":");  // damaged
    WriteFile(dir() / "cundang3" / "currWorkList.json", "[]");          // a slot without a player file
    CunDangManager::currCunDangName.clear();  // the current slot plays no part

    const StrDict all = MyTool::GetCunDangDicListMsgAll();
    std::vector<std::pair<std::string, std::string>> got;
    for (const auto& [slot, text] : *all) got.emplace_back(slot, text.str());
    // A damaged file, a slot without a player file and a slot without a folder all give the same
    // text, so a summary does not tell the player that a damaged save exists.
    const std::vector<std::pair<std::string, std::string>> want = {
        {"cundang1", "未建档"},
        {"cundang2", " 等级：L6\n艾尔文森林 - 明镜湖"},
        {"cundang3", "未建档"},
        {"cundang4", " 等级：L75\n艾尔文森林 - 明镜湖"},
        {"cundang5", "未建档"},
    };
    EXPECT_EQ(got, want);
}

// Prepares two filled slots and a log file beside them, with cundang1 current, so a wipe that
// reaches too far is visible.
class WipeTest : public DataDirTest {
protected:
    void SetUp() override {
        DataDirTest::SetUp();
        for (const char* slot : {"cundang1", "cundang2"}) {
            CunDangManager::currCunDangName = slot;
            MyTool::SaveObjAsJson(Player(10), SaveSlots::kUserObj);
            MyTool::SaveObjAsJson(OneCountdown("x", 3), SaveSlots::kJiShi, "sub");
        }
        // With no slot named, the log list is saved in the data folder itself, where wiping a slot
        // must not touch it.
        CunDangManager::currCunDangName.clear();
        MyTool::SaveObjAsJson(NewList<Str>({"old error"}), SaveSlots::kLogList);
        CunDangManager::currCunDangName = "cundang1";
    }
    void TearDown() override {
        // Done here and not in the tests, so a failed assertion that leaves a test early cannot
        // carry its hook into the next one.
        SaveSlots::SetWipeFaultHookForTest(nullptr);
        DataDirTest::TearDown();
    }
    bool SlotIntact(const char* slot) const {
        // The file in the sub folder is checked as well, since a partial restore could bring back
        // just the top level.
        return fs::exists(dir() / slot / "currUserObj.json") && fs::exists(dir() / slot / "sub" / "saveData_JiShi.json");
    }
    // Everything at the top of the data folder, to see that nothing is left beside the slots.
    std::vector<std::string> TopLevel() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir())) names.push_back(e.path().filename().string());
        // Directory iteration has no fixed order, so the names are sorted before they are compared
        // with a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(WipeTest, EmptiesOnlyTheCurrentSlot) {
    EXPECT_TRUE(MyTool::ClearCurrCunDang());
    // The slot folder itself stays and is empty. The list below also shows that no moved-aside
    // folder remains.
    EXPECT_TRUE(fs::is_directory(dir() / "cundang1"));
    EXPECT_TRUE(fs::is_empty(dir() / "cundang1"));
    EXPECT_TRUE(SlotIntact("cundang2"));
    EXPECT_EQ(TopLevel(), (std::vector<std::string>{"cundang1", "cundang2", "currLogList.json"}));
    EXPECT_EQ(MyTool::GetCunDangDicListMsgAll()->find("cundang1")->str(), "未建档");
}

TEST_F(WipeTest, RefusesWithoutACurrentSlot) {
    // An empty name stands for the whole data folder, so accepting it would wipe every slot.
    // cundang6 is well formed but is not one of the five slots.
    for (const char* slot : {"", "cundang6"}) {
        CunDangManager::currCunDangName = slot;
        eng::Log::ClearRecent();
        EXPECT_FALSE(MyTool::ClearCurrCunDang()) << slot;
        EXPECT_TRUE(LoggedContaining(eng::LogType::Error, "清空当前存档时产生了错误：")) << slot;
    }
    EXPECT_TRUE(SlotIntact("cundang1"));
    EXPECT_TRUE(SlotIntact("cundang2"));
    EXPECT_TRUE(fs::exists(dir() / "currLogList.json"));
}

TEST_F(WipeTest, AFailedStepLeavesTheSlotAsItWas) {
    // The old folder is first moved aside, then an empty one is made. If the second step fails,
    // the first has to be undone, which is why the top level must show no extra folder. The second
    // round needs the slot that the first left intact.
    for (SaveSlots::WipeStep failing : {SaveSlots::WipeStep::MoveAside, SaveSlots::WipeStep::MakeEmpty}) {
        SaveSlots::SetWipeFaultHookForTest([failing](SaveSlots::WipeStep s) { return s != failing; });
        eng::Log::ClearRecent();
        EXPECT_FALSE(MyTool::ClearCurrCunDang());
        EXPECT_TRUE(LoggedContaining(eng::LogType::Error, "清空当前存档时产生了错误：存档没有改动"));
        EXPECT_TRUE(SlotIntact("cundang1"));
        EXPECT_EQ(TopLevel(), (std::vector<std::string>{"cundang1", "cundang2", "currLogList.json"}));
    }
}

TEST_F(WipeTest, OldFilesThatCannotBeDeletedAreReportedAndKeptApart) {
    SaveSlots::SetWipeFaultHookForTest([](SaveSlots::WipeStep s) { return s != SaveSlots::WipeStep::DeleteOld; });
    // The result is still true: by the time deletion fails the slot is already empty, and the old
    // files wait under a separate name.
    EXPECT_TRUE(MyTool::ClearCurrCunDang());
    EXPECT_TRUE(fs::is_empty(dir() / "cundang1"));
    EXPECT_TRUE(LoggedContaining(eng::LogType::Error, "旧文件没能删除"));
    EXPECT_TRUE(fs::exists(dir() / "cundang1.wiping-1" / "currUserObj.json"));
}

// A save that failed inside the action keeps its file for the next try; the wipe must not let
// that try, or the quit's save of the slot in memory, write the old slot back.
TEST_F(WipeTest, NothingOfTheWipedSlotIsWrittenBackAfterIt) {
    {
        SaveSlots::Action action;
        MyTool::SaveObjAsJson(New<User>(), SaveSlots::kUserObj);
        // Writing fails from here on at the chunk step, so the save made inside the action stays
        // pending while the slot is wiped.
        eng::Files::SetStepHookForTest([](eng::Files::Step step, const fs::path&) { return step != eng::Files::Step::Chunk; });
        EXPECT_TRUE(MyTool::ClearCurrCunDang());
        // Writing works again before the action's scope closes, so a pending save would now
        // succeed and bring the file back if the wipe had not dropped it.
        eng::Files::SetStepHookForTest(nullptr);
    }
    EXPECT_TRUE(fs::is_empty(dir() / "cundang1"));
    // The wipe also leaves no current slot, so a later save of the player in memory has no slot to
    // return to.
    EXPECT_EQ(CunDangManager::currCunDangName, "");
}

TEST_F(WipeTest, AMissingSlotFolderIsAnError) {
    CunDangManager::currCunDangName = "cundang3";
    EXPECT_FALSE(MyTool::ClearCurrCunDang());
    EXPECT_TRUE(LoggedContaining(eng::LogType::Error, "存档文件夹不存在"));
    // The wipe reports the error and does not create the folder on the way.
    EXPECT_FALSE(fs::exists(dir() / "cundang3"));
}

TEST(MainXiaoXi, KeepsTheNewestFiftyLinesNewestFirst) {
    // The list starts as null, so the first added line has to create it. It is shared state and is
    // set back to null at the end.
    CunDangManager::currMainXiaoXiList = nullptr;
    CunDangManager& cd = CunDangManager::GetInstrance();
    for (int i = 1; i <= 50; ++i) cd.AddOneMainXiaoXi("line" + std::to_string(i));
    ASSERT_EQ(CunDangManager::currMainXiaoXiList->size(), 50u);
    // The 51st line goes to the front and pushes out line1, which leaves line2 as the oldest.
    cd.AddOneMainXiaoXi("line51");
    const auto& log = *CunDangManager::currMainXiaoXiList;
    ASSERT_EQ(log.size(), 50u);
    EXPECT_EQ(log.front().str(), "line51");
    EXPECT_EQ(log[1].str(), "line50");
    EXPECT_EQ(log.back().str(), "line2");
    CunDangManager::currMainXiaoXiList = nullptr;
}

}  // namespace
