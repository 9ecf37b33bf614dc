// The hub of scene "Main": its texts, the energy tick, the menu by level and fused parts, the
// points and the start button, the task notices and the teleport array.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Files.h"
#include "engine/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "progression/UserManager.h"
#include "progression/WorkManager.h"
#include "runs/MapManager.h"
#include "runs/map_points_test_support.h"
#include "screens/Panel_MyMessage.h"
#include "test_main_hub_support.h"
#include "support/Task.h"

namespace {

using namespace hubtest;

// Builds a region that is not entered in any catalogue, enough for the text functions, which take
// the object itself.
Ref<Map::QuYu> Region(const char* name, int level, const char* fenBu) {
    auto q = New<Map::QuYu>();
    q->QMapName = "测试地图";
    q->QName = name;
    q->QLevel_avg = level;
    q->QGuaiWuFenBu = fenBu;
    return q;
}

// The region row keeps five characters: "闪金镇旅店后院" becomes "闪金镇旅店". The flag selects the colour
// that the hub shows for the player's current region.
TEST(HubTexts, RegionNamesAreCutInTheListButNotInTheBox) {
    const auto longName = Region("闪金镇旅店后院", 6, "");
    EXPECT_EQ(Panel_main::GetQuYuRowText(*longName, false),
              "<color=#003E3E>闪金镇旅店 " + MyTool::GetLevelShow(6) + "</color>");
    EXPECT_EQ(Panel_main::GetQuYuRowText(*Region("明镜湖", 6, ""), true),
              "<color=#842B00>明镜湖 " + MyTool::GetLevelShow(6) + "</color>");
    // In a connection row it is the map name that is cut to five characters; the region name stays
    // whole.
    EXPECT_EQ(Panel_main::GetLianJieRowText("暴风城外的荒野", *longName),
              "<color=#A020F0>暴风城外的</color>\n<color=#28004D>闪金镇旅店后院 " + MyTool::GetLevelShow(6) + "</color>");
    EXPECT_NE(Panel_main::GetQuYuShowText(*longName).find("区域：<color=#642100>闪金镇旅店后院</color>"), std::string::npos);
    EXPECT_EQ(Panel_main::GetQuYuShowText(*longName).find("分布"), std::string::npos) << "no distribution, no line";
}

// Entries are separated by commas, and the second underscore field is the name shown. The limit
// applies to the joined text, so the separator 、 counts as well, and it counts characters, not
// UTF-8 bytes.
TEST(HubTexts, TheDistributionShowsItsNamesCutAtFourteenCharacters) {
    struct Case {
        const char* fenBu;
        const char* shows;
    };
    // The first long case has 6 + 1 + 6 = 13 characters. The one with 丁 reaches 15, so it keeps 14
    // and gets the dots. "坏条目" has no underscore fields and is skipped without spoiling the entry
    // after it.
    const Case cases[] = {
        {"狼_灰狼_100", "灰狼"},
        {"狼_灰狼_50,熊_山熊_50", "灰狼、山熊"},
        {"a_一二三四五六_1,b_七八九十甲乙_1", "一二三四五六、七八九十甲乙"},   // 13: whole
        {"a_一二三四五六_1,b_七八九十甲乙丙_1", "一二三四五六、七八九十甲乙丙"},  // 14: whole
        {"a_一二三四五六_1,b_七八九十甲乙丙丁_1", "一二三四五六、七八九十甲乙丙..."},
        {"坏条目,狼_灰狼_100", "灰狼"},
    };
    for (const Case& c : cases) {
        const std::string box = Panel_main::GetQuYuShowText(*Region("明镜湖", 6, c.fenBu));
        EXPECT_NE(box.find(std::string("\n分布：<color=#642100>") + c.shows + "</color>"), std::string::npos)
            << c.fenBu << " -> " << box;
    }
}

class HubView : public HubScene {};

// With no target chosen the start button stays hidden. The view button is captioned with the view
// now showing, so it reads 消息视图 while the menu is hidden.
TEST_F(HubView, ANewSlotShowsItsMapRegionBarsAndPoints) {
    EnterMain();
    EXPECT_EQ(TextAt(kHub + "showTitle"), "艾尔文森林");
    EXPECT_TRUE(HasRow(kRegions, "<color=#842B00>明镜湖 "));
    EXPECT_NE(TextAt(kArea + "comText_up").find("区域：<color=#642100>明镜湖</color>"), std::string::npos);
    EXPECT_EQ(TextAt(kArea + "Image_me/comSlider_nengliang/comText"), "100 / 160");
    EXPECT_EQ(TextAt(kArea + "Image_me/comSlider_jingyan/comText"), "0%");
    EXPECT_FALSE(Rows(kPoints).empty()) << "a first visit spawns the region's points";
    EXPECT_EQ(TextAt(kArea + "comText_down"), "<color=#5B5B5B>没选中任何目标</color>");
    EXPECT_FALSE(Shown(kArea + "btn_beginTanSuo"));
    EXPECT_EQ(TextAt(kArea + "btn_changeView/Text"), "<color=blue>消息视图</color>");
    EXPECT_FALSE(Shown(kHub + "Image_Menu"));
}

TEST_F(HubView, AnotherMapsRegionsStartAtTheTopOfTheListTheSameMapKeepsItsPlace) {
    EnterMain();
    auto& list = Get<eng::ScrollRect>(kHub + "Scroll View_Area");
    // The list has to be away from its top first, or neither the kept nor the reset position would
    // prove anything.
    list.ScrollBy({0.f, 300.f});
    ASSERT_GT(list.Offset().y, 0.f) << "艾尔文森林 has more regions than the list shows";
    const float scrolled = list.Offset().y;
    // Reloading the same map must not move the list under the player.
    Hub().LoadMapAndQuYuList();
    EXPECT_EQ(list.Offset().y, scrolled);
    // Map and region change together, so that the player stands in a region of the new map before
    // the reload.
    Player().UCurrMap = "洛克莫丹";
    Player().UCurrQuYu = "奥加兹岗哨";
    Hub().LoadMapAndQuYuList();
    EXPECT_EQ(list.Offset().y, 0.f);
}

TEST_F(HubView, ASlotThatCannotBeWrittenStillShowsTheSpawnedPoints) {
    // Every write fails: the spawn's save shows its dialog, and the hub goes on with what it holds.
    eng::Files::SetWriteFaultHookForTest([](const eng::Files::Path&, std::size_t) { return false; });
    EnterMain();
    // The hook stays set until it is cleared, so it is removed as soon as the entry is over and
    // later writes work again.
    eng::Files::SetWriteFaultHookForTest(nullptr);
    // The points come from the list in memory, which the failed save leaves filled.
    EXPECT_FALSE(Rows(kPoints).empty());
    EXPECT_EQ(TextAt(kArea + "comText_down"), "<color=#5B5B5B>没选中任何目标</color>");
    EXPECT_TRUE(Shown("Canvas/Panel_showMessage")) << "the player is told the save failed";
}

TEST_F(HubView, APlayerOnAMapTheCatalogueLacksGetsAnEmptyHubNotACrash) {
    // Set before entering, so the hub's first load already meets the unknown map. Title and lists
    // stay empty, while the player's own bars are filled as usual.
    Player().UCurrMap = "不存在的地图";
    EnterMain();
    EXPECT_EQ(TextAt(kHub + "showTitle"), "");
    EXPECT_TRUE(Rows(kRegions).empty());
    EXPECT_TRUE(Rows(kPoints).empty());
    EXPECT_FALSE(Shown(kArea + "btn_beginTanSuo"));
    EXPECT_EQ(TextAt(kArea + "Image_me/comSlider_nengliang/comText"), "100 / 160");
}

TEST_F(HubView, TheBarsFollowLevelExperienceAndLoad) {
    Player().UJingYan_curr = 50;  // of 8 × 36 + 100 = 388: 12.89 %
    EnterMain();
    EXPECT_EQ(TextAt(kArea + "Image_me/comSlider_jingyan/comText"), "13%");
    // The slider holds the rounded percentage as well, 13 and not 12.89.
    EXPECT_FLOAT_EQ(Get<eng::Slider>(kArea + "Image_me/comSlider_jingyan").value(), 13.f);
    // At level 60 the same slider stops showing experience and shows the current load against its
    // maximum.
    Player().ULevel = 60;
    Hub().LoadCurrUserMessage();
    EXPECT_EQ(TextAt(kArea + "Image_me/comSlider_jingyan/comText"),
              std::to_string(UserManager::GetCurrFuHe()) + " / " + std::to_string(UserManager::GetMaxFuHe()));
    EXPECT_NE(TextAt(kArea + "Image_me/comText").find("等级：<color=blue>L60</color>"), std::string::npos);
}

TEST_F(HubView, EnergyComesEveryTenSecondsAndStopsAtTheMaximum) {
    EnterMain();
    // One below the maximum of 160, so a single point fills the bar and the next tick meets the
    // limit.
    Player().UNengLiang_curr = UserManager::GetMaxNengLiang() - 1;
    // Frames run during entry may have added time already; the count below needs to start from
    // zero.
    Hub().currTotTime_addJingLi = 0.f;
    // 9.9 s stays short of the 10 s interval, so the energy remains at 159.
    Hub().AddJingLiTime(9.9f);
    EXPECT_EQ(Player().UNengLiang_curr, 159);
    Hub().AddJingLiTime(0.2f);  // 10.1 s: one point, the 0.1 s beyond is dropped
    EXPECT_EQ(Player().UNengLiang_curr, 160);
    EXPECT_FLOAT_EQ(Hub().currTotTime_addJingLi, 0.f);
    EXPECT_EQ(TextAt(kArea + "Image_me/comSlider_nengliang/comText"), "160 / 160");
    Hub().AddJingLiTime(10.f);
    EXPECT_EQ(Player().UNengLiang_curr, 160) << "held at the maximum";
    // The timer restarts even when no point is granted, so time spent at the maximum is not saved
    // up for later.
    EXPECT_FLOAT_EQ(Hub().currTotTime_addJingLi, 0.f);

    Player().UNengLiang_curr = 100;
    // Starting from an empty timer, 20 s make two full intervals: 100 becomes 102.
    RunSeconds(20.0);
    EXPECT_EQ(Player().UNengLiang_curr, 102) << "the frames drive the same tick";
}

TEST_F(HubView, TheMenuShowsItsEntriesByLevelAndFusedParts) {
    struct Case {
        int level;
        std::vector<const char*> fused;
        std::vector<const char*> shown, hidden;
    };
    // The cases build on each other: level and fused parts are not reset, so their order matters.
    // Level 9 gives seven entries, level 10 adds 魂器, and the three parts add 随从, 制造 and 融合兽.
    const Case cases[] = {
        {9, {}, {"背包", "任务", "地图", "error", "设置", "攻略", "退出"}, {"魂器", "随从", "制造", "融合兽"}},
        {10, {}, {"魂器"}, {"随从"}},
        {10, {"大脑", "胃", "腺体"}, {"随从", "制造", "融合兽"}, {}},
    };
    EnterMain();
    Click(kArea + "btn_changeView");
    ASSERT_TRUE(Shown(kHub + "Image_Menu"));
    EXPECT_EQ(TextAt(kArea + "btn_changeView/Text"), "<color=#642100>菜单视图</color>");
    for (const Case& c : cases) {
        Player().ULevel = c.level;
        for (const char* type : c.fused) Fuse(type);
        // Level and parts are changed directly on the data, so the menu has to be rebuilt before
        // its rows are read.
        Hub().LoadMenuList();
        for (const char* e : c.shown) EXPECT_TRUE(HasRow(kMenu, e)) << c.level << " " << e;
        for (const char* e : c.hidden) EXPECT_FALSE(HasRow(kMenu, e)) << c.level << " " << e;
    }
    const std::vector<std::string> rows = Rows(kMenu);
    // 7 + 1 + 3 entries, with the bag first and the exit last however many come between.
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_NE(rows.front().find("背包"), std::string::npos);
    EXPECT_NE(rows.back().find("退出"), std::string::npos);
}

TEST_F(HubView, FusingAStomachThroughTheProfileAddsCraftingAtOnce) {
    EnterMain();
    Click(kArea + "btn_changeView");
    EXPECT_FALSE(HasRow(kMenu, "制造"));
    ASSERT_TRUE(Click(kArea + "Image_me"));
    ASSERT_TRUE(Shown("Canvas/Panel_MyMessage"));
    Fuse("胃");
    // The part is fused on the data alone; calling the profile's callback by hand stands for the
    // notice that the profile gives the hub, and this is what rebuilds the menu.
    Panel_MyMessage& profile = Get<Panel_MyMessage>("Canvas/Panel_MyMessage");
    ASSERT_TRUE(profile.callback);
    profile.callback();
    EXPECT_TRUE(HasRow(kMenu, "制造"));
}

TEST_F(HubView, TheGuidePageAndTheBagOpenFromTheMenu) {
    EnterMain();
    Click(kArea + "btn_changeView");
    Frame();
    // The guide is found by its label, since its position depends on which entries are unlocked.
    // Index i of this list is also the child index used for the click.
    const std::vector<std::string> rows = Rows(kMenu);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].find("攻略") == std::string::npos) continue;
        ASSERT_TRUE(Click(kMenu + "/#" + std::to_string(i)));
    }
    EXPECT_TRUE(Shown("Canvas/Panel_GongLue"));
    ASSERT_TRUE(Click("Canvas/Panel_GongLue/Image_close"));
    EXPECT_FALSE(Shown("Canvas/Panel_GongLue"));
    // The bag is the first entry, so it can be clicked by a fixed index.
    ASSERT_TRUE(Click(kMenu + "/#0"));
    EXPECT_TRUE(Shown("Canvas/Panel_BaoGuo"));
}

