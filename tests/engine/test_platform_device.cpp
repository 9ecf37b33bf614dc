/*
 * Checks Device's clock text, battery level and quit request by swapping the source or hook behind
 * each one. These are set through static functions and outlast a single test, so the tests and the
 * battery fixture put them back. The battery tests build a folder of supplies in a fresh
 * directory, point Device at it and read the level.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Device.h"
#include "test_platform_util.h"

namespace fs = std::filesystem;
using eng::Device;

namespace {

TEST(PlatformDevice, WallClockIsLocalAndZeroPadded) {
    testutil::ScopedTimeZone tz("CST-8");  // eight hours east of UTC
    Device::SetClockForTest([] { return std::time_t{1798265972}; });  // 2026-12-26 06:19:32 UTC
    EXPECT_EQ(Device::FormatNow(), "2026-12-26 14:19:32");
    EXPECT_EQ(Device::Now(), (eng::LocalDateTime{2026, 12, 26, 14, 19, 32}));
    // Ten hours on is 16:19:32 UTC, which plus eight is 00:19:32 on the 27th, so the date must be
    // worked out after the zone shift.
    Device::SetClockForTest([] { return std::time_t{1798265972 + 10 * 3600}; });  // past midnight there
    EXPECT_EQ(Device::FormatNow(), "2026-12-27 00:19:32");
    Device::SetClockForTest(nullptr);
    EXPECT_EQ(Device::Format({2027, 1, 2, 3, 4, 5}), "2027-01-02 03:04:05");
}

class PlatformBattery : public ::testing::Test {
protected:
    void SetUp() override { dir_ = testutil::FreshDir("power"); }
    void TearDown() override { Device::SetPowerSupplyDirForTest({}); }
    void Supply(const std::string& name, const char* capacity) {
        fs::create_directories(dir_ / name);
        if (capacity) std::ofstream(dir_ / name / "capacity") << capacity;
    }
    float Level() {
        Device::SetPowerSupplyDirForTest(dir_.string());
        return Device::BatteryLevel();
    }
    fs::path dir_;
};

TEST_F(PlatformBattery, NoBatteryReadsFull) {
    EXPECT_EQ(Level(), 1.0f);
    Supply("AC", "57\n");  // a mains adapter is no battery
    EXPECT_EQ(Level(), 1.0f);
    Device::SetPowerSupplyDirForTest((dir_ / "missing").string());
    EXPECT_EQ(Device::BatteryLevel(), 1.0f);
}

TEST_F(PlatformBattery, ReadsTheFirstBatteryThatReports) {
    // BAT0 exists but holds no number, so the search must go on to BAT1 instead of falling back to
    // full.
    Supply("BAT0", "not a number");
    Supply("BAT1", "57\n");
    EXPECT_FLOAT_EQ(Level(), 0.57f);
}

TEST_F(PlatformBattery, OutOfRangeCapacityIsClamped) {
    Supply("BAT0", "130");
    EXPECT_EQ(Level(), 1.0f);
}

TEST(PlatformDevice, QuitGoesThroughTheReplaceableHook) {
    Device::ClearQuitRequest();
    int calls = 0;
    // The hook refers to the local counter, so it must be taken out before this test returns.
    const Device::QuitHook previous = Device::SetQuitHook([&] { ++calls; });
    Device::RequestQuit();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Device::QuitRequested()) << "a test hook must keep the game running";
    Device::SetQuitHook(previous);

    Device::RequestQuit();
    EXPECT_TRUE(Device::QuitRequested());
    // Still 1: the second request went to the restored hook, not the test's.
    EXPECT_EQ(calls, 1);
    Device::ClearQuitRequest();
    EXPECT_FALSE(Device::QuitRequested());
}

}  // namespace
