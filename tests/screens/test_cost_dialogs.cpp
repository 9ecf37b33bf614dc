// The cost confirmation and the hand-in materials dialog: the lines they show, what they take
// and write on confirmation, and what they refuse.
#include "test_goods_select_support.h"

#include "progression/GoodsManager.h"

using namespace selecttest;

namespace {

// Both dialogs are driven the same way here: a helper opens the form, hands it the needs and a
// callback, and runs a frame before the test reads the text or clicks. The callback only bumps
// paid_, so a test tells a payment from a refusal by that count together with the live and stored
// state.
class CostDialogs : public PickerScene {
protected:
    // Builds a description of what is wanted, not an owned item: it is never put in the bag, so it
    // cannot pay for itself. The level is a minimum; a level-20 stack does not meet a need of
    // level 30.
    static Ref<Goods> Need(const std::string& name, int count, int level) {
        auto g = New<Goods>();
        g->GName = name;
        g->GName_base = name;
        g->GSort = "材料";
        g->GCount = count;
        g->GLevel = level;
        return g;
    }
    // Either point cost may be 0, which leaves its line out of the text, and the needs may be
    // empty, which leaves only the point lines.
    void LoadNeeds(std::initializer_list<Ref<Goods>> needs, int nengLiang, int hunLi) {
        Open<Panel_SureGoodsNeedForm>("Panel_SureGoodsNeedForm")
            .LoadGoodsNeedsMessage(NewList<Ref<Goods>>(needs), [this] { ++paid_; }, nengLiang, hunLi);
        Frame();
    }
    // The hand-in dialog takes names and counts only, so unlike the cost confirmation it cannot
    // ask for a level. The names go in one by one because the dialog lists its lines in that
    // order.
    void LoadTiJiao(std::initializer_list<std::pair<std::string, int>> needs) {
        auto dic = NewDict<int>();
        for (const auto& [k, v] : needs) dic->Set(k, v);
        Open<Panel_TiJiaoCaiLiao>("Panel_TiJiaoCaiLiao").LoadTiJiaoCaiLiaoMessage(dic, [this] { ++paid_; }, "重置属性");
        Frame();
    }
    std::string NeedText() { return TextAt(kNeed + "comScrollText/Viewport/Content"); }
    std::string TiJiaoText() { return TextAt(kTiJiao + "comScrollText/Viewport/Content"); }
    // Counts the callbacks of both dialogs and is not reset between loads, so later expectations
    // in one test are running totals.
    int paid_ = 0;
};

// Energy is short (40 of 50) while the other cost is covered (120 of 100). The covered one must
// stay at 120 too, which shows that the check comes before any deduction.
TEST_F(CostDialogs, PointsOnlyShowTwoLinesAndAShortfallTakesNothing) {
    CunDangManager::currUserObj->UNengLiang_curr = 40;
    CunDangManager::currUserObj->UHunLiCount = 120;
    LoadNeeds({}, 50, 100);
    EXPECT_EQ(NeedText(),
              "<color=#336666>需要能量</color> <color=blue>50</color> / <color=red>40</color>\n"
              "<color=#336666>需要魂力</color> <color=blue>100</color> / <color=#006030>120</color>");
    ASSERT_TRUE(Click(kNeed + "comButton1"));
    Frame();
    EXPECT_EQ(TextAt(kToast), Red("需求的物品不满足！"));
    // A refusal leaves the dialog open; only a payment or a cancel hides it.
    EXPECT_TRUE(Shown("Canvas/Panel_SureGoodsNeedForm"));
    EXPECT_EQ(paid_, 0);
    EXPECT_EQ(CunDangManager::currUserObj->UNengLiang_curr, 40);
    EXPECT_EQ(CunDangManager::currUserObj->UHunLiCount, 120);
    EXPECT_EQ(StoredUser(), nullptr);
}

// The need is 5 of at least level 30. Level 20 is too low, and 35 is chosen over 40 although the
// level-40 stack was added first, so bag order does not decide. Taking 5 from that stack of 5
// leaves 0, and the emptied stack leaves the bag.
TEST_F(CostDialogs, ConfirmingPaysFromTheLowestAcceptableStackThenSavesAndCallsBack) {
    auto tooLow = AddItem("材料", "中级晶魄", 20, 9);
    auto high = AddItem("材料", "中级晶魄", 40, 9);
    auto low = AddItem("材料", "中级晶魄", 35, 5);
    CunDangManager::currUserObj->UNengLiang_curr = 100;
    CunDangManager::currUserObj->UHunLiCount = 30;
    LoadNeeds({Need("中级晶魄", 5, 30)}, 20, 10);
    const std::string item = GoodsManager::GetGoodsShowNameByGoodsObj(Need("中级晶魄", 5, 30), true);
    // The owned figure is the 5 of the stack that would pay, not the 14 that the two acceptable
    // stacks hold together.
    EXPECT_EQ(NeedText(), item + " / <color=#006030>5</color>\n"
                                 "<color=#336666>需要能量</color> <color=blue>20</color> / <color=#006030>100</color>\n"
                                 "<color=#336666>需要魂力</color> <color=blue>10</color> / <color=#006030>30</color>");
    ASSERT_TRUE(Click(kNeed + "comButton1"));
    Frame();
    EXPECT_EQ(paid_, 1);
    EXPECT_FALSE(Shown("Canvas/Panel_SureGoodsNeedForm"));
    EXPECT_EQ(CunDangManager::currUserObj->UNengLiang_curr, 80);
    EXPECT_EQ(CunDangManager::currUserObj->UHunLiCount, 20);
    ASSERT_NE(StoredUser(), nullptr);
    EXPECT_EQ(StoredUser()->UNengLiang_curr, 80);
    // The level-35 stack is used up; the others are untouched.
    EXPECT_EQ(CunDangManager::currGoodsList->size(), 2u);
    EXPECT_EQ(tooLow->GCount, 9);
    EXPECT_EQ(high->GCount, 9);
    ASSERT_NE(StoredBag(), nullptr);
    EXPECT_EQ(StoredBag()->size(), 2u);
    EXPECT_EQ(Plays(AudioManager::YinXiao::点击), 1);
    (void)low;
}

// The two ore stacks hold 2 + 3 = 5, which would cover the 4 if they were added up, but one stack
// has to cover a need alone. The crystal is owned, yet at level 20 it is under the 30 asked, so it
// reads the same as an ore that is not in the bag at all.
TEST_F(CostDialogs, ANeedIsMetByOneStackAndAMissingOneShowsNone) {
    AddItem("材料", "初级矿石", 1, 2);
    AddItem("材料", "初级矿石", 1, 3);
    AddItem("材料", "中级晶魄", 20, 9);
    LoadNeeds({Need("初级矿石", 4, 1), Need("中级晶魄", 1, 30), Need("高级矿石", 1, 1)}, 0, 0);
    const auto name = [](const char* n, int c, int l) { return GoodsManager::GetGoodsShowNameByGoodsObj(Need(n, c, l), true); };
    EXPECT_EQ(NeedText(), name("初级矿石", 4, 1) + " / <color=red>2</color>\n" + name("中级晶魄", 1, 30) +
                              " / <color=red>无</color>\n" + name("高级矿石", 1, 1) + " / <color=red>无</color>");
    ASSERT_TRUE(Click(kNeed + "comButton1"));
    Frame();
    EXPECT_EQ(paid_, 0);
    EXPECT_EQ(CunDangManager::currGoodsList->size(), 3u);

    // A need named without its sort is still shown in its catalogue colour.
    auto bare = Need("初级矿石", 1, 1);
    bare->GSort = Str();
    LoadNeeds({bare}, 0, 0);
    // rfind with position 0 can only match at the start, so this is a prefix test: the name and
    // its colour must be the same as for a need that has its sort.
    EXPECT_EQ(NeedText().rfind(name("初级矿石", 1, 1) + " / ", 0), 0u) << NeedText();

    // The hand-in dialog looks at one stack too.
    LoadTiJiao({{"初级矿石", 4}});
    // The 2 is the count of the first stack. This dialog marks a shortfall with #CE0000 where the
    // cost confirmation uses red.
    EXPECT_EQ(TiJiaoText(), "<color=#842B00>初级矿石</color> × <color=blue>4</color> / <color=#CE0000>2</color>");
    ASSERT_TRUE(Click(kTiJiao + "comButton2"));
    Frame();
    EXPECT_EQ(TextAt(kToast), Red("需要的材料不够！"));
    EXPECT_EQ(paid_, 0);
    EXPECT_EQ(StoredBag(), nullptr);
}

// The cost is affordable (2 of 3 ore, 10 of 100 energy), so only the cancel explains why nothing
// is taken.
TEST_F(CostDialogs, CancelTakesNothingAndDoesNotCallBack) {
    auto g = AddItem("材料", "初级矿石", 1, 3);
    LoadNeeds({Need("初级矿石", 2, 1)}, 10, 0);
    ASSERT_TRUE(Click(kNeed + "comButton2"));
    Frame();
    EXPECT_FALSE(Shown("Canvas/Panel_SureGoodsNeedForm"));
    EXPECT_EQ(paid_, 0);
    EXPECT_EQ(g->GCount, 3);
    EXPECT_EQ(CunDangManager::currUserObj->UNengLiang_curr, 100);
    EXPECT_EQ(Plays(AudioManager::YinXiao::翻书), 1);
}

// The first attempt lacks the crystals and must take nothing, though hide and ore are there. Once
// 2 crystals are added, the same needs go through: 5 - 3 leaves 2 ore in the first stack, the
// second keeps its 5, and hide and crystals drop to 0 and leave the bag.
TEST_F(CostDialogs, HandInTakesTheFirstStackOfEachKindAndWritesTheBag) {
    auto ore = AddItem("材料", "初级矿石", 1, 5);
    AddItem("材料", "初级矿石", 1, 5);
    auto skin = AddItem("材料", "初级皮革", 1, 1);
    LoadTiJiao({{"初级皮革", 1}, {"初级矿石", 3}, {"初级晶魄", 2}});
    EXPECT_EQ(TextAt(kTiJiao + "showTitle"), "重置属性");
    EXPECT_EQ(TiJiaoText(), "<color=#842B00>初级皮革</color> × <color=blue>1</color> / <color=#006030>1</color>\n"
                            "<color=#842B00>初级矿石</color> × <color=blue>3</color> / <color=#006030>5</color>\n"
                            "<color=#842B00>初级晶魄</color> × <color=blue>2</color> / <color=#CE0000>0</color>");
    ASSERT_TRUE(Click(kTiJiao + "comButton2"));
    Frame();
    EXPECT_EQ(paid_, 0);

    AddItem("材料", "初级晶魄", 1, 2);
    LoadTiJiao({{"初级皮革", 1}, {"初级矿石", 3}, {"初级晶魄", 2}});
    ASSERT_TRUE(Click(kTiJiao + "comButton2"));
    Frame();
    EXPECT_EQ(paid_, 1);
    EXPECT_FALSE(Shown("Canvas/Panel_TiJiaoCaiLiao"));
    EXPECT_EQ(ore->GCount, 2);
    EXPECT_EQ(CunDangManager::currGoodsList->size(), 2u);  // the hide and the crystals used up
    ASSERT_NE(StoredBag(), nullptr);
    EXPECT_EQ(StoredBag()->size(), 2u);
    EXPECT_EQ(eng::Audio::Recording()->Played().size(), 0u);  // handing in plays no sound
    (void)skin;
}

// The buttons are the other way round from the cost confirmation: here comButton1 closes and
// comButton2 hands in.
TEST_F(CostDialogs, HandInCloseHidesWithoutTakingAndOddNeedsTakeNothing) {
    auto ore = AddItem("材料", "初级矿石", 1, 5);
    LoadTiJiao({{"初级矿石", 1}});
    ASSERT_TRUE(Click(kTiJiao + "comButton1"));
    Frame();
    EXPECT_FALSE(Shown("Canvas/Panel_TiJiaoCaiLiao"));
    EXPECT_EQ(paid_, 0);
    EXPECT_EQ(ore->GCount, 5);

    // An empty kind names no item, and a count below 1 must never hand items back.
    LoadTiJiao({{"", 1}});
    ASSERT_TRUE(Click(kTiJiao + "comButton2"));
    Frame();
    EXPECT_EQ(paid_, 0);
    // A count of -4 passes as met and calls back, but the stack must stay at 5; plainly
    // subtracting it would give 5 - (-4) = 9.
    LoadTiJiao({{"初级矿石", -4}});
    ASSERT_TRUE(Click(kTiJiao + "comButton2"));
    Frame();
    EXPECT_EQ(paid_, 1);
    EXPECT_EQ(ore->GCount, 5);
    LoadNeeds({Need("初级矿石", -4, 1)}, 0, 0);
    ASSERT_TRUE(Click(kNeed + "comButton1"));
    Frame();
    // One callback from the hand-in above and one from this confirmation.
    EXPECT_EQ(paid_, 2);
    EXPECT_EQ(ore->GCount, 5);
}

}  // namespace
