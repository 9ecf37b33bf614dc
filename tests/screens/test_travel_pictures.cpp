/*
 * Draws the travel screens off-screen and checks that their texts are really painted. InkIn counts
 * dark pixels inside a node's rectangle, ExpectClean looks for overlapping labels and ExpectWhole
 * for labels cut off by their boxes. The second test is one chain through walk, scrolls, flight
 * list and flight picture with a single player, so its steps cannot be reordered freely.
 */
#include <gtest/gtest.h>

#include "support/TextOverlap.h"
#include "support/TextRoom.h"
#include "test_travel_support.h"

namespace {

using traveltest::kFly;
using traveltest::kMap;
using traveltest::kMove;
using traveltest::kPicture;
using traveltest::kScrolls;

// The looser limit on blue lets dark blue text count, such as 0, 0, 139, while pure blue at 255
// does not.
bool Ink(eng::Color c) { return c.r < 130 && c.g < 130 && c.b < 160; }

class TravelPictures : public traveltest::TravelScreens {
protected:
    // No two labels of the screen at that path overlap (what lies under its dimmed backdrop
    // does not count).
    void ExpectClean(const std::string& screen) {
        testsupport::ExpectNoTextOverlap(e_, {.floating = {}, .root = e_.FindPath(screen)});
    }
    // No label under that path runs out of its box.
    void ExpectWhole(const std::string& path) {
        // The path limits the search to its own subtree; the labels found are joined into the
        // failure message.
        const auto cut = testsupport::TextsCutOff(e_.DrawRoots(), {.floating = {}, .root = e_.FindPath(path)});
        EXPECT_TRUE(cut.empty()) << testsupport::JoinLines(cut);
    }
    int InkIn(const eng::RgbaImage& img, const std::string& path) {
        return testsupport::Count(img, e_.FindPath(path)->WorldRect(), Ink);
    }
};

TEST_F(TravelPictures, TheWorldMapDrawsEveryButtonCaptionAndTheBoxText) {
    screen_->OpenAndGetFormClass<Panel_Map>("Panel_Map").LoadMap();
    Frame();
    ASSERT_TRUE(Click(kMap + "Image_maps/one_map_btn2"));
    Frame();
    const eng::RgbaImage img = Shoot("world_map");
    ASSERT_EQ(img.width, eng::kCanvasWidth);
    for (int i = 1; i <= Panel_Map::kMapCount; ++i)
        EXPECT_GT(InkIn(img, kMap + "Image_maps/one_map_btn" + std::to_string(i) + "/Text"), 100) << i;
    for (int i = 1; i <= Panel_Map::kHelpCount; ++i)
        EXPECT_GT(InkIn(img, kMap + "Image_btns/Image_btn" + std::to_string(i) + "/Text"), 100) << i;
    EXPECT_GT(InkIn(img, kMap + "Image_Msg/comScrollText"), 2000);
    ExpectClean("Canvas/Panel_Map");
    ExpectWhole(kMap + "Image_maps");
    ExpectWhole(kMap + "Image_btns");

    // The box is shot again after this press, so ink and overlaps are judged on its new state and
    // not on img.
    ASSERT_TRUE(Click(kMap + "Image_btns/Image_btn6"));
    Frame();
    EXPECT_GT(InkIn(Shoot("world_map_bosses"), kMap + "Image_Msg/comScrollText"), 2000);
    ExpectClean("Canvas/Panel_Map");
}

TEST_F(TravelPictures, TheWalkScrollFlightAndTeleportScreensDrawTheirTexts) {
    screen_->OpenAndGetFormClass<Panel_move>("Panel_move")
        .LoadMoveMessage(MapManager::GetOneQuYuObjByMapNameAndQuYuName("艾尔文森林", "北郡修道院"), hub_);
    Frame();
    ASSERT_TRUE(Click(kMove + "Canvas/Image_content/comButton"));
    // Halfway through the two-second walk, so the screen is still up for the picture.
    RunSeconds(1.0);
    EXPECT_GT(InkIn(Shoot("walk"), kMove + "Canvas/Image_content/comScrollText"), 1000);
    ExpectClean("Canvas/Panel_move");
    ExpectWhole("Canvas/Panel_move");
    // Brings the walk to 2.5 seconds, so it has arrived and hidden its screen before the next one
    // opens.
    RunSeconds(1.5);

    AddCharge("地图", "传送卷轴-夜色镇", 3);
    // The wings must be fused before the scroll screen loads: without them comButton, pressed
    // below to reach the flights, stays hidden.
    Fuse("翅膀", "试飞之翼", 4.f);
    screen_->OpenAndGetFormClass<Panel_ChuanSong>("Panel_ChuanSong").LoadChuanSongMessage(hub_, nullptr);
    Frame();
    const eng::RgbaImage scrolls = Shoot("scrolls");
    // Map scrolls come first, so row 1 is the starting dungeon charge.
    EXPECT_GT(InkIn(scrolls, Row(kScrolls, 1) + "comText"), 300);
    EXPECT_GT(InkIn(scrolls, kScrolls + "showMsg"), 300);
    ExpectClean("Canvas/Panel_ChuanSong");
    ExpectWhole("Canvas/Panel_ChuanSong");

    ASSERT_TRUE(Click(kScrolls + "comButton"));
    Frame();
    const eng::RgbaImage fly = Shoot("flight");
    EXPECT_GT(InkIn(fly, Row(kFly, 0) + "comText"), 300);
    ExpectClean("Canvas/Panel_FeiXing");

    // The walk has already taken 30 of the starting 100, so the energy is set anew for the flight.
    Me().UNengLiang_curr = 160;
    ASSERT_TRUE(Click(Row(kFly, 0) + "Image_doSelect"));
    Frame();
    ASSERT_TRUE(Shown(kPicture));
    EXPECT_GT(InkIn(Shoot("flight_picture"), kPicture + "/Canvas/Image_content/showText"), 2000);
    ExpectClean(kPicture);
    ExpectWhole(kPicture);
}

TEST_F(TravelPictures, TheHintWithoutWingsTakesOneLineOfItsBox) {
    screen_->OpenAndGetFormClass<Panel_ChuanSong>("Panel_ChuanSong").LoadChuanSongMessage(hub_, nullptr);
    Frame();
    Shoot("scrolls_no_wings");
    const auto& hint = Get<eng::Text>(kScrolls + "showMsg");
    EXPECT_EQ(hint.text, "如果装备了翅膀，就可以飞过去");
    // The text has no line break, so a second painted line could only come from wrapping.
    EXPECT_EQ(testsupport::PaintedLineCount(hint), 1);
}

}  // namespace
