/*
 * Tests travel through an array point and the timed picture it plays. Use hands DoChuanSongZhen a
 * point whose QGuanQiaName is a map and a region joined by an underscore; the picture then runs
 * for three seconds of game time, and its end changes the place, takes 60 energy and saves. A
 * refused target shows a toast and never opens the picture.
 */
#include <gtest/gtest.h>

#include "screens/Panel_ChuanSongZhen.h"
#include "test_travel_support.h"

namespace {

using traveltest::kPicture;

class TeleportArray : public traveltest::TravelScreens {
protected:
    void Use(const std::string& target) {
        Map::TanSuoObj_Save p;
        p.TType = chuansongzhen::kType;
        p.TName = "传送阵";
        p.QGuanQiaName = target;
        chuansongzhen::DoChuanSongZhen(*screen_, p, hub_);
        Frame();
    }
};

TEST_F(TeleportArray, ItCostsTwoWalksPaidOnArrivalAfterThreeSeconds) {
    Me().UNengLiang_curr = 60;
    Use("西部荒野_贾森农场");
    EXPECT_EQ(TextAt(kPicture + "/Canvas/Image_content/showTitle"), "魔法传送");
    EXPECT_EQ(TextAt(kPicture + "/Canvas/Image_content/showText").rfind("     随着一阵强烈的魔法波动", 0), 0u);
    EXPECT_EQ(Plays(AudioManager::YinXiao::传送), 1);
    // The two runs bracket the three-second mark: at 2.9 seconds nothing is paid, at 3.1 the trip
    // is complete.
    RunSeconds(2.9);
    EXPECT_EQ(Place(), "艾尔文森林/明镜湖 60");
    RunSeconds(0.2);
    EXPECT_EQ(Place(), "西部荒野/贾森农场 0");
    EXPECT_EQ(StoredPlace(), Place());
    EXPECT_EQ(NewestLog(), "<color=#3C3C3C>传送到了<color=#842B00>西部荒野</color>的<color=#484891>贾森农场</color>区域</color>");
    EXPECT_EQ(mapRefreshes_, 1);
    EXPECT_GE(userRefreshes_, 1);
}

TEST_F(TeleportArray, ARefusedArrayShowsItsToastAndChangesNothing) {
    struct Case {
        const char* target;
        int energy;
        std::string toast;
        int clicks;
    };
    // 59 is one short of the price; the other rows have energy to spare, so only the target can
    // refuse them. The last target has no underscore and fails as a missing region, not as a
    // missing map.
    const Case cases[] = {
        {"西部荒野_贾森农场", 59, "激活此传送阵需要消耗 <color=blue>60</color> 点能量！", 0},
        {"无名之地_贾森农场", 100, "找不到地图对象！", 1},
        {"西部荒野_无名区域", 100, "找不到区域对象！", 1},
        {"西部荒野", 100, "找不到区域对象！", 1},
    };
    const std::string stored = StoredPlace();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        Me().UNengLiang_curr = c.energy;
        const int clicks = Plays(AudioManager::YinXiao::点击);
        Use(c.target);
        EXPECT_EQ(Toast(), Red(c.toast));
        EXPECT_EQ(Plays(AudioManager::YinXiao::点击) - clicks, c.clicks);
        EXPECT_FALSE(Shown(kPicture));
        // Longer than the picture runs, so a trip started in spite of the toast would have arrived
        // and changed the place.
        RunSeconds(3.5);
        EXPECT_EQ(Place(), "艾尔文森林/明镜湖 " + std::to_string(c.energy));
    }
    EXPECT_EQ(StoredPlace(), stored);
}

// The picture counts game time, whatever the frame rate, and runs its arrival once; a type it
// does not know keeps the labels and plays nothing, but still counts and arrives.
TEST_F(TeleportArray, ThePictureRunsThreeSecondsOfGameTimeAndItsArrivalOnce) {
    auto& picture = screen_->OpenAndGetFormClass<Panel_ChuanSongDongHua>("Panel_ChuanSongDongHua");
    const std::string title = kPicture + "/Canvas/Image_content/showTitle";
    struct Case {
        int loadType;
        eng::Micros frameUs;
        const char* title;
    };
    // The order matters: type 7 sets no title, so it expects the one type 0 left just before it.
    const Case cases[] = {{1, 16'667, "自由飞行"}, {0, 50'000, "魔法传送"}, {7, 8'333, "魔法传送"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loadType);
        const int sounds = Plays(AudioManager::YinXiao::传送);
        int arrivals = 0;
        e_.FindPath(kPicture)->SetActive(true);
        picture.LoadChuanSongDongHua([&arrivals] { ++arrivals; }, c.loadType);
        EXPECT_EQ(TextAt(title), c.title);
        EXPECT_EQ(Plays(AudioManager::YinXiao::传送) - sounds, c.loadType == 7 ? 0 : 1);
        // The five-second cap ends the loop if the picture never hides, and the upper bound below
        // then fails instead of the test hanging.
        const eng::Micros start = e_.clock().FrameTimeUs();
        while (Shown(kPicture) && e_.clock().FrameTimeUs() - start < eng::SecondsToMicros(5)) e_.Tick(c.frameUs);
        const double took = eng::MicrosToSeconds(e_.clock().FrameTimeUs() - start);
        // One frame of slack either way: with 50 ms frames, 2.95 to 3.05 seconds pass.
        EXPECT_GE(took, 3.0 - eng::MicrosToSeconds(c.frameUs));
        EXPECT_LE(took, 3.0 + eng::MicrosToSeconds(c.frameUs));
        RunSeconds(1.0);
        EXPECT_EQ(arrivals, 1);
    }
}

}  // namespace
