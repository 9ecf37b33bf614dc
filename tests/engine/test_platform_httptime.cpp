/*
 * Tests how the time is taken from a web server's Date header: fetch the header, parse it
 * strictly, convert it to local text, and choose the address to ask. The fetches go to a small
 * server on this machine that sends a prepared reply, so no outside network is needed. Failure at
 * any stage shows up as an empty string or an empty optional. The address setting is shared by the
 * whole process, so its test clears it before and after use.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

#include "engine/HttpTime.h"
#include "support/LocalHttpServer.h"
#include "test_platform_util.h"

using eng::HttpTime;

namespace {

constexpr const char* kDate = "Sat, 26 Dec 2026 06:19:32 GMT";

using LocalServer = testsupport::LocalHttpServer;
std::string Reply(const std::string& statusLine, const std::string& headers, const std::string& body) {
    return LocalServer::Reply(statusLine, headers, body);
}

TEST(PlatformHttpTime, ReadsTheDateHeaderOfAGet) {
    struct Case { std::string reply; std::string expected; };
    // The header name matches in any case and the blanks around its value are dropped. A 200 or
    // 301 gives the date, but a 404 or 500 gives nothing even though it carries one.
    const Case cases[] = {
        {Reply("HTTP/1.1 200 OK", std::string("Date: ") + kDate + "\r\n", "<html>a body</html>"), kDate},
        {Reply("HTTP/1.1 200 OK", std::string("date:   ") + kDate + "  \r\n", ""), kDate},
        {Reply("HTTP/1.1 301 Moved", std::string("Date: ") + kDate + "\r\nLocation: /x\r\n", ""), kDate},
        {Reply("HTTP/1.1 200 OK", "Server: test\r\n", "no date here"), ""},
        {Reply("HTTP/1.1 500 Internal Server Error", std::string("Date: ") + kDate + "\r\n", ""), ""},
        {Reply("HTTP/1.1 404 Not Found", std::string("Date: ") + kDate + "\r\n", "gone"), ""},
        {"this is not http\r\n\r\n", ""},
    };
    for (const Case& c : cases) {
        LocalServer server(c.reply);
        ASSERT_TRUE(server.Up());
        EXPECT_EQ(HttpTime::FetchDateHeader(server.Url()), c.expected) << c.reply;
        EXPECT_EQ(server.FirstRequestLine(), "GET / HTTP/1.1");
    }
}

// A short time-out stands in for the real one: the answer must come when it runs out, long
// before the real 3 s would.
TEST(PlatformHttpTime, ASilentServerGivesNothingWithinTheTimeOut) {
    LocalServer server("");
    ASSERT_TRUE(server.Up());
    // The steady clock is used because a change to the system time during the wait would spoil the
    // measurement.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(HttpTime::FetchDateHeader(server.Url(), 200), "");
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_LT(elapsed, std::chrono::milliseconds(2000));
}

TEST(PlatformHttpTime, NoServerOrNoAddressGivesNothing) {
    std::string closedUrl;
    {
        LocalServer gone(Reply("HTTP/1.1 200 OK", "", ""));
        // The address outlives its server, which closes at the end of this block, so the fetch
        // below meets a port where nothing answers.
        closedUrl = gone.Url();
    }
    EXPECT_EQ(HttpTime::FetchDateHeader(closedUrl), "");
    EXPECT_EQ(HttpTime::FetchDateHeader(""), "");
    EXPECT_EQ(HttpTime::FetchDateHeader("file:///etc/hostname"), "");  // only http and https
    EXPECT_EQ(HttpTime::FetchDateHeader("not a url at all"), "");
}

TEST(PlatformHttpTime, ParsesOnlyValidRfc1123Dates) {
    struct Case { const char* text; bool ok; };
    // Fields are checked against each other as well as one by one. 29 Feb 2030 would roll over to
    // 1 March, which is a Friday, so the weekday alone would not expose it; the day has to be
    // checked against the month.
    const Case cases[] = {
        {"Sat, 26 Dec 2026 06:19:32 GMT", true},
        {"  Thu, 01 Jan 1970 00:00:00 GMT\r\n", true},
        {"Tue, 29 Feb 2028 23:59:59 GMT", true},
        {"Sun, 26 Dec 2026 06:19:32 GMT", false},  // that day was a Saturday
        {"Fri, 29 Feb 2030 12:00:00 GMT", false},  // no such day
        {"Sat, 26 Dec 2026 24:00:00 GMT", false},
        {"Sat, 26 Dec 2026 06:60:00 GMT", false},
        {"Sat, 26 Foo 2026 06:19:32 GMT", false},
        {"Sat, 26 Dec 2026 06:19:32 PST", false},
        {"Sat, 26 Dec 2026 06:19:32", false},
        {"Saturday, 26-Dec-26 06:19:32 GMT", false},
        {"Sat, 2x Dec 2026 06:19:32 GMT", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(HttpTime::ParseHttpDate(c.text).has_value(), c.ok) << c.text;
    EXPECT_EQ(HttpTime::ParseHttpDate("Sat, 26 Dec 2026 06:19:32 GMT"), std::time_t{1798265972});
    // Zero is a real time, so failure has to be an empty optional and not a special number.
    EXPECT_EQ(HttpTime::ParseHttpDate("Thu, 01 Jan 1970 00:00:00 GMT"), std::time_t{0});
}

TEST(PlatformHttpTime, ConvertsToLocalText) {
    testutil::ScopedTimeZone tz("CST-8");
    EXPECT_EQ(HttpTime::ToLocalTimeText(kDate), "2026-12-26 14:19:32");
    // 20:00 plus eight hours is 04:00 the next day, which here also moves the month and the year.
    EXPECT_EQ(HttpTime::ToLocalTimeText("Fri, 31 Dec 2027 20:00:00 GMT"), "2028-01-01 04:00:00");
    EXPECT_EQ(HttpTime::ToLocalTimeText("garbage"), "");
}

TEST(PlatformHttpTime, TheAddressSettingFlagBeforeEnvironment) {
    testutil::ScopedTimeZone tz("CST-8");
    LocalServer server(Reply("HTTP/1.1 200 OK", std::string("Date: ") + kDate + "\r\n", ""));
    ASSERT_TRUE(server.Up());
    HttpTime::ClearTimeUrlSetting();
    {
        testutil::ScopedEnv env("CANGLAN_TIME_URL", "");
        EXPECT_EQ(HttpTime::TimeUrl(), "");
        EXPECT_EQ(HttpTime::GetNetDateTime(), "");
    }
    testutil::ScopedEnv env("CANGLAN_TIME_URL", server.Url().c_str());
    EXPECT_EQ(HttpTime::GetNetDateTime(), "2026-12-26 14:19:32");
    // An empty setting is not the same as a cleared one: it still wins over the environment, which
    // names a working server at this point.
    HttpTime::SetTimeUrl("");  // an explicit empty --time-url turns the request off
    EXPECT_EQ(HttpTime::GetNetDateTime(), "");
    HttpTime::ClearTimeUrlSetting();
    EXPECT_EQ(HttpTime::TimeUrl(), server.Url());
}

}  // namespace
