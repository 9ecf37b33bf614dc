/*
 * Checks the part-type table and the material dictionaries that GetQiangHuaGoodsDicList gives for
 * a name. The fixture loads the catalogue before each test; rows are then found by BType, and
 * dictionaries are flattened to name and count pairs so that their order is compared too.
 * kPartTypes serves both as the expected row order and as the list of names for the material
 * loops, so a new part type has to be entered there as well as in the table.
 */
#include "test_catalogue_util.h"

namespace {

using cataloguetest::Catalogue;
using cataloguetest::Entries;
using cataloguetest::FindFirst;
using cataloguetest::Keys;
using Entry = std::pair<std::string, int>;

// Compared element by element with the BType column, so a moved, missing or doubled row fails as
// well as a renamed one.
const std::vector<std::string> kPartTypes = {"角", "爪",   "牙",   "钳子", "尖刺", "尾巴", "皮",   "壳",
                                             "脚", "心脏", "腺体", "肌腱", "胃",   "眼睛", "翅膀", "大脑"};

// Gives null when no row has exactly this BType.
Ref<BuJian::BuJian_base> Part(const std::string& type) {
    return FindFirst(BaseManager::list_BuJianBase, &BuJian::BuJian_base::BType, type);
}

TEST_F(Catalogue, PartTypesComeInCatalogueOrder) {
    EXPECT_EQ(Keys(BaseManager::list_BuJianBase, &BuJian::BuJian_base::BType), kPartTypes);
    EXPECT_EQ(Part("头"), nullptr);
    // A trailing space is enough to miss: keys are compared whole, without trimming.
    EXPECT_EQ(Part("大脑 "), nullptr);
}

TEST_F(Catalogue, PartTypeSpotRows) {
    auto wing = Part("翅膀");
    ASSERT_TRUE(wing);
    EXPECT_EQ(wing->BFuHeBase_xiao, 12);
    EXPECT_EQ(wing->BFuHeBase_zhong, 25);
    EXPECT_EQ(wing->BFuHeBase_da, 36);
    EXPECT_EQ(wing->BFuHeBase_ju, 48);

    auto gland = Part("腺体");
    ASSERT_TRUE(gland);
    EXPECT_EQ(gland->BFuHeBase_ju, 65);
    // Zero is exact in a float, so plain equality is enough here and no tolerance is needed.
    for (float v : {gland->BValBase_xiao, gland->BValBase_zhong, gland->BValBase_da, gland->BValBase_ju})
        EXPECT_EQ(v, 0.0f);

    auto tendon = Part("肌腱");
    ASSERT_TRUE(tendon);
    EXPECT_EQ(tendon->BValBase_ju, 800.0f);
    EXPECT_EQ(tendon->BJieSuoMap, "东瘟疫之地");

    // The eye's text has the one ASCII comma of the catalogue.
    EXPECT_EQ(Part("眼睛")->BDesc, "提升侦查等级,提高暴击机率");
    EXPECT_EQ(Part("大脑")->BJieSuoMap, "自带");
    EXPECT_EQ(Part("心脏")->BDesc, "提升气力的回复量，和使用战斗卷轴的能力");
}

// Apart from the map names, the rows are compared with each other and not with literals: changing
// both alike passes, changing only one fails.
TEST_F(Catalogue, SkinAndShellDifferOnlyInTheirMap) {
    auto skin = Part("皮");
    auto shell = Part("壳");
    ASSERT_TRUE(skin && shell);
    EXPECT_EQ(skin->BJieSuoMap, "赤脊山");
    EXPECT_EQ(shell->BJieSuoMap, "辛特兰");
    EXPECT_EQ(skin->BDesc, shell->BDesc);
    EXPECT_EQ(skin->BFuHeBase_zhong, shell->BFuHeBase_zhong);
    EXPECT_EQ(skin->BValBase_xiao, shell->BValBase_xiao);
    EXPECT_EQ(skin->BValBase_ju, shell->BValBase_ju);
}

TEST_F(Catalogue, EveryPartTypeRowHasAllItsTexts) {
    for (const auto& row : *BaseManager::list_BuJianBase) {
        EXPECT_FALSE(row->BJieSuoMap.IsNullOrEmpty()) << row->BType;
        EXPECT_FALSE(row->BDesc.IsNullOrEmpty()) << row->BType;
        // The comparisons are strict, so neighbouring sizes may not be equal; the wing row with
        // 12, 25, 36 and 48 passes.
        EXPECT_LT(row->BFuHeBase_xiao, row->BFuHeBase_zhong) << row->BType;
        EXPECT_LT(row->BFuHeBase_zhong, row->BFuHeBase_da) << row->BType;
        EXPECT_LT(row->BFuHeBase_da, row->BFuHeBase_ju) << row->BType;
    }
}

TEST_F(Catalogue, MaterialsOfTheShellInOrder) {
    // Vector equality makes the order part of the check, so the same six pairs inserted in another
    // order would fail.
    const std::vector<Entry> expected = {{"翠玉雕像", 1}, {"元素晶核", 3}, {"高级晶魄", 3},
                                         {"高级皮革", 3}, {"首领之魂", 2}, {"能力水晶", 1}};
    EXPECT_EQ(Entries(BaseManager::GetQiangHuaGoodsDicList("壳")), expected);
}

TEST_F(Catalogue, MaterialsForLightingASecondPassive) {
    const std::vector<Entry> expected = {
        {"融合晶石", 5}, {"连接水晶", 5}, {"雷戈虫卵", 2}, {"佐拉虫卵", 2}, {"亚什虫卵", 2}};
    EXPECT_EQ(Entries(BaseManager::GetQiangHuaGoodsDicList("激活部件")), expected);
}

TEST_F(Catalogue, NamesWithoutMaterialsGiveAnEmptyDictionary) {
    // Mixes part types that have no materials with near misses: a trailing space, the first half
    // of the key "激活部件", and a material used as if it were a part type.
    for (const char* name : {"大脑", "腺体", "眼睛", "", "壳 ", "激活", "能力水晶"}) {
        IntDict dic = BaseManager::GetQiangHuaGoodsDicList(name);
        // An unknown name gives an empty dictionary and not null, so a caller can iterate over the
        // result directly.
        ASSERT_TRUE(dic) << name;
        EXPECT_TRUE(dic->empty()) << name;
    }
}

TEST_F(Catalogue, EachCallBuildsItsOwnDictionary) {
    IntDict first = BaseManager::GetQiangHuaGoodsDicList("角");
    IntDict second = BaseManager::GetQiangHuaGoodsDicList("角");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(Entries(first), Entries(second));
    // Alters the first copy only. If the calls shared storage, the fresh dictionary below would
    // carry these changes and differ from the untouched second one.
    first->Set("碧蓝雕像", 99);
    first->Remove("能力水晶");
    EXPECT_EQ(Entries(BaseManager::GetQiangHuaGoodsDicList("角")), Entries(second));
}

TEST_F(Catalogue, EveryPartTypeWithMaterialsAsksSixEndingWithAnAbilityCrystal) {
    int withMaterials = 0;
    for (const std::string& type : kPartTypes) {
        auto entries = Entries(BaseManager::GetQiangHuaGoodsDicList(type));
        // These three types have no materials, which leaves 16 - 3 = 13 for the count after the
        // loop.
        if (type == "大脑" || type == "腺体" || type == "眼睛") {
            EXPECT_TRUE(entries.empty()) << type;
            continue;
        }
        ++withMaterials;
        // Must be fatal: back() on an empty vector is undefined behaviour.
        ASSERT_EQ(entries.size(), 6u) << type;
        EXPECT_EQ(entries.back(), Entry("能力水晶", 1)) << type;
    }
    EXPECT_EQ(withMaterials, 13);
}

TEST_F(Catalogue, EveryMaterialIsAnItemKind) {
    std::vector<std::string> names = kPartTypes;
    // This name is not a part type but has a material list of its own, so it is added by hand to
    // be covered by the loop.
    names.push_back("激活部件");
    for (const std::string& name : names)
        for (const auto& [goods, count] : Entries(BaseManager::GetQiangHuaGoodsDicList(name))) {
            // Ties the two tables together: renaming an item without renaming it in the material
            // lists fails here, with the part type and the item in the message.
            EXPECT_TRUE(cataloguetest::IsItemKind(goods)) << name << ": " << goods;
            EXPECT_GT(count, 0) << name << ": " << goods;
        }
}

}  // namespace