// Two spawned points, one of them twice, in the player's region.
class HubPoints : public HubScene {
protected:
    // Fills the point list before a test enters the hub. The two points of one name differ in
    // QNanDu, which lets a test tell which of them was taken.
    void SetUp() override {
        HubScene::SetUp();
        // Countdowns that still run keep the first visit from spawning anything else.
        const Ref<Map::QuYu> q = MapManager::GetOneQuYuObjByMapNameAndQuYuName("艾尔文森林", "明镜湖");
        // The countdown key is map, region and point name joined by hyphens; a key built otherwise
        // would not hold the point back.
        for (const auto& t : *q->QTanSuoObjList)
            TimerManager::Instance().AddDaoJiShi(q->QMapName + "-" + q->QName + "-" + t->TName, 60);
        first_ = Add("游荡的狼", 1);
        second_ = Add("游荡的狼", 2);
        Add("散乱的狼", 1);
    }
    // The returned reference is the object in the list, so changing it afterwards changes what the
    // hub shows.
    Ref<Map::TanSuoObj_Save> Add(const char* name, int nanDu) {
        const Ref<Map::TanSuoObj_Save> p = maptest::MapPoint("艾尔文森林", "明镜湖", name);
        p->QNanDu = nanDu;
        CunDangManager::currTanSuoList->push_back(p);
        return p;
    }
    Ref<Map::TanSuoObj_Save> first_, second_;
};

