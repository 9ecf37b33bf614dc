// The world as loaded: its size, the map table, tiers and the rows that readers single out.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

#include "test_maps_world.h"

using namespace maptest;

namespace {

// Compares the loaded world with literal expectations, from totals over the whole map table down
// to single points. Most tests reach the world through World() or helpers built on it, which call
// the loader first, so they don't depend on an earlier test having filled the table. ExpectedMaps
// supplies one row per map, while Names and ExpectPoint condense the checks on regions and points.
// The tests share the static BaseManager::list_Map; one test clears it for a moment and then puts
// the previous list back. Much of the data is compared by position, so reordering it fails tests
// even when no value changes.
struct MapRow {
    const char* name;
    int regions;
    // Summed over the regions of the map, not a per-region figure.
    int points;
    // Lowest QLevel_avg among the map's regions; maxLevel is the highest. For 黑石山 the three
    // regions average 51, 54 and 50, which gives 50 and 54.
    int minLevel;
    int maxLevel;
    // Pairs of target map and the region of that map where the link arrives, in the order the map
    // lists them.
    std::vector<std::pair<std::string, std::string>> links;
};

// Row order must match the loaded list, because the test pairs row i with World()[i]. The columns
// add up to 224 regions, 1129 points and 44 links, so changing a row here also means changing the
// totals asserted at the end of that test.
std::vector<MapRow> ExpectedMaps() {
    return {
        {"艾尔文森林", 15, 82, 5, 25, {{"西部荒野", "贾森农场"}, {"赤脊山", "三角路口"}}},
        {"西部荒野", 14, 75, 10, 30, {{"艾尔文森林", "西泉要塞"}, {"暮色森林", "乌鸦岭墓地"}}},
        {"赤脊山", 12, 59, 15, 35, {{"艾尔文森林", "东谷伐木场"}, {"暮色森林", "阳光树林"}, {"燃烧平原", "黑石小径"}}},
        {"暮色森林", 12, 62, 21, 39,
         {{"赤脊山", "三角路口"}, {"西部荒野", "摩尔森农场"}, {"荆棘谷", "奈辛瓦里远征队营地"}, {"逆风小径", "逆风谷"}}},
        {"洛克莫丹", 10, 45, 10, 30, {{"荒芜之地", "造物者遗迹"}, {"湿地", "瑟银石"}}},
        {"湿地", 15, 75, 22, 59, {{"洛克莫丹", "奥加兹岗哨"}, {"阿拉希高地", "内禁锢法阵"}}},
        {"阿拉希高地", 14, 63, 19, 50, {{"希尔布莱德丘陵", "敦霍尔德城堡"}, {"湿地", "丹莫德"}}},
        {"奥特兰克山脉", 10, 51, 32, 38, {{"希尔布莱德丘陵", "达隆山"}, {"辛特兰", "鹰巢山"}, {"西瘟疫之地", "寒风营地"}}},
        {"希尔布莱德丘陵", 11, 48, 22, 45,
         {{"奥特兰克山脉", "山头营地"}, {"阿拉希高地", "西部禁锢法阵"}, {"辛特兰", "鹰巢山"}}},
        {"辛特兰", 11, 53, 42, 60,
         {{"希尔布莱德丘陵", "敦霍尔德城堡"}, {"奥特兰克山脉", "斯坦恩布莱德"}, {"西瘟疫之地", "凯尔达隆"}}},
        {"荆棘谷", 18, 89, 31, 60, {{"暮色森林", "沃古尔食人魔山"}}},
        {"逆风小径", 3, 15, 56, 56, {{"暮色森林", "夜色镇"}, {"悲伤沼泽", "断矛路口"}}},
        {"悲伤沼泽", 10, 44, 35, 60, {{"逆风小径", "沉睡峡谷"}, {"诅咒之地", "巨槌要塞"}}},
        {"诅咒之地", 8, 43, 47, 60, {{"悲伤沼泽", "斯通纳德"}}},
        {"荒芜之地", 13, 78, 35, 60, {{"洛克莫丹", "灰爪山"}, {"灼热峡谷", "煤渣挖掘场"}}},
        {"黑石山", 3, 15, 50, 54, {{"灼热峡谷", "灰烬之海"}, {"燃烧平原", "灰烬之柱"}}},
        {"灼热峡谷", 8, 47, 44, 60, {{"荒芜之地", "卡格营地"}, {"黑石山", "熔岩之桥"}}},
        {"燃烧平原", 8, 44, 50, 60, {{"黑石山", "熔岩之桥"}, {"赤脊山", "撕裂者营地"}}},
        {"西瘟疫之地", 11, 51, 50, 60,
         {{"东瘟疫之地", "玛瑞斯农场"}, {"奥特兰克山脉", "斯坦恩布莱德"}, {"辛特兰", "奎尔尼小屋"}}},
        {"东瘟疫之地", 18, 90, 54, 60, {{"西瘟疫之地", "哭泣之洞"}}},
    };
}

// Keeps list order and repeated names, so comparing the result checks count, order and spelling at
// once. The region's point list must not be null.
std::vector<std::string> Names(const Map::QuYu& q) {
    std::vector<std::string> names;
    for (const auto& t : *q.QTanSuoObjList) names.push_back(t->TName);
    return names;
}

// Uses EXPECT throughout, so one wrong field doesn't hide the others, and the trace puts the
// point's name into each failure. The three integers stand side by side as chance, countdown and
// difficulty; swapping two of them in a call still compiles.
void ExpectPoint(const Map::TanSuoObj_Base& t, const char* type, const char* name, const char* distribution,
                 int chance, int cd, int nanDu, const char* waves, const char* stage) {
    SCOPED_TRACE(name);
    EXPECT_EQ(t.TType, type);
    EXPECT_EQ(t.TName, name);
    EXPECT_EQ(t.QGuaiWuFenBuStr, distribution);
    EXPECT_EQ(t.QShuaXinGaiLv, chance);
    EXPECT_EQ(t.QShuaXinCD, cd);
    EXPECT_EQ(t.QNanDu, nanDu);
    EXPECT_EQ(t.QBoCi, waves);
    EXPECT_EQ(t.QGuanQiaName, stage);
}

}  // namespace

