/*
 * Checks which recipes the crafting screen offers and how it shows them: the list, the level
 * colours, the needs text and the buttons. A test sets up the stomach, player level, energy and
 * bag first and then calls Open, because loading the screen is what reads that state; a later
 * change needs another Open to show. The list depends on stomach and level, the needs text on the
 * selected recipe and the bag, and the craft button on whether those needs are met. Most checks
 * compare the rich text itself, so colours and spacing are part of what is fixed here.
 */
#include <gtest/gtest.h>

#include "support/FreshDir.h"
#include "support/Pictures.h"
#include "support/TextRoom.h"
#include "test_crafting_support.h"

namespace {

using namespace crafttest;

class CraftingRecipes : public CraftingScene {};

// The name's colour shows the selection and the level's colour the distance to the player's level;
// the two are independent.
std::string Row(const std::string& name, bool selected, const std::string& levelColor, int level) {
    return "<color=" + std::string(selected ? "red" : "#5B5B5B") + ">" + name + "</color> <color=" + levelColor + ">L" +
           std::to_string(level) + "</color>";
}

}  // namespace

TEST_F(CraftingRecipes, WithoutAStomachNothingIsOffered) {
    Open();
    EXPECT_EQ(TextAt(std::string(kBody) + "/showTitle"), "制造（<color=red>未装备胃</color>）");
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(TextAt(kNeeds), "<color=#5B5B5B>没选中配方</color>");
    EXPECT_FALSE(Shown(kCraft));
    // Dismantling needs no recipe.
    EXPECT_TRUE(Shown(kFenJie));
}

// A bigger stomach keeps the recipes of the smaller ones and adds to them, and the player must
// also have reached the recipe's level. So "中" offers green at level 60 but not at 20, and even
// "巨" offers nothing at 19, one below the white recipe's 20.
TEST_F(CraftingRecipes, TheStomachSizeAndThePlayerLevelChooseTheRecipes) {
    struct Case {
        const char* size;
        int level;
        std::vector<std::string> names;
    } cases[] = {
        {"中", 20, {"白色装备"}},
        {"中", 60, {"白色装备", "绿色装备"}},
        {"小", 60, {"白色装备"}},
        {"大", 45, {"白色装备", "绿色装备", "蓝色装备"}},
        {"巨", 60, {"白色装备", "绿色装备", "蓝色装备", "紫色装备"}},
        {"巨", 19, {}},
    };
    for (const Case& c : cases) {
        // Leaves only this case's stomach for the screen to find.
        CunDangManager::currBuJianList->clear();
        Bag().clear();
        FuseWei(c.size);
        SetLevel(c.level);
        Open();
        const std::vector<std::string> rows = Rows();
        ASSERT_EQ(rows.size(), c.names.size()) << c.size << " L" << c.level;
        // The angle brackets make the whole coloured name match, not just a part of it.
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_NE(rows[i].find(">" + c.names[i] + "<"), std::string::npos) << rows[i];
    }
    // Reads the screen as the last case left it, with "巨" fitted.
    EXPECT_EQ(TextAt(std::string(kBody) + "/showTitle"),
              "制造（<color=blue>饕餮之胃</color> - <color=#842B00>巨</color>）");
}

// The recipe is level 20, so the steps fall at 3 to 4 and 6 to 7 levels above it: 23 - 20 = 3
// keeps the first colour, 24 - 20 = 4 takes the second, and 27 - 20 = 7 the last.
TEST_F(CraftingRecipes, TheRecipeLevelIsColouredByHowFarThePlayerIsAboveIt) {
    struct Case {
        int level;
        const char* color;
    } cases[] = {{20, "#5B4B00"}, {23, "#5B4B00"}, {24, "#005757"}, {26, "#005757"}, {27, "#5B5B5B"}};
    FuseWei("中");
    for (const Case& c : cases) {
        SetLevel(c.level);
        Open();
        ASSERT_FALSE(Rows().empty());
        EXPECT_EQ(Rows().front(), Row("白色装备", true, c.color, 20)) << c.level;
    }
    // Recipe level comes first, player level second. This is asked directly because the list
    // leaves out recipes above the player's level, so no row could show it.
    EXPECT_EQ(Panel_ZhiZao::GetPeiFangLevelColor(21, 20), "red");
}