TEST_F(HubPoints, PointsOfOneNameShareARowThatSelectsTheFirst) {
    EnterMain();
    // Three points make two rows, since the two with the same name are merged.
    ASSERT_EQ(Rows(kPoints).size(), 2u);
    ASSERT_TRUE(Click(kPoints + "/#0"));
    // The merged row stands for its first point in list order, the one with QNanDu 1.
    EXPECT_EQ(Hub().currTanSuo, first_);
    EXPECT_TRUE(Shown(kArea + "btn_beginTanSuo"));
    EXPECT_EQ(TextAt(kArea + "comText_down"),
              "目标：" + MapManager::GetOneTanSuoObj_SaveShowName(first_) +
                  "\n类型：<color=#642100>聚集点</color>\n评估：暂未开发");
    // The red border marks the selected row, the black one the others.
    EXPECT_EQ(Get<eng::Image>(kPoints + "/#0").color, Hub().border_red);
    EXPECT_EQ(Get<eng::Image>(kPoints + "/#1").color, Hub().border_black);
}

TEST_F(HubPoints, APointThatLeftTheRegionIsDeselectedAndNeverStarted) {
    EnterMain();
    ASSERT_TRUE(Click(kPoints + "/#1"));  // "散乱的狼"
    ASSERT_TRUE(Hub().currTanSuo);
    auto& list = *CunDangManager::currTanSuoList;
    // "散乱的狼" was added last, so this removes the selected point from the list. The hub still holds
    // a reference to it, so the selection is not null and only a look at the list can show that it
    // is gone.
    list.erase(list.end() - 1);  // explored elsewhere since the box was drawn
    ASSERT_TRUE(Click(kArea + "btn_beginTanSuo"));
    EXPECT_FALSE(Hub().currTanSuo);
    EXPECT_FALSE(Shown(kArea + "btn_beginTanSuo"));
    EXPECT_FALSE(CunDangManager::currTanSuoModel_temp);
    // A scene change takes effect in a frame, so one has to run before the scene name proves that
    // nothing was started.
    Frame();
    EXPECT_EQ(eng::ActiveSceneName(), "Hub");
}

