/*
 * Opens the map screen, presses its buttons and checks the message box they fill. The first test
 * compares the text from Panel_Map::GetMapMsgText with literal strings; the later ones take that
 * function's result as the expected text, so the exact wording rests on the first. Open has to
 * come before Press, and both run a frame before the box is read.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/ScrollRect.h"
#include "screens/HelpPages.h"
#include "test_travel_support.h"

namespace {

using traveltest::kMap;

const std::string kBox = kMap + "Image_Msg";
const std::string kBoxText = kBox + "/comScrollText/Viewport/Content";

class WorldMap : public traveltest::TravelScreens {
protected:
    void Open() {
        screen_->OpenAndGetFormClass<Panel_Map>("Panel_Map").LoadMap();
        Frame();
    }
    // The path is relative to kMap. The frame runs even after a failed click, so callers assert on
    // the result.
    bool Press(const std::string& button) {
        const bool ok = Click(kMap + button);
        Frame();
        return ok;
    }
};

TEST_F(WorldMap, AMapsBoxListsItsLinksThenEachRegionWithItsPointsDungeonsInRed) {
    SmallWorld world;
    Map& m = world.Add("试炼之地", {{"甲地", "甲区"}, {"乙地", "乙区"}},
                       {{"一区", {{"聚集点", "游荡的狼"}, {"副本", "死亡矿井"}, {"聚集点", "狼窝"}}}, {"二区", {}}});
    // A null region must be skipped: the expected text has the two real regions and no blank line
    // for a third.
    m.MQuYuList->push_back(nullptr);
    EXPECT_EQ(Panel_Map::GetMapMsgText("试炼之地"),
              "<color=#4F4F4F>地图链接：<color=#4B0091>甲地、乙地</color>\n区域信息："
              "\n<color=blue>一区</color><color=#005757>[游荡的狼、<color=red>死亡矿井</color>、狼窝]</color>"
              "\n<color=blue>二区</color><color=#005757>[]</color></color>");
    world.Add("孤岛", {}, {});
    EXPECT_EQ(Panel_Map::GetMapMsgText("孤岛"), "<color=#4F4F4F>地图链接：<color=#4B0091></color>\n区域信息：</color>");
    EXPECT_EQ(Panel_Map::GetMapMsgText("无名之地"), "<color=#4F4F4F>读取地图信息失败！</color>");
}

TEST_F(WorldMap, EveryMapButtonShowsACatalogueMapAndTheHelpButtonsShowTheirPages) {
    Open();
    EXPECT_FALSE(Shown(kBox));
    for (int i = 1; i <= Panel_Map::kMapCount; ++i) {
        // Buttons count from 1 and names from 0, so one_map_btn1 belongs to MapNames()[0].
        const std::string name = Panel_Map::MapNames()[static_cast<std::size_t>(i - 1)];
        SCOPED_TRACE(name);
        ASSERT_TRUE(Press("Image_maps/one_map_btn" + std::to_string(i)));
        EXPECT_TRUE(Shown(kBox));
        EXPECT_EQ(TextAt(kBox + "/showTitle"), name);
        EXPECT_EQ(TextAt(kBoxText), Panel_Map::GetMapMsgText(name));
        // Needed beside the comparison above: for an unknown map both sides would hold the same
        // failure text and match.
        EXPECT_EQ(TextAt(kBoxText).find("读取地图信息失败！"), std::string::npos);
    }
    EXPECT_TRUE(Played().empty()) << "the map buttons play no sound";
    EXPECT_NE(TextAt(kBoxText).find("地图链接：<color=#4B0091>"), std::string::npos);

    // A help page replaces the map page in the same box.
    for (int i = 1; i <= Panel_Map::kHelpCount; ++i) {
        const std::string title = Panel_Map::HelpTitles()[static_cast<std::size_t>(i - 1)];
        ASSERT_TRUE(Press("Image_btns/Image_btn" + std::to_string(i))) << title;
        EXPECT_EQ(TextAt(kBox + "/showTitle"), title);
        EXPECT_EQ(TextAt(kBoxText), helppages::GetPageText(title));
    }
    EXPECT_NE(TextAt(kBoxText).find("死亡矿井"), std::string::npos);

    ASSERT_TRUE(Press("Image_Msg/Image_close"));
    EXPECT_FALSE(Shown(kBox));
    // Shows the box again, so that the second opening has something to hide.
    ASSERT_TRUE(Press("Image_maps/one_map_btn2"));
    Open();
    EXPECT_FALSE(Shown(kBox)) << "every opening starts with the box hidden";
}

TEST_F(WorldMap, EachMapOpensItsBoxAtTheTop) {
    Open();
    const auto button = [](const std::string& name) {
        const auto& names = Panel_Map::MapNames();
        const auto at = std::find(names.begin(), names.end(), name);
        return "Image_maps/one_map_btn" + std::to_string(at - names.begin() + 1);
    };
    auto& scroll = Get<eng::ScrollRect>(kBox + "/comScrollText");
    ASSERT_TRUE(Press(button("西部荒野")));
    // Moves away from the top first; otherwise the last check would hold even if nothing reset the
    // offset.
    scroll.ScrollBy({0.f, 300.f});
    ASSERT_GT(scroll.Offset().y, 0.f) << "the page is longer than its box";
    ASSERT_TRUE(Press("Image_Msg/Image_close"));
    ASSERT_TRUE(Press(button("艾尔文森林")));
    EXPECT_EQ(scroll.Offset().y, 0.f);
}

}  // namespace