// Takes handles to the list, its first map and a nested point before the second load, then
// compares them afterwards, so a rebuild at any of these three depths shows up.
TEST(MapList, LoadsOnceAndALaterCallChangesNothing) {
    BaseManager::LoadBaseMessage();
    const auto list = BaseManager::list_Map;
    ASSERT_NE(list, nullptr);
    const Ref<Map> first = list->front();
    const Ref<Map::TanSuoObj_Base> point = first->MQuYuList->front()->QTanSuoObjList->front();

    BaseManager::LoadBaseMessage();
    EXPECT_EQ(BaseManager::list_Map, list);
    ASSERT_EQ(list->size(), 20u);
    EXPECT_EQ(list->front(), first);
    EXPECT_EQ(first->MQuYuList->front()->QTanSuoObjList->front(), point);
    // The same handle could still point at edited contents, so two values are checked as well.
    EXPECT_EQ(point->TName, "游荡的森林蜘蛛");
    EXPECT_EQ(point->QShuaXinCD, 5);
}

TEST(MapList, TheContentLoaderBuildsTheWorld) {
    // Null when no earlier test has loaded the world; the list built here then simply stays in
    // place.
    const auto kept = BaseManager::list_Map;
    // Clearing the pointer has to be enough to make the loader build the table again, which proves
    // that the loader itself fills it.
    BaseManager::list_Map = nullptr;
    BaseManager::LoadBaseMessage();
    ASSERT_NE(BaseManager::list_Map, nullptr);
    EXPECT_EQ(BaseManager::list_Map->size(), 20u);
    // Putting the earlier list back keeps later tests on the objects that were there before this
    // one.
    if (kept) BaseManager::list_Map = kept;
}

