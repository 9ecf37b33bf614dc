#include <gtest/gtest.h>

#include "test_crafting_support.h"

namespace {

using namespace crafttest;

// A level-20 player with a "中" stomach and the materials of "白色装备".
class CraftingCraft : public CraftingScene {
protected:
    void SetUp() override {
        CraftingScene::SetUp();
        FuseWei("中");
        GiveWhiteMaterials();
        bagBefore_ = Bag().size();
    }
    bool Untouched() {
        return Player().UNengLiang_curr == 100 && Bag().size() == bagBefore_ && CountOf("初级能量精华") == 2 &&
               CountOf("白色装备") == 0 && callbacks_ == 0;
    }
    std::size_t bagBefore_ = 0;
};

}  // namespace

TEST_F(CraftingCraft, AFullBarTakesTheCostAndAddsTheProduct) {
    Open();
    ASSERT_TRUE(Click(kCraft));
    EXPECT_TRUE(Shown(kBar));
    EXPECT_EQ(TextAt(std::string(kBar) + "/comText"), "正在转化物品：白色装备");
    // The bar covers the screen: no second craft and no tab change while it runs.
    EXPECT_FALSE(Click(kCraft));
    EXPECT_FALSE(Click(std::string(kBody) + "/comButtonGroup/comButton3"));

    // At most one step of 5 per frame: 19 steps in, nothing has happened yet.
    for (int frames = 0; Bar().currVal < 95 && frames < 1000; ++frames) Frame();
    EXPECT_EQ(Bar().currVal, 95);
    EXPECT_TRUE(Untouched());
    RunSeconds(0.2);

    EXPECT_FALSE(Shown(kBar));
    EXPECT_EQ(Player().UNengLiang_curr, 90);
    EXPECT_EQ(CountOf("初级能量精华"), 0);
    EXPECT_EQ(CountOf("初级皮革"), 0);
    EXPECT_EQ(CountOf("初级矿石"), 0);
    ASSERT_EQ(CountOf("白色装备"), 1);
    EXPECT_EQ(GoodsManager::GetGoodsListByTiaoJian(0, "", "白色装备")->front()->GLevel, 20);
    EXPECT_EQ(TextAt(kToast), "<color=blue>获得了物品《<color=#4F4F4F>白色装备</color> L20》</color>");
    EXPECT_EQ(callbacks_, 1);
    EXPECT_EQ(Plays(AudioManager::ClipOf(AudioManager::YinXiao::打造)), 1);
    // The needs are rebuilt: the materials are gone, so no second craft.
    EXPECT_NE(TextAt(kNeeds).find("初级皮革</color> / <color=red>0</color>"), std::string::npos);
    EXPECT_FALSE(Shown(kCraft));
    // The bag and the player record reached their files.
    const std::string bag = SlotFile("currGoodsList");
    EXPECT_NE(bag.find("白色装备"), std::string::npos);
    EXPECT_EQ(bag.find("初级皮革"), std::string::npos);
}

TEST_F(CraftingCraft, ClosingTheBarOrTheScreenBeforeItIsFullMakesNothing) {
    Open();
    ASSERT_TRUE(Click(kCraft));
    while (Bar().currVal < 95) Frame();
    ASSERT_TRUE(Click(std::string(kBar) + "/Image_close"));
    EXPECT_FALSE(Shown(kBar));
    RunSeconds(3);
    EXPECT_TRUE(Untouched());

    // A craft left when the whole screen closes is dropped as well, also after reopening.
    ASSERT_TRUE(Click(kCraft));
    RunSeconds(1);
    ASSERT_TRUE(Click(std::string(kScreen) + "/Image_close"));
    EXPECT_FALSE(Shown(kScreen));
    RunSeconds(3);
    screen_->OpenAndGetForm("Panel_ZhiZao");
    RunSeconds(3);
    EXPECT_TRUE(Untouched());
    Open();
    EXPECT_FALSE(Shown(kBar));
    RunSeconds(3);
    EXPECT_TRUE(Untouched());
}

TEST_F(CraftingCraft, EnergyGoneByTheEndRefusesAndTakesNothing) {
    Open();
    ASSERT_TRUE(Click(kCraft));
    Player().UNengLiang_curr = 9;
    RunSeconds(3);
    EXPECT_EQ(TextAt(kToast), "<color=red>能量不足</color>");
    EXPECT_EQ(Player().UNengLiang_curr, 9);
    EXPECT_EQ(Bag().size(), bagBefore_);
    EXPECT_EQ(CountOf("白色装备"), 0);
    EXPECT_EQ(callbacks_, 0);
}

TEST_F(CraftingCraft, ARecipeLookedAtBeforeTakesNoneOfItsMaterials) {
    // Both potions of the tab have their materials; only the chosen one's are taken.
    Give("初级草药", 5);
    Give("初级杂物", 2);
    Give("初级晶魄", 1);
    Give("初级生命精华", 1);
    Panel_ZhiZao& screen = Open();
    ASSERT_TRUE(Click(std::string(kBody) + "/comButtonGroup/comButton3"));
    ASSERT_EQ(screen.currSelectPeiFangName, "初级防御药剂");
    int attack = -1;
    for (int i = 0; i < static_cast<int>(Rows().size()); ++i)
        if (Rows()[static_cast<std::size_t>(i)].find("初级攻击药剂") != std::string::npos) attack = i;
    ASSERT_GE(attack, 0);
    ASSERT_TRUE(ClickRow(attack));
    ASSERT_TRUE(Click(kCraft));
    RunSeconds(3);
    EXPECT_EQ(CountOf("初级攻击药剂"), 1);
    EXPECT_EQ(CountOf("初级草药"), 2);
    EXPECT_EQ(CountOf("初级杂物"), 2);
    EXPECT_EQ(CountOf("初级矿石"), 1);
    EXPECT_EQ(CountOf("初级晶魄"), 0);
}

TEST_F(CraftingCraft, ARecipeGoneFromTheCatalogueIsRefused) {
    Panel_ZhiZao& screen = Open();
    screen.currSelectPeiFangName = "没有的配方";
    screen.DoZhiZao();
    EXPECT_EQ(TextAt(kToast), "<color=red>读取配方失败</color>");
    EXPECT_FALSE(Shown(kBar));
    EXPECT_TRUE(Untouched());
}
