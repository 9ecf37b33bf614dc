// Shared pieces of the core tests: a fresh data folder with an empty live state, a running
// engine, a pinned clock, file helpers and a one-purpose HTTP server on 127.0.0.1.
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "support/FileText.h"
#include "core/CunDangManager.h"
#include "core/ErrorLogOnGUIMyTools.h"
#include "core/TimerManager.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/test_platform_util.h"
#include "support/LiveState.h"
#include "support/LocalHttpServer.h"

namespace coretest {

namespace fs = std::filesystem;

inline void ResetLiveState() {
    testsupport::ClearLiveState();
    TimerManager::ForgetForTest();
    TimerManager::isSync = true;
}

// 2026-03-04 05:06:07 in the pinned zone below (UTC+8, no daylight saving).
constexpr std::time_t kPinnedNow = 1772571967;

// Every test starts in its own empty data folder with no slot chosen, the clock pinned and the
// log quiet; the error-log hook is off unless a test installs it.
class DataDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = testutil::FreshDir("core");
        eng::Files::SetDataDir(dir_);
        ResetLiveState();
        SetNow(kPinnedNow);
        eng::Log::SetEcho(false);
        eng::Log::ClearRecent();
    }
    void TearDown() override {
        ErrorLogOnGUIMyTools::RemoveHookForTest();
        eng::Device::SetClockForTest(nullptr);
        eng::Files::SetDataDir({});
        ResetLiveState();
        eng::Log::SetEcho(true);
    }

    void SetNow(std::time_t t) {
        now_ = t;
        eng::Device::SetClockForTest([this] { return now_; });
    }
    void AdvanceClockMinutes(int m) { now_ += static_cast<std::time_t>(m) * 60; }

    const fs::path& dir() const { return dir_; }

    static std::string ReadFile(const fs::path& p) { return testsupport::ReadBytes(p); }
    static void WriteFile(const fs::path& p, const std::string& bytes) {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
    static bool LoggedContaining(eng::LogType type, const std::string& part) {
        for (const auto& [t, m] : eng::Log::Recent()) {
            if (t == type && m.find(part) != std::string::npos) return true;
        }
        return false;
    }

private:
    testutil::ScopedTimeZone tz_{"CST-8"};
    fs::path dir_;
    std::time_t now_ = 0;
};

// A running engine with one empty scene "Main" (and "Begin" to switch to).
class EngineTest : public DataDirTest {
protected:
    void SetUp() override {
        DataDirTest::SetUp();
        engine_ = std::make_unique<eng::Engine>();
        engine_->RegisterScene("Main", [](eng::Scene&) {});
        engine_->RegisterScene("Begin", [](eng::Scene&) {});
        engine_->StartScene("Main");
    }
    void TearDown() override {
        engine_.reset();
        DataDirTest::TearDown();
    }
    eng::Engine& engine() { return *engine_; }
    // Headless frames of 1/60 s for `seconds` of game time.
    void RunSeconds(double seconds) {
        const auto frames = static_cast<long long>(seconds * 60.0 + 0.5);
        for (long long i = 0; i < frames; ++i) engine_->Tick(eng::kHeadlessFrameUs);
    }

private:
    std::unique_ptr<eng::Engine> engine_;
};

using LocalHttpServer = testsupport::LocalHttpServer;

}  // namespace coretest
