// What each start of the hub does before the player touches it: the catch-up of the countdowns
// on the time away, the opening story and guide once per slot, and the clock corner.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/ui/Panel_JuQing.h"
#include "engine/Device.h"
#include "engine/ui/Slider.h"
#include "screens/Panel_main_OtherMsg.h"
#include "support/LocalHttpServer.h"
#include "test_main_hub_support.h"

namespace {

using namespace hubtest;

class HubStart : public HubScene {
protected:
    static std::string SavedPlayer() {
        std::ifstream in(eng::Files::DataDir() / "cundang1" / "currUserObj.json", std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};

TEST_F(HubStart, TheCountdownsLoseTheRoundedMinutesAwayAndNothingWhenTheDeviceClockIsAhead) {
    testutil::ScopedTimeZone utc("UTC0");
    testsupport::LocalHttpServer server(testsupport::LocalHttpServer::Reply("Date: Sat, 26 Dec 2026 06:19:32 GMT\r\n"));
    ASSERT_TRUE(server.Up());
    eng::HttpTime::SetTimeUrl(server.Url());
    struct Case {
        const char* leftAt;
        int minutesLeft;
    };
    const Case cases[] = {
        {"2026-12-26 06:19:03", 5},  // 29 s rounds to 0 minutes
        {"2026-12-26 06:18:02", 3},  // 90 s is 1.5 minutes, rounded to the even 2
        {"2026-12-26 06:29:32", 5},  // left "after" the network time: nothing is taken
        {"", 5},                     // no leave time stored: nothing to catch up
    };
    for (const Case& c : cases) {
        TimerManager::Instance().AddDaoJiShi("测试倒计时", 5);
        Player().UTimeClose = c.leftAt;
        EnterMain();
        EXPECT_EQ(TimerManager::Instance().GetDaoJiShiShengYuMinutes("测试倒计时"), c.minutesLeft) << c.leftAt;
        EXPECT_EQ(Player().UTimeClose, "") << "cleared at every start";
    }
    eng::HttpTime::SetTimeUrl("");
}

TEST_F(HubStart, TheOpeningPlaysUntilItEndsThenTheGuideOnceAndNeverAgain) {
    const std::string story = "Canvas/Panel_JuQing";
    EnterMain();
    EXPECT_FALSE(Shown(story));
    RunSeconds(1.1);
    ASSERT_TRUE(Shown(story));
    EXPECT_EQ(TextAt(story + "/Canvas/Image_content/showTitle"), "剧情");

    // Left before the end: the next start plays the opening again.
    EnterMain();
    RunSeconds(1.1);
    ASSERT_TRUE(Shown(story));
    EXPECT_EQ(Player().UJuQingJinDu, 0);

    Get<Panel_JuQing>(story).callBack();  // the opening's last line was read
    EXPECT_EQ(Player().UJuQingJinDu, 1);
    EXPECT_NE(SavedPlayer().find("\"UJuQingJinDu\":1"), std::string::npos) << "stored at once";
    RunSeconds(1.1);
    EXPECT_EQ(TextAt(story + "/Canvas/Image_content/showTitle"), "新手指引");
    Get<Panel_JuQing>(story).callBack();
    EXPECT_TRUE(Shown("Canvas/Panel_ShuoMing"));

    EnterMain();
    RunSeconds(3.0);
    EXPECT_FALSE(Shown(story));
    EXPECT_FALSE(Shown("Canvas/Panel_ShuoMing"));
}

TEST_F(HubStart, TheCornerShowsTheClockAndSaysWhenThereIsNoBattery) {
    const auto dir = testutil::FreshDir("power");
    eng::Device::SetPowerSupplyDirForTest(dir.string());
    EnterMain();
    const std::string corner = "Canvas/Panel_main_OtherMsg/Canvas/Image_content/";
    EXPECT_EQ(TextAt(corner + "showTime"), MyTool::GetCurrentTime_shot());
    EXPECT_EQ(TextAt(corner + "slider_showDianLiang/comText"), Panel_main_OtherMsg::kNoBattery);

    std::filesystem::create_directories(dir / "BAT0");
    std::ofstream(dir / "BAT0" / "capacity") << "85\n";
    RunSeconds(29.0);
    EXPECT_EQ(TextAt(corner + "slider_showDianLiang/comText"), Panel_main_OtherMsg::kNoBattery) << "every 30 s";
    RunSeconds(1.1);
    EXPECT_EQ(TextAt(corner + "slider_showDianLiang/comText"), "85%");
    EXPECT_NEAR(Get<eng::Slider>(corner + "slider_showDianLiang").value(), 0.85f, 1e-6f);
    eng::Device::SetPowerSupplyDirForTest("");
}

}  // namespace
