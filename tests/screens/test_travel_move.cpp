/*
 * Tests a walk from the opening of the move screen to the arrival. LoadMoveMessage either shows
 * the screen or refuses at once with a toast; the button starts the walk, the slider follows it,
 * and the arrival sets map and region, takes the energy and saves. Durations are measured on the
 * engine's frame clock, so real time plays no part.
 */
#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "screens/Panel_moveHub.h"
#include "test_travel_support.h"

namespace {

using traveltest::kMove;
using traveltest::kMoveScreen;

const std::string kBody = kMove + "Canvas/Image_content/";

class WalkScreen : public traveltest::TravelScreens {
protected:
    // Takes the region object as it is, which lets the refusal test pass one the catalogue does
    // not hold.
    void Open(const Ref<Map::QuYu>& to) {
        screen_->OpenAndGetFormClass<Panel_move>("Panel_move").LoadMoveMessage(to, hub_);
        Frame();
    }
    void Open(const std::string& map, const std::string& region) {
        const Ref<Map::QuYu> to = MapManager::GetOneQuYuObjByMapNameAndQuYuName(map, region);
        // A failed assertion leaves only this helper; the calling test goes on to its next line.
        ASSERT_TRUE(to) << map << "/" << region;
        Open(to);
    }
    bool Depart() { return Click(kBody + "comButton"); }
    float Bar() { return Get<eng::Slider>(kBody + "comSlider_jindu").value(); }
    // Game seconds from departure until the screen hides, in frames of frameUs.
    double WalkSeconds(eng::Micros frameUs) {
        const eng::Micros start = e_.clock().FrameTimeUs();
        // The cap ends a walk that never hides the screen: 2000 frames of 6.944 ms are about 13.9
        // seconds, far over the bounds checked by the caller.
        for (int i = 0; i < 2000 && Shown(kMoveScreen); ++i) e_.Tick(frameUs);
        return eng::MicrosToSeconds(e_.clock().FrameTimeUs() - start);
    }
};

TEST_F(WalkScreen, WithEnergyExactlyTheCostTheWalkArrivesAfterTwoSecondsAndLeavesNone) {
    Me().UNengLiang_curr = 30;
    const std::string before = StoredPlace();
    Open("艾尔文森林", "北郡修道院");
    const std::string text = TextAt(kBody + "comScrollText/Viewport/Content");
    // Searching backwards from position 0 makes this a prefix test, so the rest of the monster
    // list is left open.
    EXPECT_EQ(text.rfind("目标：<color=#642100>北郡修道院</color> " + MyTool::GetLevelShow(5) +
                             "\n花费：<color=red>30</color>点能量\n信息：<color=#6C6C6C>游荡的森林蜘蛛、游荡的癞皮狼、",
                         0),
              0u)
        << text;
    ASSERT_TRUE(Depart());
    EXPECT_EQ(Plays(AudioManager::YinXiao::点击), 1);
    EXPECT_FALSE(Shown(kMove + "Image_close")) << "a walk under way cannot be called off";
    EXPECT_FALSE(Shown(kBody + "comButton"));

    RunSeconds(1.9);
    EXPECT_TRUE(Shown(kMoveScreen));
    EXPECT_GT(Bar(), 90.f);
    EXPECT_EQ(Place(), "艾尔文森林/明镜湖 30") << "energy is paid on arrival";
    EXPECT_EQ(StoredPlace(), before);

    RunSeconds(0.2);
    EXPECT_FALSE(Shown(kMoveScreen));
    EXPECT_EQ(Place(), "艾尔文森林/北郡修道院 0");
    EXPECT_EQ(StoredPlace(), Place());
    EXPECT_EQ(NewestLog(),
              "<color=#3C3C3C>到达了<color=#842B00>艾尔文森林</color>的<color=#484891>北郡修道院</color>区域</color>");
    EXPECT_EQ(mapRefreshes_, 1);
    EXPECT_GE(userRefreshes_, 1) << "the energy bar shows the payment";
}

// The walk is counted in game time: it lasts as long at any frame rate, and half as long with
// a fused "脚", which also lowers the cost.
TEST_F(WalkScreen, AWalkLastsTwoSecondsOrOneWithAFootAtAnyFrameRate) {
    const eng::Micros frames[] = {16'667, 6'944, 33'333, 50'000};
    for (const bool foot : {false, true}) {
        // The part stays fused for the rest of the test, so the walks without it have to come
        // first.
        if (foot) Fuse("脚", "疾行之脚", 10.f);
        for (const eng::Micros f : frames) {
            SCOPED_TRACE(std::string(foot ? "foot " : "no foot ") + std::to_string(f));
            // The walk before changed both place and energy, so each one starts afresh: 100 less
            // 30 leaves 70, and 100 less 20 with the foot leaves 80.
            Me().UCurrQuYu = "明镜湖";
            Me().UNengLiang_curr = 100;
            Open("艾尔文森林", "北郡修道院");
            ASSERT_TRUE(Depart());
            const double want = foot ? 1.0 : 2.0;
            const double took = WalkSeconds(f);
            // The walk may end up to one frame late: with 50 ms frames and no foot, 1.979 to 2.071
            // seconds pass.
            EXPECT_GE(took, want - 0.021);
            EXPECT_LE(took, want + eng::MicrosToSeconds(f) + 0.021);
            EXPECT_EQ(Place(), foot ? "艾尔文森林/北郡修道院 80" : "艾尔文森林/北郡修道院 70");
        }
    }
}

TEST_F(WalkScreen, ALinkedMapsRowChangesBothMapAndRegion) {
    Open("西部荒野", "贾森农场");
    ASSERT_TRUE(Depart());
    RunSeconds(2.1);
    EXPECT_EQ(Place(), "西部荒野/贾森农场 70");
    EXPECT_EQ(StoredPlace(), Place());
}

TEST_F(WalkScreen, ARefusedWalkShowsItsToastHidesTheScreenAndStoresNothing) {
    // Open by name would stop at its own assertion for these places, so the region is made by
    // hand.
    auto elsewhere = [](const char* map, const char* region) {
        auto q = New<Map::QuYu>();
        q->QMapName = map;
        q->QName = region;
        return q;
    };
    struct Case {
        int energy;
        Ref<Map::QuYu> to;
        const char* toast;
        int clicks;
    };
    // 29 is one below the cost; the other two have enough energy and fail on the map or the
    // region.
    const Case cases[] = {
        {29, MapManager::GetOneQuYuObjByMapNameAndQuYuName("艾尔文森林", "北郡修道院"), "没有足够的能量执行移动", 0},
        {100, elsewhere("无名之地", "北郡修道院"), "找不到地图对象！", 1},
        {100, elsewhere("艾尔文森林", "无名区域"), "找不到区域对象！", 1},
    };
    const std::string stored = StoredPlace();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toast);
        Me().UNengLiang_curr = c.energy;
        const int clicksBefore = Plays(AudioManager::YinXiao::点击);
        Open(c.to);
        // The refusal comes on opening, before any press of the depart button.
        EXPECT_FALSE(Shown(kMoveScreen));
        EXPECT_EQ(Toast(), Red(c.toast));
        EXPECT_EQ(Plays(AudioManager::YinXiao::点击) - clicksBefore, c.clicks);
        RunSeconds(2.5);
        EXPECT_EQ(Place(), "艾尔文森林/明镜湖 " + std::to_string(c.energy));
        EXPECT_EQ(StoredPlace(), stored);
    }
    EXPECT_EQ(mapRefreshes_, 0);
}

TEST_F(WalkScreen, AWalkCutShortCostsNothingAndTheNextOneStartsFromZero) {
    const std::string stored = StoredPlace();
    Open("艾尔文森林", "北郡修道院");
    ASSERT_TRUE(Depart());
    RunSeconds(1.0);
    // Hides the node directly, since the close button is gone while a walk is under way.
    e_.FindPath("Canvas/Panel_move")->SetActive(false);
    RunSeconds(2.0);
    EXPECT_EQ(Place(), "艾尔文森林/明镜湖 100");
    EXPECT_EQ(StoredPlace(), stored);
    EXPECT_EQ(NewestLog(), "");

    Open("艾尔文森林", "北郡修道院");
    EXPECT_EQ(Bar(), 0.f);
    EXPECT_TRUE(Shown(kMove + "Image_close"));
    ASSERT_TRUE(Depart());
    // Had the first walk's second been kept, this one would end after 1.0; instead it is still
    // going at 1.5 and done at 2.1.
    RunSeconds(1.5);
    EXPECT_TRUE(Shown(kMoveScreen)) << "no progress was carried over";
    RunSeconds(0.6);
    EXPECT_EQ(Place(), "艾尔文森林/北郡修道院 70");
}

}  // namespace
