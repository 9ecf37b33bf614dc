/*
 * Drives the creation of a region's exploration points with scripted random numbers and checks the
 * live list, the saved copy, the countdowns and the message log. Script queues draws that the code
 * under test takes in order, and ScriptLeft tells how many remain, so the tests pin the number and
 * order of rolls as well as their outcome. A template is rolled first; if its countdown is long
 * enough, scouting may then add prefixed groups and, from region level 20, two fixed ones. Cases
 * that run in a loop must clear points and countdowns, because both carry over and suppress later
 * spawns.
 */
#include <gtest/gtest.h>

#include "map_points_test_support.h"

namespace {

using maptest::MapPointsTest;
using maptest::Points;
using maptest::Region;
using maptest::MapPoint;
using maptest::Template;
using maptest::Variant;

TEST_F(MapPointsTest, ATemplateRollsOnlyWhenItsCountdownRanOutAndRestartsItEitherWay) {
    const auto region = Region("荒野", "林边", 5, {Template("游荡的狼", 5, 100), Template("散乱的狼", 10, 0)});
    // Rolls go to the templates in list order. The first has chance 100 and passes even on 100,
    // while the second has chance 0 and fails even on 1, yet both start their countdowns.
    Script({100, 1});
    MapManager::CreateTanSuoObjListByQuYuObj(region);
    EXPECT_EQ(ScriptLeft(), 0u);
    EXPECT_EQ(Live(), (Points{"林边:游荡的狼"}));
    EXPECT_EQ(Stored(), Live());
    EXPECT_EQ(Minutes("荒野-林边-游荡的狼"), 5);
    EXPECT_EQ(Minutes("荒野-林边-散乱的狼"), 10);

    // Both countdowns still run: nothing is rolled, nothing restarted.
    Script({1, 1});
    // Three minutes pass, leaving 5 - 3 = 2 for the wolf and 10 - 3 = 7 for the other template, so
    // neither is due and both queued rolls must survive.
    TimerManager::XiaoChuJiShi(3);
    MapManager::CreateTanSuoObjListByQuYuObj(region);
    EXPECT_EQ(ScriptLeft(), 2u);
    EXPECT_EQ(Minutes("荒野-林边-游荡的狼"), 2);
    EXPECT_EQ(Live(), (Points{"林边:游荡的狼"}));

    // The wolf's ran out, but its point is still unexplored: no second copy, a new countdown.
    TimerManager::XiaoChuJiShi(2);
    MapManager::CreateTanSuoObjListByQuYuObj(region);
    // One roll is gone although no point was added: a due template takes its draw even while its
    // point is still in the list.
    EXPECT_EQ(ScriptLeft(), 1u);
    EXPECT_EQ(Live(), (Points{"林边:游荡的狼"}));
    EXPECT_EQ(Minutes("荒野-林边-游荡的狼"), 5);
    EXPECT_EQ(Minutes("荒野-林边-散乱的狼"), 5);

    // Explored (as the launch takes it away): it comes back once its countdown runs out again.
    CunDangManager::currTanSuoList->clear();
    // Both countdowns stood at 5, so both templates are due now, with one scripted roll left for
    // the first. The second has chance 0 and stays out whatever it draws.
    TimerManager::XiaoChuJiShi(5);
    MapManager::CreateTanSuoObjListByQuYuObj(region);
    EXPECT_EQ(Live(), (Points{"林边:游荡的狼"}));
    EXPECT_EQ(Stored(), Live());
}

TEST_F(MapPointsTest, ThePointCopiesItsTemplateAndStandsInTheRegion) {
    auto t = Template("野狼巢穴", 5, 100, "狼_灰狼_70,狼_白狼_30", "随机", "副本");
    t->QNanDu = 4;
    // The part that is no number must arrive unchanged, since creation copies the wave text as it
    // is and does not parse it.
    t->QBoCi = "3,x,5";
    Script({1});
    MapManager::CreateTanSuoObjListByQuYuObj(Region("荒野", "林边", 5, {t}));
    ASSERT_EQ(CunDangManager::currTanSuoList->size(), 1u);
    const auto& p = *CunDangManager::currTanSuoList->at(0);
    EXPECT_EQ(p.TMapName, "荒野");
    EXPECT_EQ(p.TQuYuName, "林边");
    EXPECT_EQ(p.TType, "副本");
    EXPECT_EQ(p.TName, "野狼巢穴");
    EXPECT_EQ(p.QGuaiWuFenBuStr, "狼_灰狼_70,狼_白狼_30");
    EXPECT_EQ(p.QNanDu, 4);
    EXPECT_EQ(p.QBoCi, "3,x,5");
    EXPECT_EQ(p.QGuanQiaName, "随机");
}

TEST_F(MapPointsTest, TheSpawnChanceIsInPercentAgainstARollOfOneToAHundred) {
    struct Case {
        int chance;
        double roll;
        bool spawns;
    };
    for (const Case& c : {Case{30, 30, true}, Case{30, 31, false}, Case{100, 100, true}, Case{0, 1, false},
                          Case{1, 1, true}}) {
        SCOPED_TRACE(testing::Message() << "chance " << c.chance << ", roll " << c.roll);
        CunDangManager::currTanSuoList->clear();
        // Countdowns are keyed by map, region and template name, which are the same in each case.
        // Without this reset the 5 minutes started by the previous case would keep the template
        // from being rolled at all.
        ClearCountdowns();
        Script({c.roll});
        MapManager::CreateTanSuoObjListByQuYuObj(Region("荒野", "林边", 5, {Template("游荡的狼", 5, c.chance)}));
        EXPECT_EQ(ScriptLeft(), 0u);
        EXPECT_EQ(Live().size(), c.spawns ? 1u : 0u);
        EXPECT_EQ(Minutes("荒野-林边-游荡的狼"), 5);
    }
}

TEST_F(MapPointsTest, PointsOfOtherRegionsNeitherBlockNorShow) {
    auto& list = *CunDangManager::currTanSuoList;
    list.push_back(MapPoint("荒野", "河谷", "游荡的狼"));
    list.push_back(MapPoint("别的地图", "林边", "游荡的狼"));
    const auto region = Region("荒野", "林边", 5, {Template("游荡的狼", 5, 100)});
    // A point blocks a template only if map, region and name all match. The two listed wolves each
    // differ in one of the first two, so the roll of 1 still adds a third.
    Script({1});
    MapManager::CreateTanSuoObjListByQuYuObj(region);
    EXPECT_EQ(Live(), (Points{"河谷:游荡的狼", "林边:游荡的狼", "林边:游荡的狼"}));
    const auto here = MapManager::GetTanSuoObj_SaveListByQuYuObj(region);
    ASSERT_EQ(here->size(), 1u);
    EXPECT_EQ(here->at(0), list.at(2));
}

TEST_F(MapPointsTest, ScoutingFindsPrefixedGroupsOfTheRegionsBaseMonsters) {
    UseTestWorld();
    // The template's chance of 0 keeps its own point out, while its 15-minute countdown is long
    // enough to let the scouting groups be tried after it.
    const auto region = Variant(Known("四兽谷"), 19, {Template("聚集的山熊", 15, 0)});
    // own point missed; 奇怪的 found (4 <= 4), base 2; 诡异的 missed (4 > 3); 强大的 found, base 0;
    // 恐怖的 missed (2 > 1). Below level 20 the fixed groups are not tried.
    Script({100, 4, 2, 4, 2, 0, 2});
    MapManager::CreateTanSuoObjListByQuYuObj(region);
    EXPECT_EQ(ScriptLeft(), 0u);
    EXPECT_EQ(Live(), (Points{"四兽谷:奇怪的山熊", "四兽谷:强大的野猪"}));
    EXPECT_EQ(Stored(), Live());

    const Ref<Map::TanSuoObj_Save> oddPoint = Find("奇怪的山熊");
    ASSERT_TRUE(oddPoint);
    const auto& odd = *oddPoint;
    EXPECT_EQ(odd.TMapName, "试炼林地");
    EXPECT_EQ(odd.TType, "精英组");
    EXPECT_EQ(odd.QGuaiWuFenBuStr, "熊_山熊_100");
    EXPECT_EQ(odd.QNanDu, 2);
    EXPECT_EQ(odd.QBoCi, "2,3,3,4,4,5");
    EXPECT_EQ(odd.QGuanQiaName, "随机");
    const Ref<Map::TanSuoObj_Save> strongPoint = Find("强大的野猪");
    ASSERT_TRUE(strongPoint);
    const auto& strong = *strongPoint;
    EXPECT_EQ(strong.QGuaiWuFenBuStr, "野猪_石牙野猪_100");
    EXPECT_EQ(strong.QNanDu, 3);
    EXPECT_EQ(strong.QBoCi, "4,5,5,6,6,7");
    // The log holds the newest message first, so the group found last, 强大的, stands before 奇怪的.
    EXPECT_EQ(Log(), (Points{"<color=blue>强悍的侦查能力让你发现了【<color=#750000>强大的野猪</color>】</color>",
                             "<color=blue>强悍的侦查能力让你发现了【<color=#750000>奇怪的山熊</color>】</color>"}));
}

TEST_F(MapPointsTest, EveryBaseNameIsReachableWithItsOwnDistribution) {
    UseTestWorld();
    const std::pair<const char*, const char*> expected[] = {{"奇怪的野猪", "野猪_石牙野猪_100"},
                                                            {"奇怪的灰狼", "狼_灰狼_100"},
                                                            {"奇怪的山熊", "熊_山熊_100"},
                                                            {"奇怪的蜘蛛", "蜘蛛_森林蜘蛛_100"}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        CunDangManager::currTanSuoList->clear();
        ClearCountdowns();
        // The draws are the template's miss, a hit for the first prefix, the index i into the
        // region's base names, and one miss for each of the other three prefixes. Level 5 leaves
        // out the fixed groups, so nothing else is drawn.
        Script({100, 1, static_cast<double>(i), 500, 500, 500});
        MapManager::CreateTanSuoObjListByQuYuObj(Variant(Known("四兽谷"), 5, {Template("游荡的狼", 11, 0)}));
        EXPECT_EQ(ScriptLeft(), 0u);
        ASSERT_EQ(Live().size(), 1u);
        EXPECT_EQ(CunDangManager::currTanSuoList->at(0)->TName, expected[i].first);
        EXPECT_EQ(CunDangManager::currTanSuoList->at(0)->QGuaiWuFenBuStr, expected[i].second);
    }
}

TEST_F(MapPointsTest, TheOddsOutOfFiveHundredGrowWithTheScoutingLevel) {
    UseTestWorld();
    const char* const rows[] = {"奇怪的", "诡异的", "强大的", "恐怖的", "藏宝地精", "空间裂隙"};
    // Highest winning roll per scouting level, in the order of rows. At level 7 the first row wins
    // up to 4 * 7 = 28 and misses at 29.
    const int perLevel[] = {4, 3, 2, 1, 2, 2};
    for (int r : {1, 3, 7}) {
        for (int row = 0; row < 6; ++row) {
            for (int over : {0, 1}) {
                SCOPED_TRACE(testing::Message() << "level " << r << ", " << rows[row] << (over ? ", just above" : ""));
                CunDangManager::currTanSuoList->clear();
                ClearCountdowns();
                SetZhenCha(r);
                // The template's own roll comes first and always misses against chance 0, which
                // leaves the list to the group under test.
                Script({100});
                for (int k = 0; k < 6; ++k) {
                    // Only the tested row gets a roll at or just above its limit. The others get
                    // 500, a miss here because the highest limit in this test is 28.
                    Script({k == row ? static_cast<double>(perLevel[k] * r + over) : 500.0});
                    // A prefixed group that is found draws once more for its base name, and index
                    // 0 is 野猪. The fixed groups have whole names and take no second draw, so
                    // queuing one for them would leave a roll over.
                    if (k == row && k < 4 && !over) Script({0});
                }
                MapManager::CreateTanSuoObjListByQuYuObj(Variant(Known("四兽谷"), 20, {Template("游荡的狼", 11, 0)}));
                EXPECT_EQ(ScriptLeft(), 0u);
                const Points want = over ? Points{}
                                         : Points{std::string("四兽谷:") + rows[row] + (row < 4 ? "野猪" : "")};
                EXPECT_EQ(Live(), want);
            }
        }
    }
}

TEST_F(MapPointsTest, TheFixedGroupsAreWholeAndSilent) {
    UseTestWorld();
    // The last two rolls hit the limit of 2 exactly for both fixed groups. Unlike the prefixed
    // groups, they add nothing to the message log.
    Script({100, 500, 500, 500, 500, 2, 2});
    MapManager::CreateTanSuoObjListByQuYuObj(Variant(Known("四兽谷"), 20, {Template("游荡的狼", 11, 0)}));
    EXPECT_EQ(Live(), (Points{"四兽谷:藏宝地精", "四兽谷:空间裂隙"}));
    EXPECT_EQ(Stored(), Live());
    EXPECT_EQ(Log(), Points{});
    const Ref<Map::TanSuoObj_Save> goblinPoint = Find("藏宝地精");
    ASSERT_TRUE(goblinPoint);
    const auto& goblin = *goblinPoint;
    EXPECT_EQ(goblin.TType, "精英组");
    EXPECT_EQ(goblin.QGuaiWuFenBuStr, "地精近战_藏宝打击者_60,地精法师_藏宝施法者_30,地精召唤_藏宝召唤者_10");
    EXPECT_EQ(goblin.QNanDu, 2);
    EXPECT_EQ(goblin.QBoCi, "2,3,3,4,4,5");
    EXPECT_EQ(goblin.QGuanQiaName, "随机");
    const Ref<Map::TanSuoObj_Save> riftPoint = Find("空间裂隙");
    ASSERT_TRUE(riftPoint);
    const auto& rift = *riftPoint;
    EXPECT_EQ(rift.QGuaiWuFenBuStr, "奥元素_空间之灵_80,奥元素_空间主宰_20");
    EXPECT_EQ(rift.QNanDu, 3);
    EXPECT_EQ(rift.QBoCi, "2,3,3,4,4,5");
}

TEST_F(MapPointsTest, AGroupPresentBlocksItsKindInItsRegionOnly) {
    UseTestWorld();
    auto& list = *CunDangManager::currTanSuoList;
    // A prefixed group is blocked by its prefix, whatever base name follows: this spider keeps out
    // every 奇怪的 group of the region. A fixed group is blocked only by its full name.
    list.push_back(MapPoint("试炼林地", "四兽谷", "奇怪的蜘蛛"));
    list.push_back(MapPoint("试炼林地", "四兽谷", "藏宝地精"));
    list.push_back(MapPoint("试炼林地", "四兽谷", "空间裂隙之外"));  // not the rift's exact name
    list.push_back(MapPoint("试炼林地", "三兽坡", "诡异的灰狼"));
    // 奇怪的 and 藏宝地精 are not even rolled for; 诡异的 of the other region does not count.
    Script({100, 1, 1, 500, 500, 1});
    MapManager::CreateTanSuoObjListByQuYuObj(Variant(Known("四兽谷"), 20, {Template("游荡的狼", 11, 0)}));
    EXPECT_EQ(ScriptLeft(), 0u);
    EXPECT_EQ(Live(), (Points{"四兽谷:奇怪的蜘蛛", "四兽谷:藏宝地精", "四兽谷:空间裂隙之外", "三兽坡:诡异的灰狼",
                              "四兽谷:诡异的灰狼", "四兽谷:空间裂隙"}));
}

TEST_F(MapPointsTest, CountdownLengthLevelAndBaseNamesGateTheGroups) {
    UseTestWorld();
    SetZhenCha(200);  // every group roll that happens is found
    struct Case {
        const char* region;
        int cd;
        int level;
        std::size_t draws;  // a roll per group tried, and an index per prefixed group found
        Points found;
    };
    // The first case shows that a 10-minute countdown opens no group even at level 60. The second
    // draws 4 rolls and 4 indexes, without the fixed groups below level 20. The third region
    // offers no base names, so its prefixed groups are not even rolled and only the two fixed ones
    // draw.
    const Case cases[] = {
        {"四兽谷", 10, 60, 0, {}},
        {"四兽谷", 11, 19, 8, {"奇怪的野猪", "诡异的野猪", "强大的野猪", "恐怖的野猪"}},
        {"三兽坡", 30, 20, 2, {"藏宝地精", "空间裂隙"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.region << " cd " << c.cd << " level " << c.level);
        CunDangManager::currTanSuoList->clear();
        ClearCountdowns();
        // New rolls are added behind what is left in the queue, and the earlier case leaves some
        // over, so they are dropped before this one starts.
        DropScript();
        Script({100});
        // A 0 serves both as a winning roll and as the index of the first base name. Twelve are
        // more than the 8 that the longest case needs, so the real number of draws shows in the
        // difference.
        for (int i = 0; i < 12; ++i) Script({0});
        const std::size_t before = ScriptLeft();
        MapManager::CreateTanSuoObjListByQuYuObj(Variant(Known(c.region), c.level, {Template("游荡的狼", c.cd, 0)}));
        EXPECT_EQ(before - ScriptLeft(), 1 + c.draws);
        Points names;
        for (const auto& p : *CunDangManager::currTanSuoList) names.push_back(p->TName.str());
        EXPECT_EQ(names, c.found);
    }
}

TEST_F(MapPointsTest, AFirstVisitOfACatalogueRegionTriesEveryTemplate) {
    // "阿祖拉之塔" names only two monsters, but four times: 灰狼 thrice and 森林熊幼崽 once.
    const auto region = MapManager::GetOneQuYuObjByMapNameAndQuYuName("艾尔文森林", "阿祖拉之塔");
    ASSERT_TRUE(region);
    // A roll of 100 passes only at chance 100, so the five templates all place their point. The
    // base names keep their repeats: indexes 0 to 2 are 灰狼, and the 3 drawn after the winning 4
    // reaches 森林熊幼崽. The next long template then finds 奇怪的 taken and rolls just three prefixes.
    Script({100, 100,                    // 游荡的灰狼, 散乱的灰狼
            100, 4, 3, 500, 500, 500,    // 聚集的灰狼 (15 min): 奇怪的 + base 3
            100, 500, 500, 500,          // 灰狼的栖息地 (20 min): 奇怪的 is there now
            100});                       // 游荡的森林熊幼崽
    MapManager::CreateTanSuoObjListByQuYuObj(region);
    EXPECT_EQ(ScriptLeft(), 0u);
    EXPECT_EQ(Live(), (Points{"阿祖拉之塔:游荡的灰狼", "阿祖拉之塔:散乱的灰狼", "阿祖拉之塔:聚集的灰狼",
                              "阿祖拉之塔:奇怪的森林熊幼崽", "阿祖拉之塔:灰狼的栖息地", "阿祖拉之塔:游荡的森林熊幼崽"}));
    const Ref<Map::TanSuoObj_Save> bear = Find("奇怪的森林熊幼崽");
    ASSERT_TRUE(bear);
    EXPECT_EQ(bear->QGuaiWuFenBuStr, "熊_森林熊幼崽_100");
    EXPECT_EQ(Stored(), Live());
    EXPECT_EQ(Minutes("艾尔文森林-阿祖拉之塔-灰狼的栖息地"), 20);
    EXPECT_EQ(Minutes("艾尔文森林-阿祖拉之塔-游荡的森林熊幼崽"), 5);
}

TEST_F(MapPointsTest, WithoutAListOrARegionNothingIsTouched) {
    const auto region = Region("荒野", "林边", 5, {Template("游荡的狼", 5, 100)});
    CunDangManager::currTanSuoList = nullptr;
    // The roll would succeed if it were taken. That it stays queued, with no countdown started and
    // nothing saved, shows that the missing list is noticed before any work is done.
    Script({1});
    MapManager::CreateTanSuoObjListByQuYuObj(region);
    EXPECT_EQ(ScriptLeft(), 1u);
    EXPECT_FALSE(CunDangManager::currTanSuoList);
    EXPECT_EQ(Stored(), (Points{"(missing)"}));
    EXPECT_EQ(Minutes("荒野-林边-游荡的狼"), 0);
    EXPECT_TRUE(TimerManager::list_jishi->empty());
    EXPECT_TRUE(LoggedContaining(eng::LogType::Error, "探索点"));

    CunDangManager::currTanSuoList = NewList<Ref<Map::TanSuoObj_Save>>();
    // The log is emptied so that the second error must come from the call with a null region and
    // not from the one before.
    eng::Log::ClearRecent();
    MapManager::CreateTanSuoObjListByQuYuObj(nullptr);
    EXPECT_EQ(ScriptLeft(), 1u);
    EXPECT_EQ(Stored(), (Points{"(missing)"}));
    EXPECT_TRUE(LoggedContaining(eng::LogType::Error, "区域"));
}

TEST_F(MapPointsTest, ARegionWithoutTemplatesOnlySavesTheList) {
    CunDangManager::currTanSuoList->push_back(MapPoint("荒野", "林边", "游荡的狼"));
    auto bare = Region("荒野", "空地", 5, {});
    // Neither a null template list nor a null entry in the list may stop the call. Both are passed
    // over, and the current points are saved all the same.
    bare->QTanSuoObjList = nullptr;
    MapManager::CreateTanSuoObjListByQuYuObj(bare);
    MapManager::CreateTanSuoObjListByQuYuObj(Region("荒野", "空地", 5, {nullptr}));
    EXPECT_EQ(Stored(), (Points{"林边:游荡的狼"}));
    EXPECT_EQ(Live(), Stored());
}

}  // namespace
