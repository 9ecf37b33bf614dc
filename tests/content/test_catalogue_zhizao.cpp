/*
 * Pins the recipe table list_GoodsZhiZao: the order of its groups, totals by size and energy,
 * sample ingredient lists, and the link from products and ingredients to the item table. Recipes
 * are found by product through RecipeFor, while Offered filters them by group, level and size.
 * SizeStep gives the four size words an order, on which both Offered and the check for valid sizes
 * depend.
 */
#include <algorithm>
#include <map>
#include <set>

#include "test_catalogue_util.h"

namespace {

using cataloguetest::Catalogue;
using cataloguetest::Entries;
using cataloguetest::FindFirst;
using cataloguetest::IsItemKind;
using Entry = std::pair<std::string, int>;

const std::vector<Ref<Goods::Goods_ZhiZao>>& Recipes() { return *BaseManager::list_GoodsZhiZao; }

// Gives the first recipe for the product, or null if it has none; a test below makes sure that no
// product has two.
Ref<Goods::Goods_ZhiZao> RecipeFor(const std::string& product) {
    return FindFirst(BaseManager::list_GoodsZhiZao, &Goods::Goods_ZhiZao::GName_base, product);
}

// Maps the size words to 0 to 3 so that they can be compared with <=. An unknown word gives -1,
// which sorts below every real size.
int SizeStep(const std::string& size) {
    if (size == "小") return 0;
    if (size == "中") return 1;
    if (size == "大") return 2;
    if (size == "巨") return 3;
    return -1;
}

// What the crafting screen lists for a group, a player level and a fused stomach size.
std::vector<std::string> Offered(const std::string& group, int level, const std::string& stomach) {
    // An unknown stomach size gives -1 and so offers no recipe of a real size. A recipe with an
    // unknown size would fit any stomach, which is why another test rules out -1 for the whole
    // table.
    std::vector<std::string> out;
    for (const auto& r : Recipes())
        if (r->GType == group && r->GLevel <= level && SizeStep(r->GChiCun) <= SizeStep(stomach))
            out.push_back(r->GName_base);
    return out;
}

TEST_F(Catalogue, RecipeGroupsRunInBlocksInTheirOrder) {
    std::vector<std::pair<std::string, int>> blocks;
    for (const auto& r : Recipes()) {
        // A new block starts whenever the group differs from that of the row before, so a group
        // split into two runs yields two entries and fails.
        if (blocks.empty() || blocks.back().first != r->GType.str()) blocks.emplace_back(r->GType, 0);
        ++blocks.back().second;
    }
    // The blocks add up to 4 + 8 + 38 + 17 + 4 = 71, the size of the recipe table.
    const std::vector<std::pair<std::string, int>> expected = {
        {"装备", 4}, {"战斗卷轴", 8}, {"药品", 38}, {"传送卷轴", 17}, {"其它", 4}};
    EXPECT_EQ(blocks, expected);
}

TEST_F(Catalogue, RecipeSizeAndEnergyTotals) {
    std::map<std::string, int> bySize;
    std::map<int, int> byEnergy;
    for (const auto& r : Recipes()) {
        ++bySize[r->GChiCun];
        ++byEnergy[r->GNengLiangNeed];
        // The group decides the energy: 30 for the four recipes of "其它" and 10 for the other 67,
        // which the totals below confirm.
        EXPECT_EQ(r->GNengLiangNeed, r->GType == "其它" ? 30 : 10) << r->GName_base;
        // Fatal, since the dictionary is dereferenced for its size right after.
        ASSERT_TRUE(r->GDic_GoodsNeed) << r->GName_base;
        EXPECT_GE(r->GDic_GoodsNeed->size(), 3u) << r->GName_base;
        EXPECT_LE(r->GDic_GoodsNeed->size(), 6u) << r->GName_base;
    }
    // The sizes have to cover the same 71 recipes: 14 + 14 + 20 + 23.
    EXPECT_EQ(bySize, (std::map<std::string, int>{{"小", 14}, {"中", 14}, {"大", 20}, {"巨", 23}}));
    EXPECT_EQ(byEnergy, (std::map<int, int>{{10, 67}, {30, 4}}));
}

TEST_F(Catalogue, RecipeIngredientsInDisplayOrder) {
    struct Case {
        const char* product;
        const char* size;
        int level;
        std::vector<Entry> needs;
    };
    const std::vector<Case> cases = {
        {"高级蛮力药剂", "大", 40, {{"高级草药", 1}, {"高级食材", 3}, {"高级杂物", 1}}},
        {"次级防御药剂", "中", 20, {{"次级草药", 2}, {"次级矿石", 1}, {"次级杂物", 2}}},
        {"高级暗抗药剂", "巨", 50, {{"高级草药", 1}, {"高级矿石", 2}, {"高级杂物", 2}, {"恶魔之血", 1}}},
        {"传送卷轴-夜色镇", "中", 30, {{"次级生命精华", 3}, {"次级皮革", 1}, {"次级晶魄", 2}, {"次级能量精华", 2}}},
        {"传送卷轴-哀嚎洞穴", "小", 10, {{"初级生命精华", 1}, {"初级晶魄", 2}, {"初级能量精华", 2}, {"初级皮革", 1}}},
        {"传送卷轴-厄运之槌北", "巨", 50, {{"高级生命精华", 2}, {"高级晶魄", 2}, {"高级能量精华", 2}, {"高级皮革", 1}}},
        {"战斗卷轴-惊恐", "小", 50, {{"高级能量精华", 2}, {"高级皮革", 1}, {"高级矿石", 2}, {"高级晶魄", 2}, {"未知晶体", 1}}},
        {"本源水晶", "巨", 60, {{"复原水晶", 1}, {"能力水晶", 5}, {"高级晶魄", 3}, {"高级生命精华", 4}, {"高级能量精华", 3}}},
    };
    for (const Case& c : cases) {
        auto r = RecipeFor(c.product);
        ASSERT_TRUE(r) << c.product;
        EXPECT_EQ(r->GChiCun, c.size) << c.product;
        EXPECT_EQ(r->GLevel, c.level) << c.product;
        // Compared as an ordered list, so swapping two ingredients fails even if their counts stay
        // the same.
        EXPECT_EQ(Entries(r->GDic_GoodsNeed), c.needs) << c.product;
    }
    // Rows given as "the same as" another share the values but not the dictionary.
    auto a = RecipeFor("传送卷轴-寒风营地");
    auto b = RecipeFor("传送卷轴-瑟银岗哨");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(Entries(a->GDic_GoodsNeed), Entries(b->GDic_GoodsNeed));
    // With separate dictionaries, changing the needs of one recipe cannot alter the other.
    EXPECT_NE(a->GDic_GoodsNeed.get(), b->GDic_GoodsNeed.get());
}

TEST_F(Catalogue, RecipesOfferedByLevelAndStomachSize) {
    // Level 19 with the largest stomach shows that the level alone can shut a recipe out; the next
    // line has the level but only the smallest stomach.
    EXPECT_TRUE(Offered("装备", 19, "巨").empty());
    EXPECT_EQ(Offered("装备", 20, "小"), (std::vector<std::string>{"白色装备"}));
    const auto big = Offered("药品", 60, "大");
    // This recipe has size "大", equal to the stomach's, and level 40, so it sits on the size limit
    // and is still offered.
    EXPECT_NE(std::find(big.begin(), big.end(), "高级蛮力药剂"), big.end());
    EXPECT_EQ(std::find(big.begin(), big.end(), "高级防御药剂"), big.end());
    // A "中" heart may use the scrolls of size "小" and "中" only.
    EXPECT_EQ(Offered("战斗卷轴", 60, "中"), (std::vector<std::string>{"战斗卷轴-防护", "战斗卷轴-神眷",
                                                                       "战斗卷轴-惩戒", "战斗卷轴-惊恐"}));
}

TEST_F(Catalogue, EveryRecipeResolvesAndNoProductHasTwo) {
    std::set<std::string> products;
    for (const auto& r : Recipes()) {
        EXPECT_TRUE(IsItemKind(r->GName_base)) << r->GName_base;
        // insert reports false for a name that is already in the set, so a second recipe for the
        // same product is caught and named.
        EXPECT_TRUE(products.insert(r->GName_base).second) << r->GName_base;
        EXPECT_NE(SizeStep(r->GChiCun), -1) << r->GName_base;
        for (const auto& [goods, count] : Entries(r->GDic_GoodsNeed)) {
            EXPECT_TRUE(IsItemKind(goods)) << r->GName_base << ": " << goods;
            EXPECT_GT(count, 0) << r->GName_base << ": " << goods;
            // No recipe may ask for its own product.
            EXPECT_NE(goods, r->GName_base.str());
        }
    }
    // Having no recipe does not keep an item out of others: "能力水晶" is listed here, yet "本源水晶"
    // needs five of it.
    for (const char* uncraftable : {"传送卷轴-安其拉", "传送卷轴-安其拉神殿后", "融合晶石", "能力水晶", "王者水晶",
                                    "欺诈水晶", "首领之魂", "核心碎片-心脏", "初级草药"})
        EXPECT_EQ(RecipeFor(uncraftable), nullptr) << uncraftable;
}

}  // namespace
