// Cross-references that the world's readers rely on: links, teleport targets, monster keys,
// distribution weights and the point names that carry their tier.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "test_maps_world.h"

using namespace maptest;

namespace {

// Checks that the names and packed strings inside the world agree with one another. The helpers
// take a distribution apart, label a point by its path and reduce a point's name to its form. The
// tests walk the maps in list order; several collect the entries that break a rule and compare
// them with a fixed list of known exceptions. Such a list fails both when a new exception appears
// and when a known one is corrected, so it has to change together with the data.
bool IsWholeNumber(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The sum of the weights, or -1 when an entry is not key_name_weight with a whole-number weight.
int WeightTotal(const std::string& distribution) {
    // Stays 0 for an empty distribution, since Entries returns nothing for it. 20, 60 and 20 give
    // 100.
    int total = 0;
    for (const auto& entry : Entries(distribution)) {
        const auto parts = SplitAt(entry, '_');
        // The digit test keeps std::stoi from throwing, and the limit of four digits keeps a
        // weight at 9999 or less, well inside int.
        if (parts.size() != 3 || !IsWholeNumber(parts[2]) || parts[2].size() > 4) return -1;
        total += std::stoi(parts[2]);
    }
    return total;
}

// Region and map are included because point names alone repeat, for example 神秘的传送阵.
std::string Where(const Map& m, const Map::QuYu& q, const Map::TanSuoObj_Base& t) {
    return m.MName + "/" + q.QName + "/" + t.TName;
}

// The tier a random gathering point's name tells, by its prefix or suffix.
std::string NameForm(const std::string& name) {
    // rfind with position 0 tries the start of the name alone, so this is a prefix test.
    auto starts = [&](const std::string& p) { return name.rfind(p, 0) == 0; };
    auto ends = [&](const std::string& s) {
        // The length comparison must come first; otherwise the unsigned subtraction would wrap for
        // a name shorter than the suffix.
        return name.size() >= s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0;
    };
    // Prefixes are tried before suffixes, so a name that had both would count by its prefix.
    for (const char* p : {"游荡的", "散乱的", "聚集的", "巡逻的"})
        if (starts(p)) return p;
    for (const char* s : {"营地", "栖息地", "老巢", "圣地"})
        if (ends(s)) return std::string("~") + s;
    // A name that fits neither list stands for itself, as 米奈希尔卫兵 does in the expected table.
    return name;
}

}  // namespace

// Follows each link to its target map and landing region. The way back is matched by map name
// alone; where it lands is covered when the loop reaches that other map.
TEST(MapIntegrity, EveryLinkArrivesInARegionOfAnotherMapThatLinksBack) {
    for (const auto& m : World()) {
        for (const auto& l : *m->MLianJieMap) {
            SCOPED_TRACE(m->MName + " -> " + l->MapName.str());
            EXPECT_NE(l->MapName, m->MName);
            const auto target = FindMap(l->MapName);
            // The target's links are read below, so a missing map has to end the test here.
            ASSERT_NE(target, nullptr);
            EXPECT_NE(FindRegion(l->MapName, l->DefaultQuYuName), nullptr) << l->DefaultQuYuName;
            const bool back = std::any_of(target->MLianJieMap->begin(), target->MLianJieMap->end(),
                                          [&](const auto& b) { return b->MapName == m->MName; });
            EXPECT_TRUE(back);
        }
    }
}

// Region names must be unique across the whole world, not just within their map, which is why one
// set spans the outer loop.
TEST(MapIntegrity, MapAndRegionNamesAreUnique) {
    std::set<std::string> maps, regions;
    std::size_t regionCount = 0;
    for (const auto& m : World()) {
        EXPECT_TRUE(maps.insert(m->MName).second) << m->MName;
        for (const auto& q : *m->MQuYuList) {
            ++regionCount;
            EXPECT_TRUE(regions.insert(q->QName).second) << q->QName;
        }
    }
    EXPECT_EQ(regions.size(), regionCount);
}

// Takes the first link to a map in map order, then link order. 艾尔文森林 is reached from both 西部荒野 and
// 赤脊山; the former comes first, so the landing is 西泉要塞. Reordering maps or links moves these
// landings.
TEST(MapIntegrity, FlightLandsAtTheFirstLinkNamingTheMap) {
    auto landing = [](const std::string& map) -> std::string {
        for (const auto& m : World())
            for (const auto& l : *m->MLianJieMap)
                if (l->MapName == map) return l->DefaultQuYuName;
        return "";
    };
    EXPECT_EQ(landing("艾尔文森林"), "西泉要塞");
    EXPECT_EQ(landing("暮色森林"), "乌鸦岭墓地");
    EXPECT_EQ(landing("西瘟疫之地"), "寒风营地");
    EXPECT_EQ(landing("黑石山"), "熔岩之桥");
    // A map scroll names a region the canyon does not have; the lookup must come back empty.
    EXPECT_EQ(FindRegion("灼热峡谷", "瑟银岗哨"), nullptr);
    EXPECT_NE(FindRegion("灼热峡谷", "瑟银哨塔"), nullptr);
}

// Stores each array's own place in the same map_region form as its target, so the two can be
// compared crosswise.
TEST(MapIntegrity, TheTwoTeleportArraysTargetEachOther) {
    std::vector<std::pair<std::string, std::string>> arrays;  // (own map_region, target)
    ForEachPoint([&](const Map& m, const Map::QuYu& q, const Map::TanSuoObj_Base& t) {
        if (t.TType != "传送阵") return;
        arrays.emplace_back(m.MName + "_" + q.QName, t.QGuanQiaName);
        const auto parts = SplitAt(t.QGuanQiaName, '_');
        // Needs exactly two pieces, so neither the map nor the region name may contain an
        // underscore.
        ASSERT_EQ(parts.size(), 2u) << t.QGuanQiaName;
        EXPECT_NE(FindRegion(parts[0], parts[1]), nullptr) << t.QGuanQiaName;
    });
    ASSERT_EQ(arrays.size(), 2u);
    // The first must lead to the second and the second back to the first.
    EXPECT_EQ(arrays[0].second, arrays[1].first);
    EXPECT_EQ(arrays[1].second, arrays[0].first);
}

// Of the 20 points with a fixed stage, two are teleport arrays whose stage field is a destination.
// The remaining 18 must each name a different stage.
TEST(MapIntegrity, StagePointsNameEighteenDifferentStages) {
    std::set<std::string> stages;
    int stagePoints = 0;
    ForEachPoint([&](const Map&, const Map::QuYu&, const Map::TanSuoObj_Base& t) {
        if (t.TType == "传送阵" || t.QGuanQiaName == "随机") return;
        ++stagePoints;
        stages.insert(t.QGuanQiaName);
    });
    EXPECT_EQ(stagePoints, 18);
    EXPECT_EQ(stages.size(), 18u);
}

// Weights are not required to add up to 100; the test records which points differ and by how much,
// so a changed total fails as well as a new path.
TEST(MapIntegrity, PointWeightTotalsOtherThanAHundredAreTheKnownOnes) {
    std::vector<std::pair<std::string, int>> odd;
    ForEachPoint([&](const Map& m, const Map::QuYu& q, const Map::TanSuoObj_Base& t) {
        // Points with a fixed stage have no distribution and would otherwise be listed with total
        // 0.
        if (t.QGuaiWuFenBuStr.empty()) return;
        const int total = WeightTotal(t.QGuaiWuFenBuStr);
        // A malformed entry yields -1 and is reported here with its path.
        EXPECT_GE(total, 0) << Where(m, q, t);
        if (total != 100) odd.emplace_back(Where(m, q, t), total);
    });
    const std::vector<std::pair<std::string, int>> expected = {
        {"西部荒野/法布隆南瓜农场/游荡的迪菲亚走私者", 20},
        {"辛特兰/瑟拉丹/游荡的青绿护卫者", 130},
        {"辛特兰/瑟拉丹/散乱的青绿护卫者", 130},
        {"辛特兰/瑟拉丹/聚集的青绿护卫者", 130},
        {"辛特兰/瑟拉丹/青绿护卫者营地", 130},
        {"辛特兰/瑟拉丹/青绿护卫者老巢", 130},
        {"诅咒之地/巨槌要塞/游荡的巨槌食人魔", 60},
        {"诅咒之地/巨槌要塞/散乱的巨槌食人魔", 60},
        {"诅咒之地/巨槌要塞/聚集的巨槌食人魔", 60},
        {"灼热峡谷/大熔炉/游荡的黑铁奴隶", 46},
        {"灼热峡谷/大熔炉/散乱的黑铁奴隶", 46},
        {"灼热峡谷/大熔炉/聚集的黑铁奴隶", 46},
        {"灼热峡谷/大熔炉/黑铁奴隶营地", 46},
        {"灼热峡谷/大熔炉/黑铁奴隶老巢", 46},
        {"西瘟疫之地/壁炉谷/游荡的血色十字军", 175},
        {"西瘟疫之地/壁炉谷/散乱的血色十字军", 175},
        {"西瘟疫之地/壁炉谷/聚集的血色十字军", 175},
        {"西瘟疫之地/壁炉谷/血色十字军营地", 175},
        {"西瘟疫之地/壁炉谷/血色十字军老巢", 175},
        {"西瘟疫之地/壁炉谷/血色十字军圣地", 175},
        {"西瘟疫之地/达尔松之泪/游荡的僵尸", 110},
        {"西瘟疫之地/达尔松之泪/散乱的僵尸", 110},
        {"西瘟疫之地/达尔松之泪/聚集的僵尸", 110},
    };
    EXPECT_EQ(odd, expected);
}

// An entry without a usable weight is collected instead of failing at once, and it adds nothing to
// its region's total.
TEST(MapIntegrity, RegionDistributionsCarryWeightsSaveOneEntry) {
    std::vector<std::string> weightless;
    int lo = 1000, hi = 0;
    for (const auto& m : World())
        for (const auto& q : *m->MQuYuList) {
            // An empty distribution would pull the minimum down to 0.
            if (q->QGuaiWuFenBu.empty()) continue;
            int total = 0;
            for (const auto& entry : Entries(q->QGuaiWuFenBu)) {
                const auto parts = SplitAt(entry, '_');
                if (parts.size() == 3 && IsWholeNumber(parts[2])) total += std::stoi(parts[2]);
                else weightless.push_back(q->QName + "/" + entry);
            }
            lo = std::min(lo, total);
            hi = std::max(hi, total);
        }
    EXPECT_EQ(weightless, std::vector<std::string>{"西泉要塞/豺狼人近战_霍格"});
    // Bounds of the region totals as loaded; they needn't be 100 either.
    EXPECT_EQ(lo, 66);
    EXPECT_EQ(hi, 200);
}

// Two entries count as repeated when their first two parts match, even if their weights differ.
TEST(MapIntegrity, OnlyOneRegionsSpidersRepeatAnEntryInTheirDistribution) {
    std::vector<std::string> repeating;
    ForEachPoint([&](const Map& m, const Map::QuYu& q, const Map::TanSuoObj_Base& t) {
        std::set<std::string> seen;
        for (const auto& entry : Entries(t.QGuaiWuFenBuStr)) {
            const auto parts = SplitAt(entry, '_');
            if (!seen.insert(parts[0] + "_" + (parts.size() > 1 ? parts[1] : "")).second) {
                repeating.push_back(Where(m, q, t));
                // One hit is enough, so a point is listed once however often it repeats entries.
                break;
            }
        }
    });
    EXPECT_EQ(repeating, (std::vector<std::string>{"东瘟疫之地/恐惧谷/游荡的地穴蜘蛛", "东瘟疫之地/恐惧谷/散乱的地穴蜘蛛",
                                                  "东瘟疫之地/恐惧谷/聚集的地穴蜘蛛"}));
}

// Cross-tabulates name form and tier over the 1109 random points, so a tier that doesn't suit its
// name shows up as a changed or new pair.
TEST(MapIntegrity, PointNamesCarryTheirTier) {
    // The same table serves the tier test in test_maps.cpp; a changed tier has to be entered in
    // both.
    const std::map<std::pair<int, std::string>, std::string> tiers = {
        {{5, "1,1,1,1"}, "T1"},       {{10, "2,2,2,3"}, "T2"},       {{15, "3,3,3,3,4"}, "T3"},
        {{20, "4,4,5,4,5,6"}, "T4"}, {{25, "5,4,6,5,5,6,7"}, "T5"}, {{30, "7,6,8,7,7,8,9"}, "T6"},
    };
    std::map<std::pair<std::string, std::string>, int> forms;
    ForEachPoint([&](const Map&, const Map::QuYu&, const Map::TanSuoObj_Base& t) {
        if (t.QGuanQiaName != "随机") return;
        auto it = tiers.find({t.QShuaXinCD, t.QBoCi.str()});
        ++forms[{NameForm(t.TName), it == tiers.end() ? "off" : it->second}];
    });
    // The lone 游荡的 in T2 is the repeated name at 石碑湖, and the lone off entry is the gathering at
    // 西泉要塞.
    const std::map<std::pair<std::string, std::string>, int> expected = {
        {{"游荡的", "T1"}, 376}, {{"游荡的", "T2"}, 1},   {{"散乱的", "T2"}, 246},       {{"聚集的", "T3"}, 186},
        {{"聚集的", "off"}, 1},  {{"巡逻的", "T3"}, 18},  {{"米奈希尔卫兵", "T3"}, 1}, {{"~营地", "T4"}, 136},
        {{"~栖息地", "T4"}, 11}, {{"~老巢", "T5"}, 117}, {{"~圣地", "T6"}, 16},
    };
    EXPECT_EQ(forms, expected);
}

// The set is created anew for each region, so the same point name may appear in different regions.
TEST(MapIntegrity, NoRegionRepeatsAPointNameSaveOne) {
    std::vector<std::string> repeated;
    for (const auto& m : World())
        for (const auto& q : *m->MQuYuList) {
            std::set<std::string> names;
            for (const auto& t : *q->QTanSuoObjList)
                if (!names.insert(t->TName).second) repeated.push_back(q->QName + "/" + t->TName.str());
        }
    EXPECT_EQ(repeated, std::vector<std::string>{"石碑湖/游荡的石爪豺狼人先锋"});
}
