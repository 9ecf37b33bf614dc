/*
 * Pins the ability table list_BuJianQiHunNengLi: 69 rows with distinct names and non-empty
 * descriptions, a few fixed positions, and sample rows compared character for character.
 */
#include <set>

#include "test_catalogue_util.h"

namespace {

using cataloguetest::Catalogue;
using cataloguetest::FindFirst;
using cataloguetest::Keys;

Ref<QiHun::QiHunNengLi> Ability(const std::string& name) {
    return FindFirst(BaseManager::list_BuJianQiHunNengLi, &QiHun::QiHunNengLi::NName, name);
}

TEST_F(Catalogue, SixtyNineDistinctAbilitiesWithTexts) {
    const auto names = Keys(BaseManager::list_BuJianQiHunNengLi, &QiHun::QiHunNengLi::NName);
    // Fatal, because a shorter list would make the fixed index 51 below run past the end.
    ASSERT_EQ(names.size(), 69u);
    // The set drops repeats, so it reaches 69 only if no name occurs twice.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 69u);
    EXPECT_EQ(names.front(), "力量掌控");
    EXPECT_EQ(names[1], "法术掌控");
    EXPECT_EQ(names[51], "暴风骤雨");
    EXPECT_EQ(names.back(), "融合掌握");
    for (const auto& row : *BaseManager::list_BuJianQiHunNengLi) EXPECT_FALSE(row->NDesc.IsNullOrEmpty()) << row->NName;
}

// Battle and launch code test these names and texts character for character.
TEST_F(Catalogue, AbilitySpotRowsKeepTheirExactWording) {
    const std::vector<std::pair<const char*, const char*>> rows = {
        {"兵来将档", "格挡几率提升20点"},
        {"改良灵匣", "苍澜灵匣的生命恢复量加倍"},
        {"反伤大师", "已方的反伤可作用于非主要直接伤害"},
        {"死缠烂打", "追击机率提升20点，追击上限提高20点"},
        {"同情弱者", "根据随从体型从小到大获得不同闪避加成：15%、10%、5%、0%"},
        {"永不妥协", "免疫流血、控制和自残之外的负面效果"},
        {"融合掌握", "融合兽血量翻倍"},
    };
    for (const auto& [name, desc] : rows) {
        auto row = Ability(name);
        ASSERT_TRUE(row) << name;
        EXPECT_EQ(row->NDesc, desc) << name;
    }
    // Differs from the "兵来将档" found above in its last character only, which is enough for the
    // lookup to miss.
    EXPECT_EQ(Ability("兵来将挡"), nullptr);
}

}  // namespace
