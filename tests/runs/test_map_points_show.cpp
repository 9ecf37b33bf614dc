/*
 * Checks the rich-text label of an exploration point: the type picks the colour, the difficulty
 * adds a numeral, and the comma-separated waves are summed into the bracketed count. Label builds
 * a point from those inputs, so the cases need no map or list.
 */
#include <gtest/gtest.h>

#include "map_points_test_support.h"

namespace {

using maptest::MapPointsTest;

std::string Label(const char* type, const char* name, int nanDu, const char* boCi) {
    auto p = New<Map::TanSuoObj_Save>();
    p->TType = type;
    p->TName = name;
    p->QNanDu = nanDu;
    p->QBoCi = boCi;
    return MapManager::GetOneTanSuoObj_SaveShowName(p);
}

TEST(MapPointLabel, ColourNumeralAndGroupCount) {
    struct Case {
        const char* type;
        int nanDu;
        const char* boCi;
        const char* want;
    };
    const Case cases[] = {
        {"聚集点", 1, "1,1,1,1", "<color=#003D79>游荡的狼Ⅰ [<color=blue>4</color>]</color>"},
        {"精英组", 3, "5,6,6,7,7,8", "<color=#D94600>游荡的狼Ⅲ [<color=blue>39</color>]</color>"},
        {"副本", 9, "1", "<color=#3A006F>游荡的狼Ⅸ [<color=blue>1</color>]</color>"},
        {"传送阵", 0, "", "<color=#FF00FF>游荡的狼 [<color=blue>?\?</color>]</color>"},
        {"采集", 10, "2", "<color=>游荡的狼 [<color=blue>2</color>]</color>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(Label(c.type, "游荡的狼", c.nanDu, c.boCi), c.want);
    }
}

TEST(MapPointLabel, WavesThatAreNoNumberCountNothing) {
    struct Case {
        const char* boCi;
        const char* count;
    };
    // A total that is not above zero shows question marks: -5 + 2 gives -3. A part too large for
    // an int is dropped, yet the sum itself may exceed that range.
    const Case cases[] = {
        {"3,x,,4", "7"},        {" 2 ,+3,\t1", "6"},  {"3.5,2", "2"},       {"-5,2", "?\?"},
        {"0,0", "?\?"},          {",", "?\?"},          {"+-4,++4,4", "4"},   {"99999999999,1", "1"},
        {"2147483647,2147483647", "4294967294"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boCi);
        EXPECT_EQ(Label("聚集点", "狼", 1, c.boCi),
                  std::string("<color=#003D79>狼Ⅰ [<color=blue>") + c.count + "</color>]</color>");
    }
}

TEST(MapPointLabel, NoPointHasNoLabel) { EXPECT_EQ(MapManager::GetOneTanSuoObj_SaveShowName(nullptr), ""); }

}  // namespace
