/*
 * Pins the follower equipment table: seven armours followed by seven weapons, each with a name
 * ending that fits its category, and the value ranges of sample rows.
 */
#include "test_catalogue_util.h"

namespace {

using cataloguetest::Catalogue;
using cataloguetest::FindFirst;

TEST_F(Catalogue, FollowerEquipmentSevenArmoursThenSevenWeapons) {
    const auto& list = *BaseManager::list_SuiCongGoodsBase;
    ASSERT_EQ(list.size(), 14u);
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The category follows from the position alone, so a new armour has to go before index 7
        // and this limit has to move with it.
        const bool armour = i < 7;
        EXPECT_EQ(list[i]->GSort, armour ? "护具" : "武器") << i;
        const std::string suffix = armour ? "之铠" : "之刃";
        const std::string& name = list[i]->GName;
        EXPECT_EQ(name.substr(name.size() - suffix.size()), suffix) << name;
        EXPECT_LT(list[i]->GValue_min, list[i]->GValue_max) << name;
    }
}

TEST_F(Catalogue, FollowerEquipmentRangesWithTheTwoLifeExceptions) {
    struct Case {
        const char* name;
        int min, max;
    };
    // The life pair departs in both directions: 500 to 1000 against 50 to 100 among the armours,
    // but 30 to 60 against 80 to 150 among the blades.
    for (const Case& c : {Case{"力量之铠", 50, 100}, Case{"生命之铠", 500, 1000}, Case{"奥术之铠", 50, 100},
                          Case{"力量之刃", 80, 150}, Case{"生命之刃", 30, 60}, Case{"奥术之刃", 80, 150}}) {
        auto row = FindFirst(BaseManager::list_SuiCongGoodsBase, &Goods::Goods_SuiCong_Base::GName, c.name);
        ASSERT_TRUE(row) << c.name;
        EXPECT_EQ(row->GValue_min, c.min) << c.name;
        EXPECT_EQ(row->GValue_max, c.max) << c.name;
    }
    EXPECT_EQ(FindFirst(BaseManager::list_SuiCongGoodsBase, &Goods::Goods_SuiCong_Base::GName, "生命之甲"), nullptr);
}

}  // namespace