TEST(MapList, HoldsTwentyMapsInListOrderWithTheirLinksAndLevels) {
    const auto expected = ExpectedMaps();
    // Has to stop the test on a mismatch, because the loop uses the row index on both lists.
    ASSERT_EQ(World().size(), expected.size());
    int links = 0, regions = 0, points = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Map& m = *World()[i];
        const MapRow& e = expected[i];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(m.MName, e.name);
        // Both lists are dereferenced below, so a null one must end the test here.
        ASSERT_NE(m.MQuYuList, nullptr);
        ASSERT_NE(m.MLianJieMap, nullptr);
        EXPECT_EQ(static_cast<int>(m.MQuYuList->size()), e.regions);
        // Start values outside the expected levels, so the first region replaces both. A map
        // without regions would leave 1000 and 0 and fail the level checks.
        int mapPoints = 0, lo = 1000, hi = 0;
        for (const auto& q : *m.MQuYuList) {
            ASSERT_NE(q->QTanSuoObjList, nullptr);
            // Each region repeats the name of the map that holds it; this catches a region filed
            // under the wrong map.
            EXPECT_EQ(q->QMapName, m.MName);
            mapPoints += static_cast<int>(q->QTanSuoObjList->size());
            lo = std::min(lo, q->QLevel_avg);
            hi = std::max(hi, q->QLevel_avg);
        }
        EXPECT_EQ(mapPoints, e.points);
        EXPECT_EQ(lo, e.minLevel);
        EXPECT_EQ(hi, e.maxLevel);
        // Flattened into pairs so that one comparison covers the number of links, their order and
        // both names.
        std::vector<std::pair<std::string, std::string>> got;
        for (const auto& l : *m.MLianJieMap) got.emplace_back(l->MapName, l->DefaultQuYuName);
        EXPECT_EQ(got, e.links);
        links += static_cast<int>(m.MLianJieMap->size());
        regions += static_cast<int>(m.MQuYuList->size());
        points += mapPoints;
    }
    // Links are counted per direction: 22 connected pairs of maps, each listed from both ends,
    // give 44.
    EXPECT_EQ(links, 44);
    EXPECT_EQ(regions, 224);
    EXPECT_EQ(points, 1129);
}

// Tallies the points by several fields. The type, countdown and difficulty tallies each add up to
// 1129, for example 1115 + 12 + 2, and comparing whole maps also rejects a value that isn't
// listed.
TEST(MapList, PointsSplitByTypeCountdownDifficultyAndStage) {
    std::map<std::string, int> byType;
    std::map<int, int> byCd, byNanDu;
    int random = 0, notFull = 0, nullTexts = 0;
    ForEachPoint([&](const Map&, const Map::QuYu&, const Map::TanSuoObj_Base& t) {
        ++byType[t.TType];
        ++byCd[t.QShuaXinCD];
        ++byNanDu[t.QNanDu];
        if (t.QGuanQiaName == "随机") ++random;
        if (t.QShuaXinGaiLv != 100) ++notFull;
        // Null and empty are different here: points with a fixed stage have an empty distribution
        // and empty waves, yet none of the five texts may be null.
        for (const Str* s : {&t.TType, &t.TName, &t.QGuaiWuFenBuStr, &t.QBoCi, &t.QGuanQiaName})
            if (s->IsNull()) ++nullTexts;
    });
    EXPECT_EQ(byType, (std::map<std::string, int>{{"聚集点", 1115}, {"副本", 12}, {"传送阵", 2}}));
    // Countdown 5 combines 376 random points with 12 fixed ones, and countdown 10 combines 248
    // with 5. The single 3 is 黑翼之巢 and the two 99s are the teleport arrays.
    EXPECT_EQ(byCd, (std::map<int, int>{{3, 1}, {5, 388}, {10, 253}, {15, 205}, {20, 147}, {25, 117}, {30, 16}, {99, 2}}));
    // The 1111 points of difficulty 1 are the 1109 random ones plus the two teleport arrays; the
    // other 18 fixed points have 0.
    EXPECT_EQ(byNanDu, (std::map<int, int>{{0, 18}, {1, 1111}}));
    EXPECT_EQ(random, 1109);
    EXPECT_EQ(notFull, 0);
    EXPECT_EQ(nullTexts, 0);
}

