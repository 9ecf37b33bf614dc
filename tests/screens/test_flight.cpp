/*
 * Checks what a flight costs, which destinations are offered, and how a flight runs or is refused.
 * The list is built from the current map and the wings worn, so a test fuses wings and sets the
 * place before calling Open. Clicking a row starts a flight that shows a picture for three
 * seconds; place and energy change at landing, and the stored place then matches. Tests that need
 * exact links or broken ones replace the maps with a SmallWorld.
 */
#include <gtest/gtest.h>

#include <set>

#include "progression/UserManager.h"
#include "test_travel_support.h"

namespace {

using traveltest::kFly;
using traveltest::kPicture;
using traveltest::kScrolls;

class FlightScreen : public traveltest::TravelScreens {
protected:
    void Open() {
        screen_->OpenAndGetFormClass<Panel_FeiXing>("Panel_FeiXing").LoadFeiXingMessage(hub_);
        Frame();
    }
    // Wings that give this escape level.
    static void Wings(int taoTuoLevel) { Fuse("翅膀", "试飞之翼", static_cast<float>(taoTuoLevel - 1)); }
    std::string Label(int i) { return TextAt(Row(kFly, i) + "comText"); }
    // Every entry ends in a space, so the expected strings do too.
    static std::string Names(const std::vector<Panel_FeiXing::MuDiDi>& list) {
        std::string out;
        for (const auto& d : list) out += d.map + "/" + d.region + " ";
        return out;
    }
};

TEST_F(FlightScreen, TheCostFallsTwentyAnEscapeLevelToAFloorOfThirty) {
    // The cost is 200 minus 20 per level: level 1 gives 180 and level 8 gives 40. Level 9 would
    // give 20 and level 12 less than zero, so both stop at 30.
    const std::pair<int, int> cases[] = {{1, 180}, {8, 40}, {9, 30}, {12, 30}};
    for (const auto& [level, cost] : cases) {
        // Both lists are emptied so that the wings of the previous case don't stay fused beside
        // the new ones.
        CunDangManager::currBuJianList->clear();
        CunDangManager::currGoodsList->clear();
        Wings(level);
        ASSERT_EQ(UserManager::GetTaoTuoLevel(), level);
        EXPECT_EQ(Panel_FeiXing::GetFeiXingXiaoHao(), cost) << level;
    }
}

TEST_F(FlightScreen, EachLinkedMapIsListedOnceAtItsFirstLinksRegionAndNeverTheCurrentOne) {
    {
        // Lives in its own block, so the checks after it run on the real maps.
        SmallWorld world;
        world.Add("甲", {{"乙", "乙一"}, {"丙", "丙一"}}, {});
        world.Add("乙", {{"甲", "甲一"}, {"丙", "丙二"}}, {});
        world.Add("丙", {{"甲", "甲二"}, {"丁", "丁一"}}, {});
        // From 甲, its own links give 乙 and 丙. The links of 乙 add nothing, being the current map
        // and a repeat, and those of 丙 add 丁, which is listed although it was never added as a
        // map.
        EXPECT_EQ(Names(Panel_FeiXing::GetMuDiDiList("甲")), "乙/乙一 丙/丙一 丁/丁一 ");
        EXPECT_EQ(Names(Panel_FeiXing::GetMuDiDiList("丙")), "乙/乙一 甲/甲一 丁/丁一 ");
    }
    Wings(3);
    Me().UCurrMap = "西部荒野";
    Open();
    EXPECT_EQ(TextAt(kFly + "showTitle"), "飞行（<color=#642100>试飞之翼</color>）");
    std::set<std::string> shown;
    for (int i = 0; i < RowCount(kFly); ++i) {
        const std::string label = Label(i);
        EXPECT_EQ(label.find("西部荒野"), std::string::npos) << label;
        // insert reports false for a label already in the set, which catches a repeated row.
        EXPECT_TRUE(shown.insert(label).second) << label;
    }
    EXPECT_GE(RowCount(kFly), 15);
    EXPECT_TRUE(shown.count("<color=blue>艾尔文森林</color> — <color=#642100>西泉要塞</color>"));
}

TEST_F(FlightScreen, WithoutWingsTheListIsEmptyAndTheScrollScreenHidesTheWayToIt) {
    Open();
    EXPECT_EQ(TextAt(kFly + "showTitle"), "飞行（<color=red>未装备翅膀</color>）");
    EXPECT_EQ(RowCount(kFly), 0);

    ASSERT_TRUE(Click("Canvas/Panel_FeiXing/Image_close"));
    Wings(2);
    screen_->OpenAndGetFormClass<Panel_ChuanSong>("Panel_ChuanSong").LoadChuanSongMessage(hub_, nullptr);
    Frame();
    EXPECT_EQ(TextAt(kScrolls + "showMsg"), "当前翅膀：试飞之翼");
    ASSERT_TRUE(Click(kScrolls + "comButton"));
    Frame();
    EXPECT_FALSE(Shown("Canvas/Panel_ChuanSong"));
    EXPECT_TRUE(Shown("Canvas/Panel_FeiXing"));
    EXPECT_GT(RowCount(kFly), 0);
    EXPECT_TRUE(Played().empty()) << "the flight button plays no sound";
}

TEST_F(FlightScreen, WithEnergyExactlyTheCostTheFlightLandsAfterThreeSecondsAndLeavesNone) {
    Wings(9);
    // Equal to the cost of level 9 wings, so the flight must be allowed and leave 0.
    Me().UNengLiang_curr = 30;
    Open();
    ASSERT_EQ(Label(0), "<color=blue>西部荒野</color> — <color=#642100>贾森农场</color>");
    ASSERT_TRUE(Click(Row(kFly, 0) + "Image_doSelect"));
    Frame();
    EXPECT_EQ(TextAt(kPicture + "/Canvas/Image_content/showTitle"), "自由飞行");
    // Just short of landing: the player hasn't moved and hasn't been charged.
    RunSeconds(2.9);
    EXPECT_EQ(Place(), "艾尔文森林/明镜湖 30");
    RunSeconds(0.2);
    EXPECT_EQ(Place(), "西部荒野/贾森农场 0");
    EXPECT_EQ(StoredPlace(), Place());
    EXPECT_EQ(NewestLog(), "<color=#3C3C3C>飞到了<color=#842B00>西部荒野</color>的<color=#484891>贾森农场</color>区域</color>");
    EXPECT_FALSE(Shown("Canvas/Panel_FeiXing"));
    EXPECT_EQ(mapRefreshes_, 1);
}

TEST_F(FlightScreen, ARefusedFlightShowsItsToastAndStoresNothing) {
    Wings(1);
    SmallWorld world;
    // Row 0 names a map that doesn't exist, row 1 a region its map lacks. The third link repeats
    // 荒岛 and gets no row, although its region is valid.
    world.Add("艾尔文森林", {{"无名之地", "某处"}, {"荒岛", "无名区域"}, {"荒岛", "荒岛一"}}, {{"明镜湖", {}}});
    world.Add("荒岛", {}, {{"荒岛一", {}}});
    struct Case {
        int row, energy;
        std::string toast;
    };
    const Case cases[] = {
        {0, 500, "找不到地图对象！"},
        {1, 500, "找不到区域对象！"},
    };
    Open();
    ASSERT_EQ(RowCount(kFly), 2) << "荒岛 once, at its first link's region";
    const std::string stored = StoredPlace();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toast);
        // 500 is well above the 180 that level 1 wings cost, so energy can't be the reason for the
        // refusal.
        Me().UNengLiang_curr = c.energy;
        ASSERT_TRUE(Click(Row(kFly, c.row) + "Image_doSelect"));
        Frame();
        EXPECT_EQ(Toast(), Red(c.toast));
        EXPECT_FALSE(Shown(kPicture));
        RunSeconds(2.0);
    }
    EXPECT_EQ(StoredPlace(), stored);
    EXPECT_EQ(Me().UCurrMap, "艾尔文森林");
}

TEST_F(FlightScreen, WithoutTheEnergyTheFlightIsRefused) {
    Wings(1);
    // One point below the cost of 180.
    Me().UNengLiang_curr = 179;
    Open();
    ASSERT_TRUE(Click(Row(kFly, 0) + "Image_doSelect"));
    Frame();
    EXPECT_EQ(Toast(), Red("能量不足，需要<color=blue>180</color>点能量"));
    EXPECT_EQ(Plays(AudioManager::YinXiao::点击), 1);
    // Longer than a whole flight, so one that had started would have landed by now.
    RunSeconds(3.5);
    EXPECT_EQ(Place(), "艾尔文森林/明镜湖 179");
}

}  // namespace
