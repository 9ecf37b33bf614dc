/*
 * Drives the error log viewer through its buttons and checks the text it shows against the log
 * list kept in the save slot. Tests that need entries start a slot, write the list with StoreLog
 * and then call Open, because the screen reads the list when it is opened and steps through what
 * it read. Clearing writes to the slot at once, so the tests that clear go on to compare the file
 * byte by byte.
 */
#include <gtest/gtest.h>

#include "screens/Panel_ErrLog.h"
#include "test_story_screens_support.h"

namespace {

namespace fs = std::filesystem;
const std::string kContent = "Canvas/Panel_ErrLog/Canvas/Image_content/";
const std::string kEntry = kContent + "comScrollText/Viewport/Content";
const std::string kCount = kContent + "showCount";
const std::string kPrev = kContent + "comButton2";
const std::string kNext = kContent + "comButton3";
// With nothing to show, the screen puts this same line in both the entry text and the counter.
constexpr const char* kEmpty = "<color=#5B5B5B>暂无错误日志</color>";

class ErrLogViewer : public storytest::SideScreens {
protected:
    void Open() { screen_->OpenAndGetFormClass<Panel_ErrLog>("Panel_ErrLog").LoadErrLogMessage(); }
    void StoreLog(std::initializer_list<const char*> entries) {
        auto list = NewList<Str>();
        for (const char* e : entries) list->push_back(e);
        ASSERT_TRUE(MyTool::SaveObjAsJson(list, SaveSlots::kLogList));
    }
    // The toast's text, or "" when none is up.
    std::string Toast() { return Shown("Canvas/Image_Waring") ? TextAt("Canvas/Image_Waring/comText") : ""; }
    // `index` counts from 1 in list order, so the first string given to StoreLog is entry 1.
    void ExpectEntry(const std::string& entry, int index, int count) {
        EXPECT_EQ(TextAt(kEntry), "<color=#743A3A>" + entry + "</color>");
        EXPECT_EQ(TextAt(kCount), "共有 <color=blue>" + std::to_string(count) +
                                      "</color> 条错误日志，当前第 <color=blue>" + std::to_string(index) + "</color> 条");
    }
};

}  // namespace

TEST_F(ErrLogViewer, AnEmptyLogSaysSoAndBothStepsRefuse) {
    Open();
    EXPECT_EQ(TextAt(kEntry), kEmpty);
    EXPECT_EQ(TextAt(kCount), kEmpty);
    ASSERT_TRUE(Click(kPrev));
    EXPECT_EQ(Toast(), "<color=red>已经是第一条了</color>");
    // Outlasts the first toast, so the text read after the next click can only come from that
    // click.
    RunSeconds(1.6);
    EXPECT_EQ(Toast(), "");
    ASSERT_TRUE(Click(kNext));
    EXPECT_EQ(Toast(), "<color=red>已经是最后一条了</color>");
}

TEST_F(ErrLogViewer, StepsThroughThreeEntriesAndRefusesPastEitherEnd) {
    ASSERT_NO_FATAL_FAILURE(StartSlot());
    // Stored newest first, as the times show, so stepping forward goes back in time.
    StoreLog({"发生于：2026-3-4 5:6:9\n第三个", "发生于：2026-3-4 5:6:8\n第二个", "发生于：2026-3-4 5:6:7\n第一个"});
    Open();
    ExpectEntry("发生于：2026-3-4 5:6:9\n第三个", 1, 3);
    ASSERT_TRUE(Click(kPrev));
    EXPECT_EQ(Toast(), "<color=red>已经是第一条了</color>");
    ExpectEntry("发生于：2026-3-4 5:6:9\n第三个", 1, 3);

    ASSERT_TRUE(Click(kNext));
    ExpectEntry("发生于：2026-3-4 5:6:8\n第二个", 2, 3);
    ASSERT_TRUE(Click(kNext));
    ExpectEntry("发生于：2026-3-4 5:6:7\n第一个", 3, 3);
    RunSeconds(1.6);
    ASSERT_TRUE(Click(kNext));
    EXPECT_EQ(Toast(), "<color=red>已经是最后一条了</color>");
    ExpectEntry("发生于：2026-3-4 5:6:7\n第一个", 3, 3);
    ASSERT_TRUE(Click(kPrev));
    ExpectEntry("发生于：2026-3-4 5:6:8\n第二个", 2, 3);
}

TEST_F(ErrLogViewer, ShowsTheLogAsReadAndClearEmptiesTheFileAtOnce) {
    ASSERT_NO_FATAL_FAILURE(StartSlot());
    StoreLog({"旧的"});
    // From here on an engine error is added to the stored list, where the second Open finds it.
    ErrorLogOnGUIMyTools::InstallHook();
    Open();
    eng::Log::Error("打开以后才发生");
    ExpectEntry("旧的", 1, 1);  // the viewer keeps what it read
    Open();
    EXPECT_NE(TextAt(kEntry).find("打开以后才发生"), std::string::npos);

    ASSERT_TRUE(Click(kContent + "comButton1"));
    EXPECT_EQ(TextAt(kEntry), kEmpty);
    EXPECT_EQ(TextAt(kCount), kEmpty);
    const auto stored = MyTool::GetObjFromSaveData<List<Str>>(SaveSlots::kLogList);
    ASSERT_TRUE(stored.ok());
    EXPECT_TRUE(stored.value->empty());
    // Clearing keeps the file: a UTF-8 byte order mark and an empty JSON array, five bytes in all.
    EXPECT_EQ(ReadBytes(dir() / "cundang1" / "currLogList.json"), "\xEF\xBB\xBF[]");
}

TEST_F(ErrLogViewer, ADamagedLogReadsAsEmptyAndIsSetAsideByClear) {
    ASSERT_NO_FATAL_FAILURE(StartSlot());
    const fs::path file = dir() / "cundang1" / "currLogList.json";
    // The temporary stream closes at the end of this statement, so the cut-off JSON is on disk
    // before the screen reads it.
    std::ofstream(file, std::ios::binary) << "[\"half an entr";
    Open();
    EXPECT_EQ(TextAt(kEntry), kEmpty);
    // Opening leaves unreadable bytes alone; the clear below moves them to a numbered file and
    // writes a new empty list.
    EXPECT_EQ(ReadBytes(file), "[\"half an entr");
    ASSERT_TRUE(Click(kContent + "comButton1"));
    EXPECT_EQ(ReadBytes(file), "\xEF\xBB\xBF[]");
    EXPECT_EQ(ReadBytes(dir() / "cundang1" / "currLogList.damaged-1.json"), "[\"half an entr");
}

TEST_F(ErrLogViewer, TheScreenIsReadableOffScreen) {
    ASSERT_NO_FATAL_FAILURE(StartSlot());
    StoreLog({"发生于：2026-3-4 5:6:8\n读取物品时产生了错误：bad row\nat Canvas/Panel_main", "发生于：2026-3-4 5:6:7\n旧的"});
    Open();
    const eng::RgbaImage img = Shoot("error_log");
    ASSERT_EQ(img.width, eng::kCanvasWidth);
    // Matches the entry colour #743A3A: red 116 is more than 40 above green 58 and stays below
    // 160.
    EXPECT_GT(Count(img, kContent + "comScrollText", [](eng::Color c) { return c.r > c.g + 40 && c.r < 160; }), 1000);
    EXPECT_GT(Count(img, kCount, Blue), 50);
    EXPECT_GT(Count(img, kCount, Ink), 500);
}