// The description is taken from a freshly created item, so the test does not depend on the
// catalogue's wording. A material shows its count only when more than one is needed, which is why
// just the essence has "× 2".
TEST_F(CraftingRecipes, TheNeedsShowEnergyAndEachMaterialAgainstTheBag) {
    FuseWei("中");
    GiveWhiteMaterials();
    Open();
    EXPECT_EQ(TextAt(kNeeds),
              "<color=#5B5B5B>物品：<color=#4F4F4F>白色装备</color> L20"
              "\n描述：<color=#642100>" +
                  std::string(GoodsManager::CreateGoodsByGoodsBaseName("白色装备", 1, 20)->GDesc) +
                  "</color>"
                  "\n能量：<color=blue>10</color> / <color=#006030>100</color>"
                  "\n材料：<color=#737300>初级能量精华</color> × 2 / <color=#006030>2</color>"
                  "\n材料：<color=#737300>初级皮革</color> / <color=#006030>1</color>"
                  "\n材料：<color=#737300>初级矿石</color> / <color=#006030>1</color></color>");
    EXPECT_TRUE(Shown(kCraft));
    EXPECT_TRUE(Get<Panel_ZhiZao>(kScreen).canZhiZao);
}

TEST_F(CraftingRecipes, EnergyAtTheCostIsEnoughAndOneBelowIsNot) {
    FuseWei("中");
    GiveWhiteMaterials();
    for (int energy : {10, 9}) {
        Player().UNengLiang_curr = energy;
        Open();
        const std::string line = "能量：<color=blue>10</color> / <color=" + std::string(energy >= 10 ? "#006030" : "red") +
                                 ">" + std::to_string(energy) + "</color>";
        EXPECT_NE(TextAt(kNeeds).find(line), std::string::npos) << TextAt(kNeeds);
        EXPECT_EQ(Shown(kCraft), energy >= 10);
    }
}

// Two stacks of 1 would make the 2 that are needed, but only the first is looked at, so the line
// reads 1 in red and the craft button stays hidden.
TEST_F(CraftingRecipes, OnlyTheFirstStackOfAMaterialCounts) {
    FuseWei("中");
    Give("初级能量精华", 1);
    Give("初级能量精华", 1);
    Give("初级皮革", 1);
    Give("初级矿石", 1);
    Open();
    EXPECT_NE(TextAt(kNeeds).find("初级能量精华</color> × 2 / <color=red>1</color>"), std::string::npos) << TextAt(kNeeds);
    EXPECT_FALSE(Shown(kCraft));
    // A fused or missing material reads 0.
    Bag().clear();
    FuseWei("中");
    Open();
    EXPECT_NE(TextAt(kNeeds).find("初级皮革</color> / <color=red>0</color>"), std::string::npos);
}

