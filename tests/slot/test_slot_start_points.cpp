/*
 * Takes the point list through MapManager's read and save for the three outcomes Missing, Ok and
 * Unreadable. The slot is chosen by setting currCunDangName directly, so no other record is
 * loaded, and the file is compared byte for byte.
 */
#include <gtest/gtest.h>

#include "runs/MapManager.h"
#include "support/MapPoint.h"
#include "test_slot_start_support.h"

namespace {

using slottest::SlotStartTest;

// A harvesting point of 明镜湖 with two waves of three.
Ref<Map::TanSuoObj_Save> Point(const char* name) {
    return testsupport::MapPoint("艾尔文森林", "明镜湖", name, "狼_癞皮狼_30", 1, "3,3", "随机", "采集");
}

}  // namespace

TEST_F(SlotStartTest, ThePointListStartsEmptyWhenMissingAndReadsBackWhatWasSaved) {
    CunDangManager::currCunDangName = "cundang1";
    EXPECT_EQ(MapManager::ReadTanSuoObj_SaveList(), SaveReadStatus::Missing);
    ASSERT_TRUE(CunDangManager::currTanSuoList);
    EXPECT_TRUE(CunDangManager::currTanSuoList->empty());
    // The read that reported Missing has also written the file: a byte order mark and an empty
    // array.
    EXPECT_EQ(ReadFile(SlotFile("cundang1", "currTanSuoList")), "\xEF\xBB\xBF[]");

    CunDangManager::currTanSuoList->push_back(Point("林间空地"));
    MapManager::SaveTanSuoObj_SaveList();
    EXPECT_EQ(ReadFile(SlotFile("cundang1", "currTanSuoList")),
              "\xEF\xBB\xBF[{\"TMapName\":\"艾尔文森林\",\"TQuYuName\":\"明镜湖\",\"TType\":\"采集\",\"TName\":\"林间空地\","
              "\"QGuaiWuFenBuStr\":\"狼_癞皮狼_30\",\"QNanDu\":1,\"QBoCi\":\"3,3\",\"QGuanQiaName\":\"随机\"}]");
    // Dropped so that the point checked below can only come from the file.
    CunDangManager::currTanSuoList = nullptr;
    EXPECT_EQ(MapManager::ReadTanSuoObj_SaveList(), SaveReadStatus::Ok);
    ASSERT_EQ(CunDangManager::currTanSuoList->size(), 1u);
    EXPECT_EQ(CunDangManager::currTanSuoList->at(0)->TName, "林间空地");
}

TEST_F(SlotStartTest, ADamagedPointFileIsNeitherReadNorWrittenOver) {
    CunDangManager::currCunDangName = "cundang2";
    // Well-formed JSON with a number where the name should be text: a wrong type is enough to make
    // the file unreadable.
    const std::string damaged = "\xEF\xBB\xBF[{\"TName\":7}]";
    WriteFile(SlotFile("cundang2", "currTanSuoList"), damaged);
    EXPECT_EQ(MapManager::ReadTanSuoObj_SaveList(), SaveReadStatus::Unreadable);
    EXPECT_FALSE(CunDangManager::currTanSuoList);
    // Saving after the failed read must leave the damaged bytes in place.
    MapManager::SaveTanSuoObj_SaveList();
    EXPECT_EQ(ReadFile(SlotFile("cundang2", "currTanSuoList")), damaged);
    EXPECT_TRUE(LoggedContaining(eng::LogType::Error, "探索点"));
}