// A tier is recognised by countdown and waves together. The six counts add up to 1108, and the one
// off-tier point completes the 1109 random ones.
TEST(MapList, RandomGatheringPointsUseTheSixTiersAndOneOffTierPair) {
    // Keyed by the pair, so a point that mixes one tier's countdown with another tier's waves
    // finds no match.
    const std::map<std::pair<int, std::string>, std::string> tiers = {
        {{5, "1,1,1,1"}, "T1"},       {{10, "2,2,2,3"}, "T2"},       {{15, "3,3,3,3,4"}, "T3"},
        {{20, "4,4,5,4,5,6"}, "T4"}, {{25, "5,4,6,5,5,6,7"}, "T5"}, {{30, "7,6,8,7,7,8,9"}, "T6"},
    };
    std::map<std::string, int> byTier;
    std::vector<std::string> offTier;
    ForEachPoint([&](const Map& m, const Map::QuYu& q, const Map::TanSuoObj_Base& t) {
        // Points with a named stage follow other rules and have their own test.
        if (t.QGuanQiaName != "随机") return;
        EXPECT_EQ(t.TType, "聚集点");
        EXPECT_EQ(t.QNanDu, 1);
        EXPECT_FALSE(t.QGuaiWuFenBuStr.empty()) << t.TName;
        auto it = tiers.find({t.QShuaXinCD, t.QBoCi.str()});
        if (it != tiers.end()) ++byTier[it->second];
        else offTier.push_back(m.MName + "/" + q.QName + "/" + t.TName);
    });
    EXPECT_EQ(byTier, (std::map<std::string, int>{{"T1", 376}, {"T2", 247}, {"T3", 205}, {"T4", 147}, {"T5", 117}, {"T6", 16}}));
    // This point has countdown 10 like T2 but the waves 3,3,3,3,4 of T3.
    EXPECT_EQ(offTier, std::vector<std::string>{"艾尔文森林/西泉要塞/聚集的河爪豺狼人"});
}