// Choosing a tab selects its first recipe at once, so the name from the old tab never stays
// behind. The dismantle button goes away on "药品" and returns with "装备".
TEST_F(CraftingRecipes, TabsAndRowsChangeTheSelectionAndTheButtons) {
    FuseWei("巨");
    SetLevel(60);
    Panel_ZhiZao& screen = Open();
    ASSERT_TRUE(ClickRow(2));
    EXPECT_EQ(screen.currSelectPeiFangName, "蓝色装备");
    // The player is 60 - 40 = 20 levels above this recipe, so its level has the same colour as
    // that of the white one.
    EXPECT_EQ(Rows()[2], Row("蓝色装备", true, "#5B5B5B", 40));
    EXPECT_EQ(Rows()[0], Row("白色装备", false, "#5B5B5B", 20));
    EXPECT_EQ(Plays(AudioManager::ClipOf(AudioManager::YinXiao::点击)), 1);

    ASSERT_TRUE(Click(std::string(kBody) + "/comButtonGroup/comButton3"));
    EXPECT_EQ(screen.currSelectBtnName, "药品");
    ASSERT_FALSE(Rows().empty());
    EXPECT_EQ(screen.currSelectPeiFangName, "初级防御药剂");
    EXPECT_NE(Rows().front().find("<color=red>初级防御药剂</color>"), std::string::npos);
    EXPECT_FALSE(Shown(kFenJie));

    // Every load starts again on "装备" with its first recipe.
    Open();
    EXPECT_EQ(screen.currSelectBtnName, "装备");
    EXPECT_EQ(screen.currSelectPeiFangName, "白色装备");
    EXPECT_EQ(TextAt(std::string(kBody) + "/comButtonGroup/comButton1/Text"), "<color=red>装备</color>");
    EXPECT_EQ(TextAt(std::string(kBody) + "/comButtonGroup/comButton3/Text"), "<color=#6C6C6C>药品</color>");
    EXPECT_TRUE(Shown(kFenJie));
}

// The odd recipe is level 1, size "小" and free of energy, so stomach, level and energy all allow
// it and only the unknown material can block the craft.
TEST_F(CraftingRecipes, AMaterialMissingFromTheCatalogueIsLoggedAndBlocksTheCraft) {
    auto odd = New<Goods::Goods_ZhiZao>();
    // A product the catalogue does know, so that the material is the one name that fails.
    odd->GName_base = "初级防御药剂";
    odd->GType = "其它";
    odd->GChiCun = "小";
    odd->GLevel = 1;
    odd->GNengLiangNeed = 0;
    odd->GDic_GoodsNeed = NewDict<int>();
    odd->GDic_GoodsNeed->Set("不存在的材料", 1);
    auto& list = *BaseManager::list_GoodsZhiZao;
    // The recipe list is static and shared with the other tests. The destructor puts the saved
    // copy back even when a failed ASSERT leaves the test early. The copy has to be taken before
    // the insert below, or the odd recipe would be restored along with the rest.
    struct Restore {
        std::vector<Ref<Goods::Goods_ZhiZao>>& list;
        std::vector<Ref<Goods::Goods_ZhiZao>> saved;
        ~Restore() { list = saved; }
    } restore{list, list};
    // At the front, so that it is the first recipe of its tab and opening the tab selects it
    // without a click on a row.
    list.insert(list.begin(), odd);
    FuseWei("巨");
    Panel_ZhiZao& screen = Open();
    ASSERT_TRUE(Click(std::string(kBody) + "/comButtonGroup/comButton5"));
    const std::string needs = TextAt(kNeeds);
    EXPECT_TRUE(Logged(eng::LogType::Error, "根据名称【不存在的材料】创建物品失败"));
    // The material gets no line in the needs at all, so the log entry is what names it.
    EXPECT_EQ(needs.find("材料："), std::string::npos) << needs;
    EXPECT_FALSE(screen.canZhiZao);
    EXPECT_FALSE(Shown(kCraft));
}

TEST_F(CraftingRecipes, EveryTabCaptionLeavesRoomInsideItsButton) {
    Open();
    testsupport::Shoot(e_, testutil::FreshDir("crafting-tabs"), "tabs");
    for (int i = 1; i <= 5; ++i) {
        const auto& caption = Get<eng::Text>(std::string(kBody) + "/comButtonGroup/comButton" + std::to_string(i) + "/Text");
        // A caption broken over two lines could still have plenty of room at its sides, so the
        // line count is checked as well.
        EXPECT_EQ(testsupport::PaintedLineCount(caption), 1) << caption.text;
        EXPECT_GE(testsupport::PaintedSideRoom(caption), 16.f) << caption.text;
    }
}
