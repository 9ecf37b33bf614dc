/*
 * Checks what dismantling equipment pays out, from the bare rules up to the button on the crafting
 * screen. The item's level picks the kind of essence, and name, level and count give a value;
 * rolls against that value then decide how many essences are won. The scene tests queue those
 * rolls with Script, hand FenJieGoods a dictionary of bag ids and counts, and read the result from
 * the bag, the toast and the callback count. Rolls have to be queued before the dismantling
 * starts, and in the order the entries use them. The last test reaches the same code through the
 * multi-item picker.
 */
#include <gtest/gtest.h>

#include "screens/Panel_GoodsSelect_more.h"
#include "test_crafting_support.h"

namespace {

using namespace crafttest;

class CraftingFenJie : public CraftingScene {
protected:
    // Keys are the ids of bag stacks, so each item must already have been given to the player. The
    // order of the picks matters, since the entries are rolled and reported in it.
    IntDict Chosen(std::initializer_list<std::pair<Ref<Goods>, int>> picks) {
        auto d = NewDict<int>();
        for (const auto& [g, n] : picks) d->Set(g->GId, n);
        return d;
    }
};

}  // namespace

// Tiers change after levels 15, 30 and 45, and the level bonus starts again in each: a third of
// the levels into the tier, rounded down, plus a base for the colour, times the count. Level 30
// white is 15 levels into its tier, so (15 / 3 + 20) x 3 = 75, while level 16 is only 1 in and
// gets 1 / 3 = 0, so 20.
TEST(CraftingFenJieRules, LevelTierAndValue) {
    struct Case {
        const char* name;
        int level, n;
        const char* jingHua;
        int value;
    } cases[] = {
        {"紫色装备", 50, 1, "高级能量精华", 5 / 3 + 220},
        {"白色装备", 15, 1, "初级能量精华", 25},
        {"白色装备", 30, 3, "次级能量精华", 75},
        {"白色装备", 16, 1, "次级能量精华", 20},
        {"绿色装备", 45, 2, "中级能量精华", (15 / 3 + 70) * 2},
        {"蓝色装备", 31, 1, "中级能量精华", 120},
        {"蓝色装备", 60, 1, "高级能量精华", 5 + 120},
        {"白色装备", 1, 0, "初级能量精华", 0},
    };
    for (const Case& c : cases) {
        Goods g;
        g.GName = c.name;
        g.GLevel = c.level;
        EXPECT_EQ(Panel_ZhiZao::GetFenJieJingHua(c.level).first, c.jingHua) << c.level;
        EXPECT_EQ(Panel_ZhiZao::GetFenJieValue(g, c.n), c.value) << c.name << " L" << c.level;
    }
}

// A roll equal to the value still wins: 71 wins against 71 and 72 loses. Each win lowers the value
// by 50, so the 75 of three level-30 whites wins on 75, then on 25, and is spent. The equipment is
// gone and the callback runs even when nothing was won.
TEST_F(CraftingFenJie, EachRollBelowTheValueWinsOneEssenceWorthFifty) {
    struct Case {
        const char* name;
        int level, count;
        std::vector<double> rolls;
        int won;
        const char* jingHua;
    } cases[] = {
        // 221, 171 and 121 beat every roll; then 71 and 21 decide.
        {"紫色装备", 50, 1, {100, 100, 100, 71, 21}, 5, "高级能量精华"},
        {"紫色装备", 50, 1, {100, 100, 100, 72}, 3, "高级能量精华"},
        {"紫色装备", 50, 1, {100, 100, 100, 71, 22}, 4, "高级能量精华"},
        {"白色装备", 15, 1, {25}, 1, "初级能量精华"},
        {"白色装备", 30, 3, {75, 25}, 2, "次级能量精华"},
        {"白色装备", 30, 3, {76}, 0, "次级能量精华"},
    };
    FuseWei("中");
    Open();
    for (const Case& c : cases) {
        // Essences won in an earlier case would otherwise add to this one's count.
        Bag().clear();
        const Ref<Goods> g = Give(c.name, c.count, c.level);
        for (double r : c.rolls) Script({r});
        const int before = callbacks_;
        Get<Panel_ZhiZao>(kScreen).FenJieGoods(Chosen({{g, c.count}}));
        EXPECT_EQ(CountOf(c.name), 0) << "the equipment goes in every case";
        EXPECT_EQ(CountOf(c.jingHua), c.won) << c.name << " L" << c.level;
        EXPECT_EQ(callbacks_, before + 1);
        if (c.won == 0) {
            EXPECT_EQ(TextAt(kToast), "<color=blue><color=red>很遗憾没有获得任何物品！</color></color>");
        } else {
            const std::string count = c.won > 1 ? " × " + std::to_string(c.won) : "";
            EXPECT_EQ(TextAt(kToast),
                      "<color=blue>获得物品：《<color=#737300>" + std::string(c.jingHua) + "</color>" + count + "》</color>");
        }
    }
}