// Lists the 20 points whose stage isn't 随机, which is 1129 minus 1109.
TEST(MapList, SpecialPointsStandWhereTheyBelong) {
    struct Row {
        const char *map, *region, *name, *type;
        int cd, nanDu;
        const char* stage;
    };
    // Rows follow the visiting order: map, then region, then point. A new special point must be
    // inserted at its place, not appended.
    const std::vector<Row> expected = {
        {"艾尔文森林", "西泉要塞", "霍格的营地", "聚集点", 10, 0, "霍格"},
        {"艾尔文森林", "石碑湖", "神秘的传送阵", "传送阵", 99, 1, "洛克莫丹_奥加兹岗哨"},
        {"西部荒野", "长滩", "游荡的老瞎眼", "聚集点", 5, 0, "老瞎眼"},
        {"西部荒野", "月溪镇", "死亡矿井", "副本", 5, 0, "死亡矿井"},
        {"赤脊山", "止水湖", "游荡的长颈龙", "聚集点", 5, 0, "长颈龙"},
        {"洛克莫丹", "奥加兹岗哨", "神秘的传送阵", "传送阵", 99, 1, "艾尔文森林_石碑湖"},
        {"悲伤沼泽", "中心巨湖", "沉没的神庙", "副本", 5, 0, "沉没的神庙"},
        {"诅咒之地", "腐烂之痕", "游荡的玛尔加尼斯", "聚集点", 10, 0, "玛尔加尼斯"},
        {"荒芜之地", "造物者遗迹", "奥达曼", "副本", 5, 0, "奥达曼"},
        {"黑石山", "黑石塔", "黑石塔上层", "副本", 10, 0, "黑石塔上层"},
        {"黑石山", "黑石塔", "黑石塔下层", "副本", 5, 0, "黑石塔下层"},
        {"黑石山", "黑石塔", "黑翼之巢", "副本", 3, 0, "黑翼之巢"},
        {"黑石山", "碾石场", "黑石深渊", "副本", 5, 0, "黑石深渊"},
        {"黑石山", "碾石场", "熔火之心", "副本", 10, 0, "熔火之心"},
        {"西瘟疫之地", "壁炉谷", "泰兰·弗丁", "聚集点", 5, 0, "泰兰·弗丁"},
        {"西瘟疫之地", "凯尔达隆", "通灵学院", "副本", 5, 0, "通灵学院"},
        {"东瘟疫之地", "玛瑞斯农场", "提里奥·弗丁", "聚集点", 5, 0, "提里奥·弗丁"},
        {"东瘟疫之地", "恐惧谷", "斯坦索姆正门", "副本", 5, 0, "斯坦索姆正门"},
        {"东瘟疫之地", "恐惧谷", "斯坦索姆后门", "副本", 5, 0, "斯坦索姆后门"},
        {"东瘟疫之地", "恐惧谷", "纳克萨玛斯", "副本", 10, 0, "纳克萨玛斯"},
    };
    // Cursor into the expected rows, captured by reference so that it advances across visits.
    std::size_t i = 0;
    ForEachPoint([&](const Map& m, const Map::QuYu& q, const Map::TanSuoObj_Base& t) {
        if (t.QGuanQiaName == "随机") return;
        // Guards the index below. Inside a lambda the assertion leaves just the current visit, so
        // each further surplus point is reported too.
        ASSERT_LT(i, expected.size()) << t.TName;
        const Row& e = expected[i++];
        EXPECT_EQ(m.MName, e.map);
        EXPECT_EQ(q.QName, e.region);
        // These points share an empty distribution, empty waves and a chance of 100, so the table
        // has no columns for them.
        ExpectPoint(t, e.type, e.name, "", 100, e.cd, e.nanDu, "", e.stage);
    });
    // Without this check, a world with too few special points would pass, since the visits would
    // just end early.
    EXPECT_EQ(i, expected.size());
}

// Pins both ends of the world by position: the first map with its first region and point, and the
// very last point.
TEST(MapList, FirstMapFirstRegionAndItsFirstPoint) {
    const Map& first = *World().front();
    EXPECT_EQ(first.MName, "艾尔文森林");
    ASSERT_EQ(first.MLianJieMap->size(), 2u);
    EXPECT_EQ((*first.MLianJieMap)[0]->MapName, "西部荒野");
    EXPECT_EQ((*first.MLianJieMap)[0]->DefaultQuYuName, "贾森农场");
    EXPECT_EQ((*first.MLianJieMap)[1]->MapName, "赤脊山");
    EXPECT_EQ((*first.MLianJieMap)[1]->DefaultQuYuName, "三角路口");

    const Map::QuYu& abbey = *first.MQuYuList->front();
    EXPECT_EQ(abbey.QMapName, "艾尔文森林");
    EXPECT_EQ(abbey.QName, "北郡修道院");
    EXPECT_EQ(abbey.QLevel_avg, 5);
    EXPECT_EQ(abbey.QGuaiWuFenBu, "迪菲亚近战_迪菲亚小偷_60,狼_癞皮狼_30,蜘蛛_森林蜘蛛_10");
    // Names run from single wanderers up to the camp, and the order is part of the check.
    EXPECT_EQ(Names(abbey), (std::vector<std::string>{"游荡的森林蜘蛛", "游荡的癞皮狼", "散乱的癞皮狼", "游荡的迪菲亚小偷",
                                                     "散乱的迪菲亚小偷", "聚集的迪菲亚小偷", "迪菲亚小偷营地"}));
    ExpectPoint(*abbey.QTanSuoObjList->front(), "聚集点", "游荡的森林蜘蛛", "蜘蛛_森林蜘蛛_100", 100, 5, 1, "1,1,1,1", "随机");

    // A new player stands in the second region of the first map.
    EXPECT_EQ((*first.MQuYuList)[1]->QName, "明镜湖");

    // A table cut short at its end would change one of these three names.
    const Map& last = *World().back();
    EXPECT_EQ(last.MName, "东瘟疫之地");
    EXPECT_EQ(last.MQuYuList->back()->QName, "恐惧谷");
    EXPECT_EQ(last.MQuYuList->back()->QTanSuoObjList->back()->TName, "纳克萨玛斯");
}

