/*
 * Tests the scroll screen from the text of its rows to the arrival. Open fills the rows from the
 * player's charges, and Use presses the choose button of a row found by its label. A map scroll
 * plays the picture and takes one charge and 50 energy on arrival; a dungeon scroll calls the
 * hub's BeginTanSuo and pays at once if that returns true. Results are read from the live player
 * and from the saved file, and the last test puts TanSuoLaunch in place of the recording launch.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/SaveSlots.h"
#include "runs/TanSuoLaunch.h"
#include "test_travel_support.h"

namespace {

using traveltest::kPicture;
using traveltest::kScrolls;

const std::string kScrollScreen = "Canvas/Panel_ChuanSong";
const std::string kJinGu = "传送卷轴-安其拉废墟";

class ScrollScreen : public traveltest::TravelScreens {
protected:
    void Open() {
        screen_->OpenAndGetFormClass<Panel_ChuanSong>("Panel_ChuanSong").LoadChuanSongMessage(hub_, [this] {
            ++callbacks_;
        });
        Frame();
    }
    std::string Label(int i) { return TextAt(Row(kScrolls, i) + "comText"); }
    // Opens the screen and presses the choose button of the row with that place.
    bool Use(const std::string& place) {
        Open();
        // Matches by substring and takes the first hit, so "夜色镇" finds "传送卷轴-夜色镇"; a text shared
        // by two rows would always press the upper one.
        for (int i = 0; i < RowCount(kScrolls); ++i)
            if (Label(i).find(place) != std::string::npos) {
                const bool ok = Click(Row(kScrolls, i) + "Image_doSelect");
                Frame();
                return ok;
            }
        return false;
    }
    // Gives -1 when the record cannot be read or holds no such charge, which keeps both apart from
    // a stored count of 0.
    static int StoredCharge(const std::string& place) {
        const Ref<User> u = StoredUser();
        if (u && u->UChuanSongList)
            for (const auto& c : *u->UChuanSongList)
                if (c && c->CPlace == place) return c->CCount;
        return -1;
    }
    // Runs of the callback given to the screen: 1 after a paid trip, 0 after refusals.
    int callbacks_ = 0;
};

TEST_F(ScrollScreen, MapScrollsComeFirstEmptyChargesAreHiddenAndTheJinGuDungeonNamesItsRace) {
    ASSERT_TRUE(Charge(kJinGu)) << "a new player gets 20 charges to one dungeon";
    EXPECT_EQ(Charge(kJinGu)->CCount, 20);
    AddCharge("地图", "传送卷轴-夜色镇", 2);
    AddCharge("地图", "传送卷轴-寒风营地", 0);
    AddCharge("副本", "传送卷轴-死亡矿井", 1);
    Open();
    // The player holds four charges, but the one with count 0 gets no row. The map scroll stands
    // first although the dungeon charge was there before it.
    ASSERT_EQ(RowCount(kScrolls), 3);
    EXPECT_EQ(Label(0), "<color=#003E3E>地图</color>   <color=#842B00>传送卷轴-夜色镇</color> <color=blue>× 2</color>");
    EXPECT_EQ(Label(1), "<color=#4B0091>副本</color>   <color=#842B00>传送卷轴-安其拉废墟</color> <color=blue>× 20</color>"
                        " <color=#5B00AE>[" +
                            Me().UJinGuZhiLiSort + "]</color>");
    EXPECT_EQ(Label(2), "<color=#4B0091>副本</color>   <color=#842B00>传送卷轴-死亡矿井</color> <color=blue>× 1</color>");
    EXPECT_EQ(TextAt(kScrolls + "showMsg"), "如果装备了翅膀，就可以飞过去");
    EXPECT_FALSE(Shown(kScrolls + "comButton"));

    // A null list is valid input and must clear the three rows shown before.
    Me().UChuanSongList = nullptr;
    Open();
    EXPECT_EQ(RowCount(kScrolls), 0);
}

TEST_F(ScrollScreen, WithFiftyEnergyAMapScrollTeleportsAfterThreeSecondsAndLeavesNone) {
    AddCharge("地图", "传送卷轴-夜色镇", 2);
    // Exactly the price, so the trip is allowed and ends with 0 energy.
    Me().UNengLiang_curr = 50;
    ASSERT_TRUE(Use("夜色镇"));
    EXPECT_TRUE(Shown(kPicture));
    EXPECT_EQ(TextAt(kPicture + "/Canvas/Image_content/showTitle"), "魔法传送");
    EXPECT_EQ(CountPlayed(AudioManager::YinXiao::传送), 1);
    RunSeconds(2.9);
    EXPECT_EQ(Place(), "艾尔文森林/明镜湖 50");
    EXPECT_EQ(StoredPlace(), Place()) << "saved at departure, unchanged";
    RunSeconds(0.2);
    EXPECT_FALSE(Shown(kPicture));
    EXPECT_FALSE(Shown(kScrollScreen));
    EXPECT_EQ(Place(), "暮色森林/夜色镇 0");
    EXPECT_EQ(StoredPlace(), Place());
    EXPECT_EQ(Charge("传送卷轴-夜色镇")->CCount, 1);
    EXPECT_EQ(StoredCharge("传送卷轴-夜色镇"), 1);
    EXPECT_EQ(NewestLog(), "<color=#3C3C3C>传送到了<color=#842B00>暮色森林</color>的<color=#484891>夜色镇</color>区域</color>");
    EXPECT_EQ(callbacks_, 1);
    EXPECT_EQ(mapRefreshes_, 1);
}

TEST_F(ScrollScreen, ARefusedMapScrollKeepsItsChargeAndPlaceAndSavesOnlyForLackOfEnergy) {
    struct Case {
        const char* place;
        const char* map;
        int energy;
        const char* toast;
        bool saves;
    };
    // 暮色森林 with the player elsewhere on it than 夜色镇: a scroll never moves within a map.
    const Case cases[] = {
        {"传送卷轴-夜色镇", "暮色森林", 100, "已经在当前地图，不需要传送！", false},
        {"传送卷轴-寒风营地", "艾尔文森林", 49, "开启传送卷轴需要花费50点能量！", true},
        {"传送卷轴-无名之地", "艾尔文森林", 100, "找不到地图对象！", false},
        // The catalogue's 灼热峡谷 has a "瑟银哨塔" but no "瑟银岗哨": the record must never name it.
        {"传送卷轴-瑟银岗哨", "艾尔文森林", 100, "找不到区域对象！", false},
    };
    // The player's record in the slot folder; whether it exists after a case tells if that case
    // saved.
    const std::filesystem::path file =
        eng::Files::DataDir() / "cundang1" / (std::string(SaveSlots::kUserObj) + ".json");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toast);
        // No case uses up its charge, so they pile up in the list; the four places differ, so Use
        // and Charge still find the right one.
        AddCharge("地图", c.place, 1);
        Me().UCurrMap = c.map;
        Me().UCurrQuYu = "暗影拱顶";
        Me().UNengLiang_curr = c.energy;
        // Removed before the press, so the file can only be there afterwards if this case wrote
        // it.
        std::filesystem::remove(file);
        const int clicks = CountPlayed(AudioManager::YinXiao::点击);
        ASSERT_TRUE(Use(c.place));
        EXPECT_EQ(Toast(), Red(c.toast));
        EXPECT_EQ(CountPlayed(AudioManager::YinXiao::点击) - clicks, 1);
        EXPECT_FALSE(Shown(kPicture));
        // Outlasts the three-second picture, so a late arrival would show in the place and charge
        // checked next.
        RunSeconds(3.5);
        EXPECT_EQ(Place(), std::string(c.map) + "/暗影拱顶 " + std::to_string(c.energy));
        EXPECT_EQ(Charge(c.place)->CCount, 1);
        EXPECT_EQ(std::filesystem::exists(file), c.saves);
        // Only a case that saved has a file to compare with the live player.
        if (c.saves) {
            EXPECT_EQ(StoredPlace(), Place());
        }
    }
    EXPECT_EQ(callbacks_, 0);
}

TEST_F(ScrollScreen, ADungeonScrollStartsAnExplorationOfItsOwnPointAndPaysAtOnce) {
    Me().UNengLiang_curr = 50;
    const std::size_t points = CunDangManager::currTanSuoList->size();
    ASSERT_TRUE(Use("安其拉废墟"));
    ASSERT_EQ(launched_.size(), 1u);
    const Map::TanSuoObj_Save& p = *launched_[0];
    // The point belongs to no region: map and region are both "未知", and QGuanQiaName is the
    // scroll's name without its prefix.
    EXPECT_EQ(p.TMapName, "未知");
    EXPECT_EQ(p.TQuYuName, "未知");
    EXPECT_EQ(p.TType, "副本");
    EXPECT_EQ(p.TName, kJinGu);
    EXPECT_EQ(p.QGuaiWuFenBuStr, "");
    EXPECT_EQ(p.QNanDu, 0);
    EXPECT_EQ(p.QBoCi, "");
    EXPECT_EQ(p.QGuanQiaName, "安其拉废墟");
    EXPECT_EQ(CunDangManager::currTanSuoList->size(), points) << "the scroll's point is not a region's";
    EXPECT_EQ(Me().UNengLiang_curr, 0);
    EXPECT_EQ(Charge(kJinGu)->CCount, 19);
    EXPECT_EQ(StoredCharge(kJinGu), 19);
    EXPECT_EQ(CountPlayed(AudioManager::YinXiao::传送), 1);
    EXPECT_EQ(callbacks_, 1);
    EXPECT_FALSE(Shown(kScrollScreen));
    // The key loses the prefix and the blanks before it, after the dash and at the end, the tab
    // included.
    EXPECT_EQ(Panel_ChuanSong::GetFuBenKey(" 传送卷轴- 死亡矿井 \t"), "死亡矿井");
}

TEST_F(ScrollScreen, ARefusedDungeonScrollKeepsItsChargeAndTheEnergy) {
    struct Case {
        const char* place;
        int energy;
        // What the fixture's BeginTanSuo answers in this case.
        bool launchOk;
        const char* toast;  // "" when the launch itself refuses
        int clicks;
    };
    const Case cases[] = {
        {"传送卷轴-无名副本", 100, true, "读取副本【无名副本】失败！", 0},
        {kJinGu.c_str(), 49, true, "开启传送卷轴需要花费50点能量！", 1},
        {kJinGu.c_str(), 100, false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        RunSeconds(2.0);  // the last toast has gone
        // The starting charge already stands at 20, so an added one gets 20 as well and a single
        // expectation fits every case.
        if (!Charge(c.place)) AddCharge("副本", c.place, 20);
        Me().UNengLiang_curr = c.energy;
        launchOk_ = c.launchOk;
        launched_.clear();
        const int clicks = CountPlayed(AudioManager::YinXiao::点击);
        ASSERT_TRUE(Use(c.place));
        EXPECT_EQ(Toast(), *c.toast ? Red(c.toast) : "");
        EXPECT_EQ(CountPlayed(AudioManager::YinXiao::点击) - clicks, c.clicks);
        // Only the case with launchOk false gets as far as the launch, which records the point and
        // then refuses it; the other two are turned down earlier.
        EXPECT_EQ(launched_.size(), c.launchOk ? 0u : 1u);
        EXPECT_EQ(Me().UNengLiang_curr, c.energy);
        EXPECT_EQ(Charge(c.place)->CCount, 20);
        const int stored = StoredCharge(c.place);
        // A charge added in memory may not be in the file yet; if it is there, its count must be
        // untouched.
        if (stored >= 0) {
            EXPECT_EQ(stored, 20);
        }
        EXPECT_TRUE(Shown(kScrollScreen));
    }
    EXPECT_EQ(callbacks_, 0);
}

}  // namespace

namespace {

// With the real launch the new player's dungeon charge starts that dungeon's run and leaves for
// its run screen.
TEST_F(ScrollScreen, TheRealLaunchStartsTheDungeonsRunAndLeavesForItsScreen) {
    bool reached = false;
    // Registers a bare scene under the run screen's name, so the change of scene is noticed
    // without building that screen.
    e_.RegisterScene("Fire_TanSuo", [&reached](eng::Scene&) { reached = true; });
    // Replaces the recording launch of the fixture, and must do so before Use hands hub_ to the
    // screen.
    hub_.BeginTanSuo = [](const Ref<Map::TanSuoObj_Save>& p) {
        return TanSuoLaunch::BeginTanSuo(p, MapManager::GetMapByName("艾尔文森林"),
                                         MapManager::GetOneQuYuObjByMapNameAndQuYuName("艾尔文森林", "明镜湖"))
            .ok;
    };
    // Cleared first, so a model found later comes from this launch, and cleared again at the end
    // because the static would outlive the fixture.
    CunDangManager::currTanSuoModel_temp = nullptr;
    ASSERT_TRUE(Use("安其拉废墟"));
    Frame();
    EXPECT_TRUE(reached);
    ASSERT_TRUE(CunDangManager::currTanSuoModel_temp);
    EXPECT_EQ(StoredCharge(kJinGu), 19);
    CunDangManager::currTanSuoModel_temp = nullptr;
}

}  // namespace