// A lost roll ends only its own entry: after 90 beats the purple's 71, the next roll, 40, is
// already the whites'.
TEST_F(CraftingFenJie, SeveralEntriesListTheirEssencesInTheOrderWon) {
    FuseWei("中");
    Open();
    const Ref<Goods> purple = Give("紫色装备", 1, 50);
    const Ref<Goods> white = Give("白色装备", 4, 10);
    const Ref<Goods> stock = Give("高级能量精华", 3);
    // Purple: three wins, then 71 loses to 90. Two whites: (10 / 3 + 20) x 2 = 46 beats 40, then -4 loses.
    Script({1, 1, 1, 90, 40});
    Get<Panel_ZhiZao>(kScreen).FenJieGoods(Chosen({{purple, 1}, {white, 2}}));
    EXPECT_EQ(TextAt(kToast),
              "<color=blue>获得物品：《<color=#737300>高级能量精华</color> × 3》《<color=#737300>初级能量精华</color>》</color>");
    // The essences stack onto the bag's own stack; the rest of the white stack stays.
    EXPECT_EQ(stock->GCount, 6);
    EXPECT_EQ(CountOf("初级能量精华"), 1);
    EXPECT_EQ(white->GCount, 2);
    EXPECT_EQ(CountOf("紫色装备"), 0);
    EXPECT_NE(SlotFile("currGoodsList").find("初级能量精华"), std::string::npos);
}

// The count is cut to the stack before the value is worked out: 1 piece is worth 15 / 3 + 20 = 25,
// where 40 would be worth 1000. The id that is not in the bag is skipped. The spare rolls of 1
// would win an essence if either were paid for.
TEST_F(CraftingFenJie, ACountAboveTheStackPaysOnlyForTheStack) {
    FuseWei("中");
    Open();
    const Ref<Goods> white = Give("白色装备", 1, 15);
    auto d = NewDict<int>();
    d->Set(white->GId, 40);
    d->Set("不在包里", 3);
    // 25 for the one piece: a roll of 26 loses; 40 pieces' worth would have won.
    Script({26, 1, 1, 1});
    Get<Panel_ZhiZao>(kScreen).FenJieGoods(d);
    EXPECT_EQ(CountOf("初级能量精华"), 0);
    EXPECT_EQ(CountOf("白色装备"), 0);
}

namespace {

// The scene with the multi-item picker beside the crafting screen.
class CraftingFenJiePicker : public CraftingScene {
protected:
    // Set in the constructor because gtest runs it before SetUp, where the scene is built.
    CraftingFenJiePicker() { extra_ = [](eng::Node& canvas) { BuildPanel_GoodsSelect_more(canvas); }; }
    static constexpr const char* kPicker = "Canvas/Panel_GoodsSelect_more";
    // The picker names each row's node after the item's id, so a path can be made from the item
    // itself.
    std::string From(const Ref<Goods>& g) {
        return std::string(kPicker) + "/Canvas/Image_content/Scroll View_from/Viewport/Content/" + g->GId.str();
    }
};

}  // namespace

TEST_F(CraftingFenJiePicker, TheDismantleButtonOffersTheEquipmentAndBreaksWhatIsChosen) {
    FuseWei("中");
    const Ref<Goods> purple = Give("紫色装备", 1, 50);
    const Ref<Goods> white = Give("白色装备", 2, 15);
    // Not equipment, so it must be missing from the picker's rows.
    const Ref<Goods> herb = Give("初级草药", 3);
    Open();
    ASSERT_TRUE(Click(kFenJie));
    ASSERT_TRUE(Shown(kPicker));
    Frame();
    EXPECT_TRUE(Shown(From(purple)));
    EXPECT_TRUE(Shown(From(white)));
    EXPECT_FALSE(Shown(From(herb)));

    // "快速" moves the whole stack of two: (15 / 3 + 20) x 2 = 50 wins once on a roll of 1.
    ASSERT_TRUE(Click(From(white)));
    // The win leaves 50 - 50 = 0, so the second 1 wins nothing.
    Script({1, 1});
    ASSERT_TRUE(Click(std::string(kPicker) + "/Canvas/Image_content/comButton_tijiao"));
    EXPECT_FALSE(Shown(kPicker));
    EXPECT_EQ(CountOf("白色装备"), 0);
    EXPECT_EQ(CountOf("紫色装备"), 1);
    EXPECT_EQ(CountOf("初级能量精华"), 1);
    EXPECT_EQ(callbacks_, 1);
    EXPECT_EQ(TextAt(kToast), "<color=blue>获得物品：《<color=#737300>初级能量精华</color>》</color>");
    // The needs were rebuilt from the new bag.
    EXPECT_NE(TextAt(kNeeds).find("初级能量精华</color> × 2 / <color=red>1</color>"), std::string::npos) << TextAt(kNeeds);
}