TEST_F(HubPoints, TheStartButtonLaunchesTheSelectedPoint) {
    EnterMain();
    ASSERT_TRUE(Click(kPoints + "/#0"));
    ASSERT_TRUE(Click(kArea + "btn_beginTanSuo"));
    ASSERT_TRUE(CunDangManager::currTanSuoModel_temp);
    // The first of the two same-named points is launched, and only that one leaves the list: 3
    // entries become 2.
    EXPECT_EQ(CunDangManager::currTanSuoModel_temp->CurrTanSuoObj_Save->QNanDu, 1);
    EXPECT_EQ(CunDangManager::currTanSuoList->size(), 2u);
    Frame();
    EXPECT_EQ(eng::ActiveSceneName(), "Fire_TanSuo");
}

TEST_F(HubPoints, AStageThatDoesNotExistIsRefusedWithAToast) {
    // Changed before entering; the point can still be selected, and the refusal comes only at the
    // start button.
    first_->QGuanQiaName = "不存在的副本";
    EnterMain();
    ASSERT_TRUE(Click(kPoints + "/#0"));
    ASSERT_TRUE(Click(kArea + "btn_beginTanSuo"));
    EXPECT_EQ(TextAt(kToast), "<color=red>当前副本还没开放！</color>");
    // A refused start does not use up the point.
    EXPECT_EQ(CunDangManager::currTanSuoList->size(), 3u);
}

