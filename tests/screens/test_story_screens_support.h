// The fixture of the story player, settings and error-log viewer tests: the three screens and
// the common dialogs in a live scene, a fresh data folder with the catalogue loaded, an
// optional new slot, and off-screen pictures written into the build folder.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "content/BaseManager.h"
#include "core/CunDangManager.h"
#include "core/ErrorLogOnGUIMyTools.h"
#include "core/MyTool.h"
#include "core/dialogs_test_support.h"
#include "engine/Device.h"
#include "engine/Files.h"
#include "engine/Png.h"
#include "engine/Renderer.h"
#include "engine/test_platform_util.h"
#include "screens/MainSideScreens.h"
#include "slot/test_slot_start_support.h"
#include "support/FileText.h"
#include "support/Pictures.h"

namespace storytest {

namespace fs = std::filesystem;

class SideScreens : public slottest::NewSlotScene {
protected:
    void SetUp() override {
        eng::Device::ClearQuitRequest();
        build_ = [](eng::Node& canvas) {
            BuildPanel_JuQing(canvas);
            BuildPanel_GameSet(canvas);
            BuildPanel_ErrLog(canvas);
            AudioManager::Create(&canvas);
        };
        SetUpScene("side-screens");
        Frame();
    }
    void TearDown() override {
        ErrorLogOnGUIMyTools::RemoveHookForTest();
        eng::Device::ClearQuitRequest();
        NewSlotScene::TearDown();
    }

    // A new game in slot 1, as the start screen makes it.
    void StartSlot() {
        ASSERT_NO_FATAL_FAILURE(StartSlotOne());
        Frame();
    }

    // The bytes of every file under the folder, by path relative to it.
    static std::map<std::string, std::string> Snapshot(const fs::path& folder) {
        std::map<std::string, std::string> files;
        std::error_code ec;
        for (const auto& e : fs::recursive_directory_iterator(folder, ec))
            if (e.is_regular_file()) files[fs::relative(e.path(), folder).string()] = ReadBytes(e.path());
        return files;
    }
    static std::string ReadBytes(const fs::path& p) { return testsupport::ReadBytes(p); }

    // The scene drawn off-screen into <build>/tests/tmp/side-screen-pictures-*/<name>.png, read back.
    eng::RgbaImage Shoot(const std::string& name) {
        static const auto folder = testutil::FreshDir("side-screen-pictures");
        return testsupport::Shoot(e_, folder, name);
    }
    // Pixels inside the node's rectangle that match.
    int Count(const eng::RgbaImage& img, const std::string& path, bool (*match)(eng::Color)) {
        return testsupport::Count(img, e_.FindPath(path)->WorldRect(), match);
    }
    static bool Ink(eng::Color c) { return c.r < 120 && c.g < 100 && c.b < 90; }
    static bool Red(eng::Color c) { return c.r > 180 && c.g < 80 && c.b < 80; }
    static bool Blue(eng::Color c) { return c.b > 180 && c.r < 80 && c.g < 80; }
};

}  // namespace storytest
