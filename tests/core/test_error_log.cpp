/*
 * Drives the hook that turns logged errors and exceptions into stamped entries of
 * currLogList.json. The fixture installs the hook once the data folder is ready; tests then log
 * through eng::Log and read the list back through MyTool. Both directions depend on
 * CunDangManager::currCunDangName, shared state that picks the folder, so a test that wants a slot
 * must set it before logging.
 */
#include <gtest/gtest.h>

#include "core/MyTool.h"
#include "core_test_support.h"

namespace {

using coretest::DataDirTest;
using coretest::EngineTest;
namespace fs = std::filesystem;

class ErrorLogTest : public DataDirTest {
protected:
    void SetUp() override {
        DataDirTest::SetUp();
        ErrorLogOnGUIMyTools::InstallHook();
    }
    // The entries of the log file in a slot ("" for the data folder), newest first.
    std::vector<std::string> Entries(const char* slot) {
        // Loading follows the current slot, so the name is swapped for the read and put back
        // before returning. A missing or unreadable log gives an empty vector.
        const std::string keep = CunDangManager::currCunDangName;
        CunDangManager::currCunDangName = slot;
        const auto read = MyTool::GetObjFromSaveData<List<Str>>(SaveSlots::kLogList);
        CunDangManager::currCunDangName = keep;
        std::vector<std::string> out;
        if (read.ok()) {
            for (const Str& s : *read.value) out.push_back(s.str());
        }
        return out;
    }
};

TEST_F(ErrorLogTest, ErrorsAndExceptionsBecomeStampedEntriesInTheDataFolderBeforeASlot) {
    eng::Log::Info("plain");
    eng::Log::Warning("careful");
    EXPECT_FALSE(fs::exists(dir() / "currLogList.json"));
    eng::Log::Error("读取物品时产生了错误：bad row");
    eng::Log::Exception("std::runtime_error: boom", "at Canvas/Panel_main (Panel_main).Update");
    // The exception was logged last, so it comes first. Its trace follows the message on a new
    // line; a plain error has no trace and ends in the bare line break.
    EXPECT_EQ(Entries(""), (std::vector<std::string>{
                               "发生于：2026-3-4 5:6:7\nstd::runtime_error: boom\nat Canvas/Panel_main (Panel_main).Update",
                               "发生于：2026-3-4 5:6:7\n读取物品时产生了错误：bad row\n",
                           }));
    EXPECT_TRUE(fs::is_regular_file(dir() / "currLogList.json"));
}

TEST_F(ErrorLogTest, KeepsTheTwentyNewestOfTheCurrentSlot) {
    CunDangManager::currCunDangName = "cundang2";
    // With 21 errors and room for 20, e1 falls off the end and e2 becomes the oldest.
    for (int i = 1; i <= 21; ++i) eng::Log::Error("e" + std::to_string(i));
    const std::vector<std::string> entries = Entries("cundang2");
    ASSERT_EQ(entries.size(), 20u);
    EXPECT_EQ(entries.front(), "发生于：2026-3-4 5:6:7\ne21\n");
    EXPECT_EQ(entries.back(), "发生于：2026-3-4 5:6:7\ne2\n");
    EXPECT_FALSE(fs::exists(dir() / "currLogList.json"));
}

TEST_F(ErrorLogTest, InstallingAgainKeepsOneHandler) {
    // SetUp has already installed the hook, so a handler added per call would store "once" three
    // times.
    ErrorLogOnGUIMyTools::InstallHook();
    ErrorLogOnGUIMyTools::InstallHook();
    eng::Log::Error("once");
    EXPECT_EQ(Entries("").size(), 1u);
}

TEST_F(ErrorLogTest, AFailedWriteIsAWarningAndNeverFeedsTheHook) {
    eng::Log::Error("first");
    eng::Files::SetWriteFaultHookForTest([](const fs::path&, std::size_t) { return false; });
    EXPECT_NO_THROW(eng::Log::Error("second"));
    eng::Files::SetWriteFaultHookForTest(nullptr);
    // The failure is reported as a warning, a level the hook does not store, so reporting cannot
    // start another write.
    EXPECT_TRUE(LoggedContaining(eng::LogType::Warning, "错误日志没能写入"));
    EXPECT_EQ(Entries("").size(), 1u);
}

TEST_F(ErrorLogTest, ADamagedLogIsSetAsideNotWrittenOver) {
    WriteFile(dir() / "currLogList.json", "[\"half an entr");
    eng::Log::Error("after");
    EXPECT_EQ(Entries(""), (std::vector<std::string>{"发生于：2026-3-4 5:6:7\nafter\n"}));
    EXPECT_EQ(ReadFile(dir() / "currLogList.damaged-1.json"), "[\"half an entr");
}

// The scene component installs the hook when it starts.
using ErrorLogComponentTest = EngineTest;

TEST_F(ErrorLogComponentTest, StartingTheComponentInstallsTheHook) {
    // Adding the component is not enough; the hook appears after frames have run and the component
    // has started.
    engine().CreateNode("ErrorLog").AddComponent<ErrorLogOnGUIMyTools>();
    EXPECT_FALSE(ErrorLogOnGUIMyTools::HookInstalled());
    RunSeconds(0.05);
    EXPECT_TRUE(ErrorLogOnGUIMyTools::HookInstalled());
    eng::Log::Error("seen");
    EXPECT_TRUE(fs::exists(dir() / "currLogList.json"));
}

}  // namespace