TEST_F(HubPoints, ATeleportArrayNeedsTwiceTheMoveCostAndMovesThePlayer) {
    auto zhen = Add("艾尔文森林传送阵", 0);
    zhen->TType = "传送阵";
    // For a teleport array this field holds the destination as map and region joined by an
    // underscore.
    zhen->QGuanQiaName = "艾尔文森林_北郡修道院";
    EnterMain();
    // A normal move costs 30 here, so the array costs 60.
    const int cost = 2 * UserManager::GetMoveXiaoHao();
    EXPECT_EQ(cost, 60);
    // One point short: the start is refused, and neither energy nor region changes.
    Player().UNengLiang_curr = cost - 1;
    // The array is the fourth point but the third distinct name, hence row 2.
    ASSERT_TRUE(Click(kPoints + "/#2"));
    ASSERT_TRUE(Click(kArea + "btn_beginTanSuo"));
    EXPECT_EQ(TextAt(kToast), "<color=red>激活此传送阵需要消耗 <color=blue>60</color> 点能量！</color>");
    EXPECT_EQ(Player().UNengLiang_curr, 59);
    EXPECT_EQ(Player().UCurrQuYu, "明镜湖");

    // The selection outlives the refusal, so the button can be pressed again without choosing the
    // row anew.
    Player().UNengLiang_curr = 100;
    ASSERT_TRUE(Click(kArea + "btn_beginTanSuo"));
    // The move and its payment come at the end of the 3-s teleport picture.
    EXPECT_EQ(Player().UCurrQuYu, "明镜湖");
    RunSeconds(3.1);
    // 100 - 60 = 40, paid once the picture has ended.
    EXPECT_EQ(Player().UNengLiang_curr, 40);
    EXPECT_EQ(Player().UCurrQuYu, "北郡修道院");
    // The newest message stands at the front of the log.
    EXPECT_EQ(CunDangManager::currMainXiaoXiList->front(),
              "<color=#3C3C3C>传送到了<color=#842B00>艾尔文森林</color>的<color=#484891>北郡修道院</color>区域</color>");
    EXPECT_TRUE(HasRow(kRegions, "<color=#842B00>北郡修道院 "));
    EXPECT_NE(TextAt(kHub + "Image_XinXi/comScrollText/Viewport/Content").find("传送到了"), std::string::npos);

    // The first target names an unknown map, the second a known map with an unknown region; the
    // two give different toasts.
    for (const char* target : {"没有的地图_明镜湖", "艾尔文森林_没有的区域"}) {
        // The player has moved, so the array is placed in the new region before the hub reloads.
        zhen->TQuYuName = "北郡修道院";
        zhen->QGuanQiaName = target;
        Hub().LoadMapAndQuYuList();
        Hub().currTanSuo = zhen;
        Hub().DoBeginSelected();
        // Compares only the first UTF-8 byte, which is enough because 没 and 艾 begin with different
        // bytes.
        EXPECT_EQ(TextAt(kToast), std::string("<color=red>") +
                                      (target[0] == "没"[0] ? "找不到地图对象！" : "找不到区域对象！") + "</color>");
    }
}

