// Journeys played as --play files through the game's own entry: the lines a new slot's opening
// takes (its story and the guide overlay), and one run of the game on a data folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/AppMain.h"
#include "core/CunDangManager.h"
#include "core/TimerManager.h"
#include "e2e_util.h"

namespace e2e {

inline const std::string kPlayHub = "Canvas/Panel_main/Canvas/Image_content/";
inline const std::string kPlayArea = kPlayHub + "Image_AreaMessage/";
inline const std::string kPlayStory = "Canvas/Panel_JuQing";
inline const std::string kPlaySlot1 = "click Canvas/Panel_begin/Image_content/Image_cundang1/comButton\n";

// Taps through `lines` lines of the story player, each once it waits for a tap.
inline std::string ReadStory(int lines) {
    std::string s;
    for (int i = 0; i < lines; ++i)
        s += "until " + kPlayStory + "/Canvas/Image_content/showTiShi 点击继续 30\nclick " + kPlayStory + "\n";
    return s;
}

// Taps through the guide overlay's six steps, each once its explanation is typed out.
inline std::string ReadGuideOverlay() {
    std::string s;
    for (const char* end : {"进行移动", "详细信息", "回来切换", "更多详情", "两个按钮", "转换为菜单栏"})
        s += "until Canvas/Panel_ShuoMing/Canvas/Image_showText/comText " + std::string(end) +
             " 30\nclick Canvas/Panel_ShuoMing\n";
    return s;
}

// A new slot 1 entered from the start screen, its opening story and guide read to the hub.
inline std::string NewSlotOpening() {
    return kPlaySlot1 + "scene Main 5\n" + ReadStory(9) + ReadStory(4) + ReadGuideOverlay() +
           "absent Canvas/Panel_ShuoMing\n";
}

struct GameRun {
    int code = -1;
    std::string out, err;
};

// The live state of the process, as a fresh start of the game has it: the countdowns read for
// "cundang1" of another test's data folder must not stand in for this one's.
inline void ForgetPlayState() {
    testsupport::ClearLiveState();
    TimerManager::ForgetForTest();
}

// One headless run of the game on `data` that plays `script` (written beside it as NAME.play).
inline GameRun PlayGame(const std::filesystem::path& data, const std::filesystem::path& dir, const std::string& name,
                        const std::string& script, std::uint64_t seed) {
    ForgetPlayState();
    const std::filesystem::path play = WriteFile(dir, name + ".play", script);
    std::ostringstream out, err;
    GameRun r;
    r.code = app::Main({"--headless", "--data-dir", data.string(), "--seed", std::to_string(seed), "--time-url", "",
                        "--play", play.string()},
                       out, err);
    r.out = out.str();
    r.err = err.str();
    ForgetPlayState();
    return r;
}

}  // namespace e2e
