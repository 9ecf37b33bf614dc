// A new slot's first visit of the hub, played as a --play file: the opening story, the guide
// and its overlay, the map and region, the bag from the menu, the exit to the start screen,
// entering the slot again without a replay, and the start of an exploration.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "app/AppMain.h"
#include "app/GameScenes.h"
#include "app/Harness.h"
#include "core/CunDangManager.h"
#include "core/TimerManager.h"
#include "e2e_util.h"
#include "play_journey.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Png.h"
#include "engine/test_platform_util.h"
#include "support/LocalHttpServer.h"

namespace {

namespace fs = std::filesystem;

const std::string kHub = e2e::kPlayHub;
const std::string kArea = e2e::kPlayArea;
const std::string kMenuRows = kHub + "Image_Menu/Scroll View/Viewport/Content";
const std::string kStory = e2e::kPlayStory;
const std::string kSlot1 = e2e::kPlaySlot1;
using e2e::ReadGuideOverlay;
using e2e::ReadStory;

// Both runs of the journey test pass the same last argument, 11, so they differ only in name and
// script.
e2e::GameRun Play(const fs::path& data, const fs::path& dir, const std::string& name, const std::string& script) {
    return e2e::PlayGame(data, dir, name, script, 11);
}

}  // namespace

// The two runs share one data folder and their order matters. The first begins a slot, reads the
// story and saves; the second enters the same slot and must find the hub with no story left to
// show.
TEST(MainHubJourney, ANewSlotPlaysItsStoryOnceOpensTheBagAndStartsAnExploration) {
    const fs::path dir = e2e::FreshDir("hub-journey");
    const fs::path data = dir / "data";
    // The steps follow on from one another, so one that fails stops the rest from being reached. A
    // path with spaces is quoted when a text follows it, as in the expect lines on the menu rows,
    // and stands bare after click, where nothing follows. The first absent holds straight after
    // the scene change, before the story has opened. That is why the later visit waits 3 seconds
    // before it looks: an immediate check would pass even if the story were about to play again.
    const std::string first = kSlot1 + "scene Main 5\n"
                              "absent " + kStory + "\n" +
                              ReadStory(9) + ReadStory(4) + "absent " + kStory + "\n" + ReadGuideOverlay() +
                              "absent Canvas/Panel_ShuoMing\n"
                              "expect " + kHub + "showTitle 艾尔文森林\n"
                              "expect \"" + kHub + "Scroll View_Area/Viewport/Content\" 明镜湖\n"
                              "expect " + kArea + "comText_up 明镜湖\n"
                              "expect " + kArea + "Image_me/comSlider_nengliang/comText / 160\n"
                              "shot " + (dir / "hub.png").string() + "\n"
                              "click " + kArea + "btn_changeView\n"
                              "wait 0.1\n"
                              "expect \"" + kMenuRows + "/#0\" 背包\n"
                              "click " + kMenuRows + "/#0\n"
                              "expect Canvas/Panel_BaoGuo 狼大脑\n"
                              "click Canvas/Panel_BaoGuo/Image_close\n"
                              "absent Canvas/Panel_BaoGuo\n"
                              "expect \"" + kMenuRows + "/#6\" 退出\n"
                              "click " + kMenuRows + "/#6\n"
                              "scene Begin 5\n"
                              "wait 0.2\n" + kSlot1 + "scene Main 5\n"
                              "wait 3\n"
                              "absent " + kStory + "\n"
                              "absent Canvas/Panel_ShuoMing\n"
                              "click " + kArea + "Scroll View_YaoSu/Viewport/Content/#0\n"
                              "expect " + kArea + "comText_down 目标：\n"
                              "click " + kArea + "btn_beginTanSuo\n"
                              "scene Fire_TanSuo 5\n"
                              "expect Canvas 第1波\n";
    // The exit code comes first, because the save file and the picture mean something only if
    // every step of the script held.
    const e2e::GameRun r = Play(data, dir, "first", first);
    ASSERT_EQ(r.code, 0) << r.err;
    // The progress is read from the file on disk, since that is what the next start has to go by.
    EXPECT_NE(e2e::ReadBytes(data / "cundang1" / "currUserObj.json").find("\"UJuQingJinDu\":1"), std::string::npos);
    eng::RgbaImage img;
    std::string error;
    ASSERT_TRUE(eng::LoadPng((dir / "hub.png").string(), img, error)) << error;
    // A picture of one colour would load without error too, so this is the check that something
    // was drawn.
    EXPECT_FALSE(eng::IsOneFlatColour(img));

    // Another start of the game: the slot shows the hub without its story.
    const e2e::GameRun again = Play(data, dir, "again", kSlot1 + "scene Main 5\nwait 3\nabsent " + kStory +
                                                   "\nexpect " + kHub + "showTitle 艾尔文森林\n");
    EXPECT_EQ(again.code, 0) << again.err;
}