// Tasks that are complete as they stand: no kills or items needed.
class HubTasks : public HubScene {
protected:
    static Ref<Work> AddDoneWork(const char* id, const char* type, const char* name) {
        return testsupport::AddTask(id, type, name, 1);
    }
    // Adds the comparison result, 0 or 1, for each task in the list.
    static int SideTasks() {
        int n = 0;
        for (const auto& w : *CunDangManager::currWorkList) n += w->WType.str() == "其它";
        return n;
    }
};

TEST_F(HubTasks, WithMainAndSideTasksDoneOnlyTheMainNoticeShowsAndTheSideRefreshStillRuns) {
    // Starts from an empty list, so that only the tasks added here can trigger a notice.
    CunDangManager::currWorkList->clear();
    AddDoneWork("m1", "主线", "测试主线");
    // The reference is kept to tell the old side task from its replacement, since the count is 1
    // before and after.
    const Ref<Work> side = AddDoneWork("s1", "其它", "测试支线");
    Player().ULevel = 20;
    Player().UJuQingJinDu = 1;
    EnterMain();
    RunSeconds(2.1);
    EXPECT_TRUE(Shown("Canvas/Panel_WorkList"));
    // Both tasks are complete, yet the toast names the main one.
    EXPECT_EQ(TextAt(kToast), "<color=black>主线任务<color=blue>测试主线</color>完成了</color>");
    // The side task had no countdown: it is replaced, and the next one waits 15 minutes.
    EXPECT_EQ(SideTasks(), 1);
    EXPECT_EQ(std::count(CunDangManager::currWorkList->begin(), CunDangManager::currWorkList->end(), side), 0);
    EXPECT_EQ(TimerManager::Instance().GetDaoJiShiShengYuMinutes(WorkManager::kZhiXianCD), 15);
}

TEST_F(HubTasks, ASideTaskWaitsForItsCountdownAndTheSideNoticeNeedsNoMainOne) {
    CunDangManager::currWorkList->clear();
    const Ref<Work> side = AddDoneWork("s1", "其它", "测试支线");
    // With this countdown running the finished side task may be announced but not replaced.
    TimerManager::Instance().AddDaoJiShi(WorkManager::kZhiXianCD, 15);
    Player().ULevel = 20;
    Player().UJuQingJinDu = 1;
    EnterMain();
    RunSeconds(2.1);
    // With no main task in the list, the side task gets the toast.
    EXPECT_EQ(TextAt(kToast), "<color=black>支线任务<color=blue>测试支线</color>完成了</color>");
    ASSERT_EQ(CunDangManager::currWorkList->size(), 1u);
    EXPECT_EQ(CunDangManager::currWorkList->front(), side) << "its countdown still runs";
}

}  // namespace
