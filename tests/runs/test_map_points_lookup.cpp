/*
 * Checks that maps and regions are looked up by exact name and that a region's exploration points
 * are filtered out of the current list. The map catalogue is already in place when a test starts,
 * while the second test fills the global point list itself. A failed lookup yields a null
 * reference, whereas the filter answers with an empty list when it has nothing to work on.
 */
#include <gtest/gtest.h>

#include "map_points_test_support.h"

namespace {

using maptest::MapPointsTest;
using maptest::Region;
using maptest::MapPoint;

TEST_F(MapPointsTest, MapsAndRegionsAreFoundByExactName) {
    const Ref<Map> first = MapManager::GetMapByName("艾尔文森林");
    ASSERT_TRUE(first);
    EXPECT_EQ(first, BaseManager::list_Map->at(0));
    EXPECT_EQ(MapManager::GetMapByName("东瘟疫之地"), BaseManager::list_Map->back());
    for (const char* missing : {"", "艾尔文", "艾尔文森林 "}) EXPECT_FALSE(MapManager::GetMapByName(missing)) << missing;

    const auto lake = MapManager::GetOneQuYuObjByMapNameAndQuYuName("艾尔文森林", "明镜湖");
    ASSERT_TRUE(lake);
    EXPECT_EQ(lake->QName, "明镜湖");
    EXPECT_EQ(lake->QMapName, "艾尔文森林");
    EXPECT_FALSE(MapManager::GetOneQuYuObjByMapNameAndQuYuName("西部荒野", "明镜湖"));  // a region of another map
    EXPECT_FALSE(MapManager::GetOneQuYuObjByMapNameAndQuYuName("没有的地图", "明镜湖"));
    EXPECT_FALSE(MapManager::GetOneQuYuObjByMapNameAndQuYuName("艾尔文森林", ""));
}

TEST_F(MapPointsTest, ARegionsPointsAreANewListInListOrder) {
    auto& list = *CunDangManager::currTanSuoList;
    list.push_back(MapPoint("荒野", "林边", "甲"));
    list.push_back(MapPoint("荒野", "河谷", "乙"));
    list.push_back(MapPoint("别处", "林边", "丙"));
    list.push_back(MapPoint("荒野", "林边", "丁"));
    const auto region = Region("荒野", "林边", 5, {});
    // Map and region name must both match, so of the four points only indexes 0 and 3 are kept.
    const auto here = MapManager::GetTanSuoObj_SaveListByQuYuObj(region);
    ASSERT_EQ(here->size(), 2u);
    EXPECT_EQ(here->at(0), list.at(0));
    EXPECT_EQ(here->at(1), list.at(3));
    here->clear();
    EXPECT_EQ(list.size(), 4u);

    EXPECT_TRUE(MapManager::GetTanSuoObj_SaveListByQuYuObj(nullptr)->empty());
    // A missing global list still gives an empty list, not null.
    CunDangManager::currTanSuoList = nullptr;
    EXPECT_TRUE(MapManager::GetTanSuoObj_SaveListByQuYuObj(region)->empty());
}

}  // namespace
