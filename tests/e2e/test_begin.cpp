/*
 * Checks the start screen as a player meets it: opening a new or damaged save slot, reading the
 * information panels, and logging before a slot is chosen. Each test works on its own data folder
 * and, except for the one that hands a play file to app::Main, drives a Harness in process. There
 * the order matters: build the harness on the folder, advance it so the scene can fill its texts,
 * then click nodes by canvas path and read back texts, scene name and files.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/AppMain.h"
#include "app/Harness.h"
#include "core/CunDangManager.h"
#include "e2e_util.h"
#include "engine/Log.h"

namespace {

namespace fs = std::filesystem;
using e2e::kSlot1;

// Stems only: the tests append ".json" and expect each file inside cundang1 once a new game has
// been made.
const char* const kRecordFiles[] = {"currUserObj",  "currUserGuaiWuList",   "currTanSuoList", "currBuJianList",
                                    "currGoodsList", "currSuiCongGoodsList", "currWorkList",   "currQiHunList"};

app::SessionOptions BeginOptions(const fs::path& dataDir) {
    return e2e::GameOptions(dataDir, 11);
}

// gtest builds a new fixture object for each test, so data_ is prepared anew and no slot carries
// over from one test to the next.
class BeginScreen : public e2e::SessionTest {
protected:
    fs::path data_ = e2e::FreshDir("begin");
};

}  // namespace

TEST_F(BeginScreen, ANewGameIsMadeWithOneClickAndMainShowsWhereThePlayerStands) {
    app::Harness h(BeginOptions(data_));
    ASSERT_EQ(h.SceneName(), "Begin");
    h.Advance(0.1);
    for (int i = 1; i <= 5; ++i) {
        const std::string label = "Canvas/Panel_begin/Image_content/Image_cundang" + std::to_string(i) + "/comText";
        EXPECT_NE(h.Texts(label).find("未建档"), std::string::npos) << h.Texts(label);
    }
    EXPECT_NE(h.Texts("Canvas/Panel_begin/Image_content/Image_cundang3/comText").find("存档三"), std::string::npos);

    ASSERT_TRUE(h.Click(kSlot1)) << h.Click(kSlot1).why;
    ASSERT_TRUE(h.RunUntil([&] { return h.SceneName() == "Main"; }, 5.0));
    h.Frame();  // the hub fills itself when it starts
    // The hub being on screen is not enough: the new game must already be on disk by now, without
    // a separate save step.
    for (const char* f : kRecordFiles) EXPECT_TRUE(fs::exists(data_ / "cundang1" / (std::string(f) + ".json"))) << f;
    const std::string shown = h.Texts("Canvas");
    EXPECT_EQ(h.Texts("Canvas/Panel_main/Canvas/Image_content/showTitle"), "艾尔文森林");
    EXPECT_NE(shown.find("区域：<color=#642100>明镜湖</color>"), std::string::npos) << shown;
    EXPECT_NE(shown.find("等级：<color=blue>L6</color>"), std::string::npos) << shown;

    // Back on the start screen the slot shows what was saved.
    eng::LoadScene("Begin");
    ASSERT_TRUE(h.RunUntil([&] { return h.SceneName() == "Begin"; }, 2.0));
    h.Advance(0.1);
    const std::string label = h.Texts("Canvas/Panel_begin/Image_content/Image_cundang1/comText");
    EXPECT_NE(label.find("等级：L6"), std::string::npos) << label;
}

TEST_F(BeginScreen, ADamagedPlayerFileRefusesTheSlotWithAMessageAndStaysOnBegin) {
    // A byte order mark, then JSON cut off inside its second key. The level 12 is still legible,
    // so a lenient reader could show the slot as L12; the test wants it refused whole and still
    // labelled 未建档.
    const std::string damaged = "\xEF\xBB\xBF{\"ULevel\":12,\"UCurr";
    fs::create_directories(data_ / "cundang1");
    e2e::WriteFile(data_ / "cundang1", "currUserObj.json", damaged);
    app::Harness h(BeginOptions(data_));
    h.Advance(0.1);
    ASSERT_TRUE(h.Click(kSlot1));
    h.Advance(1.0);
    EXPECT_EQ(h.SceneName(), "Begin");
    EXPECT_TRUE(app::Harness::IsShown(*h.Find("Canvas/Panel_showMessage"), nullptr));
    EXPECT_NE(h.Texts("Canvas/Panel_showMessage").find("currUserObj.json"), std::string::npos);
    EXPECT_EQ(e2e::ReadBytes(data_ / "cundang1" / "currUserObj.json"), damaged);
    // Counts the folder's entries: 1 means the refusal put neither default records nor a backup
    // beside the damaged file.
    EXPECT_EQ(std::distance(fs::directory_iterator(data_ / "cundang1"), fs::directory_iterator{}), 1);
    EXPECT_NE(h.Texts("Canvas/Panel_begin/Image_content/Image_cundang1/comText").find("未建档"), std::string::npos);

    // Another slot still opens.
    ASSERT_TRUE(h.Click("Canvas/Panel_showMessage/Image_close"));
    ASSERT_TRUE(h.Click("Canvas/Panel_begin/Image_content/Image_cundang2/comButton"));
    EXPECT_TRUE(h.RunUntil([&] { return h.SceneName() == "Main"; }, 5.0));
}

TEST_F(BeginScreen, TheInformationPanelsOpenAndClose) {
    app::Harness h(BeginOptions(data_));
    h.Advance(0.1);
    // The first element spells out std::pair because the list's element type is deduced from it;
    // the bare braces after it then convert to that type.
    for (auto [button, panel] : {std::pair{"showBanHao", "Panel_edition"}, {"showGongZuoShi", "Panel_about"},
                                 {"showYinSiZhengCe", "Panel_yinSiZhengCe"}}) {
        const std::string panelPath = std::string("Canvas/") + panel;
        ASSERT_TRUE(h.Click(std::string("Canvas/Panel_begin/Image_content/") + button)) << button;
        h.Advance(0.05);
        EXPECT_TRUE(app::Harness::IsShown(*h.Find(panelPath), nullptr)) << panel;
        EXPECT_FALSE(h.Click(kSlot1)) << "the open panel must cover the slots";
        ASSERT_TRUE(h.Click(panelPath + "/Image_close"));
        h.Advance(0.05);
        // Find's result is dereferenced, so a closed panel must still be in the tree, merely
        // hidden.
        EXPECT_FALSE(app::Harness::IsShown(*h.Find(panelPath), nullptr)) << panel;
    }
    EXPECT_EQ(h.SceneName(), "Begin");
}

TEST_F(BeginScreen, APlayFileClickingSlotOneReachesMainAndLeavesTheFiles) {
    const fs::path play = e2e::WriteFile(data_, "slot1.play",
                                         "# start a new game in slot one; the first line clicks at once\n"
                                         "click Canvas/Panel_begin/Image_content/Image_cundang1/comButton\n"
                                         "scene Main 5\n"
                                         "expect Canvas/Panel_main/Canvas/Image_content/showTitle 艾尔文森林\n");
    std::ostringstream out, err;
    const fs::path saves = data_ / "saves";
    // The saves folder is not created beforehand, so the run has to make it; the play file lies
    // outside it.
    const int code = app::Main({"--headless", "--data-dir", saves.string(), "--seed", "3", "--time-url", "", "--play",
                                play.string()},
                               out, err);
    EXPECT_EQ(code, 0) << err.str();
    for (const char* f : kRecordFiles) EXPECT_TRUE(fs::exists(saves / "cundang1" / (std::string(f) + ".json"))) << f;
}

TEST_F(BeginScreen, ErrorsBeforeASlotIsChosenLandInTheDataFolderLog) {
    app::Harness h(BeginOptions(data_));
    h.Advance(0.1);
    eng::Log::Error("开始界面的错误");
    // Read with no frame in between, so the line must have reached the file by the time Error
    // returns.
    const std::string log = e2e::ReadBytes(data_ / "currLogList.json");
    EXPECT_NE(log.find("开始界面的错误"), std::string::npos) << log;
}