// The region's last entry, 豺狼人近战_霍格, has no weight. The other four add up to 10 + 20 + 20 + 50 =
// 100 without it.
TEST(MapList, FortressKeepsItsOffTierPointAndWeightlessEntry) {
    const auto fort = FindRegion("艾尔文森林", "西泉要塞");
    ASSERT_NE(fort, nullptr);
    EXPECT_EQ(fort->QLevel_avg, 8);
    EXPECT_EQ(fort->QGuaiWuFenBu, "熊_森林熊幼崽_10,狼_癞皮狼_20,野猪_长鼻野猪_20,豺狼人近战_河爪豺狼人_50,豺狼人近战_霍格");
    // Fixes the size before elements 4 to 6 are read by index.
    ASSERT_EQ(fort->QTanSuoObjList->size(), 7u);
    const auto& p = *fort->QTanSuoObjList;
    ExpectPoint(*p[4], "聚集点", "散乱的河爪豺狼人", "豺狼人近战_河爪豺狼人_100", 100, 10, 1, "2,2,2,3", "随机");
    // Shares countdown 10 with the point before it but has the longer wave list, which makes it
    // the one off-tier point.
    ExpectPoint(*p[5], "聚集点", "聚集的河爪豺狼人", "豺狼人近战_河爪豺狼人_100", 100, 10, 1, "3,3,3,3,4", "随机");
    ExpectPoint(*p[6], "聚集点", "霍格的营地", "", 100, 10, 0, "", "霍格");
}

// Two neighbouring points share a name and differ in countdown and waves, so they are read by
// index; a search by name would stop at the first.
TEST(MapList, LakeRegionHoldsTheRepeatedNameAndTheTeleportArray) {
    const auto lake = FindRegion("艾尔文森林", "石碑湖");
    ASSERT_NE(lake, nullptr);
    ASSERT_EQ(lake->QTanSuoObjList->size(), 6u);
    const auto& p = *lake->QTanSuoObjList;
    ExpectPoint(*p[3], "聚集点", "游荡的石爪豺狼人先锋", "豺狼人近战_石爪豺狼人先锋_100", 100, 5, 1, "1,1,1,1", "随机");
    ExpectPoint(*p[4], "聚集点", "游荡的石爪豺狼人先锋", "豺狼人近战_石爪豺狼人先锋_100", 100, 10, 1, "2,2,2,3", "随机");
    // For a teleport array the stage field holds its destination as map_region.
    ExpectPoint(*p[5], "传送阵", "神秘的传送阵", "", 100, 99, 1, "", "洛克莫丹_奥加兹岗哨");

    const auto outpost = FindRegion("洛克莫丹", "奥加兹岗哨");
    ASSERT_NE(outpost, nullptr);
    // The array is the last point of its region, and its target names the lake region in return.
    ExpectPoint(*outpost->QTanSuoObjList->back(), "传送阵", "神秘的传送阵", "", 100, 99, 1, "", "艾尔文森林_石碑湖");
}

