/*
 * Checks time differences, countdown and clock texts, and the network time read from an HTTP Date
 * header. The local-clock tests rely on the fixture's pinned clock, which makes their texts exact.
 * The network tests point eng::HttpTime at a local server, then ask MyTool for the time; that
 * address is shared state, cleared after each of them.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "core/MyTool.h"
#include "core_test_support.h"
#include "engine/HttpTime.h"

namespace {

using MyToolTime = coretest::DataDirTest;  // clock pinned at 2026-03-04 05:06:07, UTC+8

TEST_F(MyToolTime, DifferencesInMinutesHoursAndDays) {
    // The result is the first time minus the second, and the last argument picks the unit: 0
    // minutes, 1 hours, 2 days.
    EXPECT_EQ(MyTool::GetTimeCha("2026-03-04 05:06:07", "2026-03-04 06:06:07", 0), -60.0);
    EXPECT_EQ(MyTool::GetTimeCha("2026-03-04 05:06:07", "2026-03-04 06:06:07", 1), -1.0);
    EXPECT_EQ(MyTool::GetTimeCha("2028-03-01 00:00:00", "2028-02-28 12:00:00", 2), 1.5);  // over a leap day
    EXPECT_EQ(MyTool::GetTimeCha("2026-1-1 0:0:30", "2025-12-31 23:59:59", 0), 31.0 / 60.0);
    // Dates that do not exist, trailing characters and other formats give no value, which keeps
    // them distinct from a difference of zero.
    for (const char* bad : {"2026-02-29 00:00:00", "2026-13-01 00:00:00", "2026-03-04 24:00:00",
                            "2026-03-04 05:06:07x", "2026-03-04", "", "Sat, 26 Dec 2026 06:19:32 GMT"}) {
        EXPECT_FALSE(MyTool::GetTimeCha(bad, "2026-03-04 05:06:07", 0).has_value()) << bad;
    }
}

TEST_F(MyToolTime, LocalClockTexts) {
    EXPECT_EQ(MyTool::GetCurrentTime(), "2026-3-4 5:6:7");
    EXPECT_EQ(MyTool::GetCurrentTime_shot(), "05:06");
}

TEST_F(MyToolTime, CountdownTexts) {
    struct Case { const char* begin; int minutes; const char* text; };
    // What is left is the length minus the rounded elapsed minutes: 15 - 14 = 1 in the third case.
    // Hours appear above 60 minutes, so 60 stays "60分" and 61 becomes "1小时1分". A start ten minutes
    // ahead adds to the rest: 15 + 10 = 25.
    const Case cases[] = {
        {"2026-03-04 04:46:07", 15, "过期"},       // begun 20 minutes ago
        {"2026-03-04 04:51:07", 15, "过期"},       // exactly run out
        {"2026-03-04 04:51:37", 15, "1分"},        // 14.5 minutes ago rounds to the even 14
        {"2026-03-04 05:06:07", 60, "60分"},
        {"2026-03-04 05:06:07", 61, "1小时1分"},
        {"2026-03-04 05:06:07", 120, "2小时0分"},
        {"2026-03-04 05:16:07", 15, "25分"},       // begun in the future (a clock set back)
        {"not a time", 15, "过期"},
    };
    for (const Case& c : cases) EXPECT_EQ(MyTool::GetTimeCha_DaoJiShi(c.begin, c.minutes), c.text) << c.begin;
}

TEST_F(MyToolTime, ClockTextToMinutes) {
    struct Case { const char* text; int minutes; };
    // Hours times 60 plus minutes, with seconds ignored: 2:30:15 is 150. Bad or overflowing text
    // gives -1.
    const Case cases[] = {
        {"2:30", 150}, {"2:30:15", 150}, {"02:05", 125}, {" 2 : 30 ", 150}, {"230", -1},
        {":30", -1},   {"a:30", -1},     {"2:x", -1},    {"2:", -1},        {"99999999999:1", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(MyTool::TimeToMinutes(c.text), c.minutes) << c.text;
}

class NetworkTime : public coretest::DataDirTest {
protected:
    void TearDown() override {
        eng::HttpTime::ClearTimeUrlSetting();
        DataDirTest::TearDown();
    }
};

TEST_F(NetworkTime, AnEmptySettingMakesNoRequest) {
    testutil::ScopedEnv env("CANGLAN_TIME_URL", "");
    // An address set earlier must not hide the empty variable.
    eng::HttpTime::ClearTimeUrlSetting();
    EXPECT_EQ(MyTool::GetNetDateTime(), "");
}

TEST_F(NetworkTime, TheDateHeaderInLocalTime) {
    struct Case { std::string reply; std::string want; };
    const Case cases[] = {
        {coretest::LocalHttpServer::Reply("Date: Sat, 26 Dec 2026 06:19:32 GMT\r\n"), "2026-12-26 14:19:32"},
        {coretest::LocalHttpServer::Reply("Server: no date\r\n"), ""},
        {coretest::LocalHttpServer::Reply("Date: yesterday\r\n"), ""},
    };
    for (const Case& c : cases) {
        coretest::LocalHttpServer server(c.reply);
        ASSERT_TRUE(server.Up());
        eng::HttpTime::SetTimeUrl(server.Url());
        EXPECT_EQ(MyTool::GetNetDateTime(), c.want) << c.reply;
    }
}

// A short time-out stands in for the real one: the answer must come when it runs out, long
// before the real 3 s would.
TEST_F(NetworkTime, AServerThatNeverAnswersGivesNothingWithinTheTimeOut) {
    coretest::LocalHttpServer server("");
    ASSERT_TRUE(server.Up());
    eng::HttpTime::SetTimeUrl(server.Url());
    // A steady clock measures the wait because it does not jump when the system time changes.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(MyTool::GetNetDateTime(200), "");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2000));
}

}  // namespace