// The quit path is driven by hand on a Harness in this process. The local server's Date header
// fixes the clock and the UTC zone keeps its hour, so 06:19:32 GMT must come back as 06:19:32 in
// the saved record.
TEST(MainHubQuit, EndingTheGameInMainSavesTheEnergyGainedAndTheLeaveTime) {
    eng::Log::SetEcho(false);
    testutil::ScopedTimeZone utc("UTC0");
    testsupport::LocalHttpServer server(testsupport::LocalHttpServer::Reply("Date: Sat, 26 Dec 2026 06:19:32 GMT\r\n"));
    ASSERT_TRUE(server.Up());
    const fs::path data = e2e::FreshDir("hub-quit");
    app::SessionOptions o;
    o.dataDir = data;
    o.seed = 4;
    o.timeUrl = server.Url();
    {
        // The Harness lives in its own block, so it is gone before the save file is read and the
        // global state is reset.
        app::Harness h(o);
        h.Advance(0.1);
        ASSERT_TRUE(h.Click("Canvas/Panel_begin/Image_content/Image_cundang1/comButton"));
        // The scene change is not immediate: up to 5 seconds of game time may pass before Main
        // runs.
        ASSERT_TRUE(h.RunUntil([&] { return h.SceneName() == "Main"; }, 5.0));
        h.Advance(25.0);
        // The value in memory is checked before the quit, so a wrong number in the file below
        // points to the saving and not to the gain.
        ASSERT_EQ(CunDangManager::currUserObj->UNengLiang_curr, 102);
        eng::Device::RequestQuit();  // what closing the window asks
        // No main loop runs here to notice the request, so the test calls the quit handler itself,
        // while the session still exists.
        app::OnGameQuit();
    }
    // The quit request, the slot name, the user object and the log echo are global and outlive the
    // Harness. Left as they are, they would carry over into later tests in the same process.
    eng::Device::ClearQuitRequest();
    const std::string saved = e2e::ReadBytes(data / "cundang1" / "currUserObj.json");
    EXPECT_NE(saved.find("\"UNengLiang_curr\":102"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"UTimeClose\":\"2026-12-26 06:19:32\""), std::string::npos) << saved;
    CunDangManager::currCunDangName.clear();
    CunDangManager::currUserObj = nullptr;
    eng::Log::SetEcho(true);
}

// The hub in a real window on a virtual display (run by the window_xvfb test).
TEST(WindowRun, ANewSlotShowsTheHubInAWindow) {
    const char* bin = std::getenv("CANGLAN_BIN");
    if (!bin || !*bin) GTEST_SKIP() << "CANGLAN_BIN is not set; the window_xvfb test runs this";
    // The shell's own lookup returns nonzero when the program is missing, and then the test is
    // skipped instead of failed.
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const fs::path dir = e2e::FreshDir("window-hub");
    const std::string png = (dir / "hub.png").string();
    const fs::path play = e2e::WriteFile(dir, "hub.play", kSlot1 + "scene Main 5\nexpect " + kHub +
                                                              "showTitle 艾尔文森林\nwait 0.5\n");
    // Single quotes keep a path with spaces as one argument for the shell. A path that itself
    // holds a single quote would end the quoting early.
    const std::string cmd = std::string("xvfb-run -a '") + bin + "' --data-dir '" + (dir / "data").string() +
                            "' --time-url '' --play '" + play.string() + "' --screenshot '" + png + "'";
    // xvfb-run hands on the exit status of the command it ran, so a game that ends with an error
    // fails here, before the picture is looked at.
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    eng::RgbaImage img;
    std::string error;
    ASSERT_TRUE(eng::LoadPng(png, img, error)) << error;
    EXPECT_FALSE(eng::IsOneFlatColour(img));
}
