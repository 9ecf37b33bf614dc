// The fixture of the slot-start tests: a running engine in an empty data folder with the
// catalogue loaded and every field of the live state empty, and helpers to lay out slot files;
// and the base of the screen tests that play on a new game in slot 1.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "support/FileText.h"
#include "support/LiveState.h"
#include "content/BaseManager.h"
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "core/dialogs_test_support.h"
#include "engine/Files.h"
#include "engine/test_platform_util.h"
#include "core/core_test_support.h"

namespace slottest {

namespace fs = std::filesystem;

inline const char* const kRecordFiles[] = {"currUserObj",  "currUserGuaiWuList",   "currTanSuoList", "currBuJianList",
                                           "currGoodsList", "currSuiCongGoodsList", "currWorkList",   "currQiHunList"};

// How often `part` stands in `text`, e.g. the main-line tasks in a task file.
using testsupport::Count;

using testsupport::ClearLiveState;

class SlotStartTest : public coretest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        BaseManager::LoadBaseMessage();
    }

    fs::path SlotFile(const std::string& slot, const std::string& name) const {
        return dir() / slot / (name + ".json");
    }
    // Writes a record or list into a slot's file the way the game does.
    template <class T>
    void Store(const std::string& slot, std::string_view name, const T& value) {
        const std::string keep = CunDangManager::currCunDangName;
        CunDangManager::currCunDangName = slot;
        MyTool::SaveObjAsJson(value, name);
        CunDangManager::currCunDangName = keep;
    }
    // The bytes of every file in the slot folder, by file name.
    std::map<std::string, std::string> Snapshot(const std::string& slot) const {
        std::map<std::string, std::string> files;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(dir() / slot, ec)) files[e.path().filename().string()] = ReadFile(e.path());
        return files;
    }
    // Marks every file of the slot with an old time, so a later write shows.
    void AgeFiles(const std::string& slot) const {
        for (const auto& e : fs::directory_iterator(dir() / slot)) {
            fs::last_write_time(e.path(), fs::file_time_type::clock::now() - std::chrono::hours(48));
        }
    }
    bool AnyFileWrittenSinceAged(const std::string& slot) const {
        const auto limit = fs::file_time_type::clock::now() - std::chrono::hours(24);
        for (const auto& e : fs::directory_iterator(dir() / slot)) {
            if (fs::last_write_time(e.path()) > limit) return true;
        }
        return false;
    }
};

// Screens in their own scene over a fresh data folder with the catalogue loaded and the live
// state cleared before and after. A fixture sets `build_`, calls SetUpScene, and starts the
// slot with ASSERT_NO_FATAL_FAILURE(StartSlotOne()) where its screens need a game, or does all
// three with ASSERT_NO_FATAL_FAILURE(SetUpOnSlotOne(folder)).
class NewSlotScene : public uitest::UiScene {
protected:
    void SetUpScene(const char* folder) {
        dir_ = testutil::FreshDir(folder);
        eng::Files::SetDataDir(dir_);
        ClearLiveState();
        BaseManager::LoadBaseMessage();
        UiScene::SetUp();
    }
    // A new game in slot 1, as the start screen makes it.
    static void StartSlotOne() {
        const auto started = CunDangManager::LoadChuShiMessage("cundang1");
        ASSERT_TRUE(started.ok) << started.message;
    }
    // SetUpScene, the scene's first frame, then the new game in slot 1.
    void SetUpOnSlotOne(const char* folder) {
        SetUpScene(folder);
        Frame();
        StartSlotOne();
    }
    void TearDown() override {
        ClearLiveState();
        UiScene::TearDown();
        eng::Files::SetDataDir({});
    }
    // The data folder SetUpScene made.
    const fs::path& dir() const { return dir_; }

private:
    fs::path dir_;
};

}  // namespace slottest