// Covers a region without monsters or points next to two regions that end in dungeons: three in
// the tower and two in the yard.
TEST(MapList, TheMountainHasAnEmptyBridgeAndFiveDungeons) {
    const auto mountain = FindMap("黑石山");
    ASSERT_NE(mountain, nullptr);
    ASSERT_EQ(mountain->MQuYuList->size(), 3u);
    const Map::QuYu& bridge = *(*mountain->MQuYuList)[0];
    const Map::QuYu& tower = *(*mountain->MQuYuList)[1];
    const Map::QuYu& yard = *(*mountain->MQuYuList)[2];

    EXPECT_EQ(bridge.QName, "熔岩之桥");
    EXPECT_EQ(bridge.QLevel_avg, 51);
    // The text must be present but empty, so null is ruled out separately.
    EXPECT_FALSE(bridge.QGuaiWuFenBu.IsNull());
    EXPECT_EQ(bridge.QGuaiWuFenBu, "");
    // ForEachPoint dereferences the point list without a check, so even a region without points
    // needs a list.
    ASSERT_NE(bridge.QTanSuoObjList, nullptr);
    EXPECT_TRUE(bridge.QTanSuoObjList->empty());

    EXPECT_EQ(tower.QName, "黑石塔");
    EXPECT_EQ(tower.QLevel_avg, 54);
    EXPECT_EQ(tower.QGuaiWuFenBu, "兽人战士_裂盾步兵_60,兽人猎人_裂盾哨兵_40");
    EXPECT_EQ(Names(tower), (std::vector<std::string>{"游荡的黑石兽人", "散乱的黑石兽人", "聚集的黑石兽人", "黑石兽人营地",
                                                     "黑石兽人老巢", "黑石塔上层", "黑石塔下层", "黑翼之巢"}));
    ExpectPoint(*tower.QTanSuoObjList->back(), "副本", "黑翼之巢", "", 100, 3, 0, "", "黑翼之巢");

    EXPECT_EQ(yard.QName, "碾石场");
    EXPECT_EQ(yard.QLevel_avg, 50);
    EXPECT_EQ(yard.QGuaiWuFenBu, "矮人近战_铁怒执行者_20,人类农民_挖掘场奴隶_40,矮人近战_铁怒工头_20");
    EXPECT_EQ(Names(yard), (std::vector<std::string>{"游荡的铁怒奴隶", "散乱的铁怒奴隶", "聚集的铁怒奴隶", "铁怒奴隶营地",
                                                    "铁怒奴隶老巢", "黑石深渊", "熔火之心"}));
    // The point's own distribution differs from the region's: the middle weight is 60 instead of
    // 40, so it totals 100 where the region totals 80.
    EXPECT_EQ(yard.QTanSuoObjList->front()->QGuaiWuFenBuStr, "矮人近战_铁怒执行者_20,人类农民_挖掘场奴隶_60,矮人近战_铁怒工头_20");
}

// Collects the exceptions in list order and compares them with fixed lists, so a new one fails as
// surely as a vanished one.
TEST(MapList, EmptyRegionDistributionsAndEmptyPointListsAreTheListedOnes) {
    std::vector<std::string> emptyDistribution, noPoints;
    for (const auto& m : World())
        for (const auto& q : *m->MQuYuList) {
            EXPECT_FALSE(q->QGuaiWuFenBu.IsNull()) << q->QName;
            if (q->QGuaiWuFenBu.empty()) emptyDistribution.push_back(q->QName);
            if (q->QTanSuoObjList->empty()) noPoints.push_back(q->QName);
        }
    EXPECT_EQ(emptyDistribution, (std::vector<std::string>{"中心巨湖", "熔岩之桥", "凯尔达隆", "达隆郡"}));
    // A subset of the list above: 中心巨湖 and 凯尔达隆 have no monsters of their own but still hold a
    // dungeon point.
    EXPECT_EQ(noPoints, (std::vector<std::string>{"熔岩之桥", "达隆郡"}));
}
