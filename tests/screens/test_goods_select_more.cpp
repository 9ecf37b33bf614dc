// The multi-item picker: what it offers, paging, moving whole and counted stacks, submitting.
#include "test_goods_select_support.h"

using namespace selecttest;

namespace {

class MorePicker : public PickerScene {
protected:
    // Every submission is added to results_, so an empty vector means that the callback has not
    // run. Loading again reuses the same panel, and a reference from an earlier call shows the new
    // state.
    Panel_GoodsSelect_more& Load(std::initializer_list<Str> kinds) {
        auto& p = Open<Panel_GoodsSelect_more>("Panel_GoodsSelect_more");
        p.LoadGoodsSelectMoreMessage(NewList<Str>(kinds), [this](const IntDict& d) {
            results_.push_back(d);
        });
        Frame();
        return p;
    }
    // Position 0 is the bottom of the list. The frame afterwards lets the panel react and add its
    // next page.
    void ScrollToBottom() {
        Get<eng::ScrollRect>(kMore + "Scroll View_from").SetVerticalNormalizedPosition(0.f);
        Frame();
    }
    // A failed ASSERT leaves only this helper, not the test that called it.
    void Counted(Panel_GoodsSelect_more& p) {
        p.class_toggle->SetCurrToggleValue(Panel_GoodsSelect_more::kCounted);
        Frame();
        ASSERT_EQ(p.currSelectWay, Panel_GoodsSelect_more::kCounted);
    }
    std::vector<IntDict> results_;
};

TEST_F(MorePicker, OffersTheAskedKindsThenUnwornGearWhenAsked) {
    AddItem("装备", "白色装备", 10, 1);
    AddItem("装备", "紫色装备", 10, 1);
    AddItem("材料", "初级矿石", 1, 4);
    AddItem("装备", "绿色装备", 10, 1)->GPosition = 1;  // worn on the artifact
    AddGear("武器", "铁剑", "");
    AddGear("护具", "皮甲", "gw1");
    auto& p = Load({Str("白色装备"), Str("绿色装备"), Str("初级矿石")});
    // White gear and ore remain: the green one is asked for but worn, and the purple one is not
    // asked for.
    EXPECT_EQ(p.list_has.size(), 2u);
    EXPECT_EQ(p.currSelectWay, "快速");
    auto& q = Load({Str("紫色装备"), Str("随从装备")});
    ASSERT_EQ(q.list_has.size(), 2u);
    EXPECT_EQ(q.list_has[0]->GName.str(), "紫色装备");
    EXPECT_EQ(q.list_has[1]->GId.str(), "s0");  // the gear piece's own identifier
    EXPECT_EQ(RowCount(kDownRows), 2);
}

TEST_F(MorePicker, FortyOneEntriesComeInThreePagesOnScrollingToTheBottom) {
    // Equal items are added as 41 separate entries, and each gets its own row. At 20 to a page
    // that makes 20 + 20 + 1.
    for (int i = 0; i < 41; ++i) AddItem("材料", "初级矿石", 1, 1);
    auto& p = Load({Str("初级矿石")});
    EXPECT_EQ(p.totPage, 3);
    EXPECT_EQ(RowCount(kDownRows), 20);
    // The third scroll finds no page left and must not add rows again.
    for (int expected : {40, 41, 41}) {
        ScrollToBottom();
        EXPECT_EQ(RowCount(kDownRows), expected);
    }
    // A new load starts again from the first page.
    Load({Str("初级矿石")});
    EXPECT_EQ(RowCount(kDownRows), 20);
    Load({Str("没有的物品")});
    EXPECT_EQ(p.totPage, 0);
    EXPECT_EQ(RowCount(kDownRows), 0);
}

// The ten pieces go 3 up and 7 down, then 10 up, then 6 up and 4 down, then all down again. The
// two lists must add up to ten at every step, with a single row per list for the entry.
TEST_F(MorePicker, CountedMovesSplitAStackAndPutItTogetherAgain) {
    auto stack = AddItem("材料", "初级矿石", 1, 10);
    auto& p = Load({Str("初级矿石")});
    Counted(p);

    Press(Row(kDownRows, 0));
    EXPECT_FLOAT_EQ(Get<eng::Slider>(kCount + "comSlider").maxValue(), 10.f);
    AnswerCount(3);
    ASSERT_EQ(RowCount(kUpRows), 1);
    ASSERT_EQ(RowCount(kDownRows), 1);
    EXPECT_TRUE(Names(RowTexts(kUpRows), "× 3"));
    EXPECT_TRUE(Names(RowTexts(kDownRows), "× 7"));

    Press(Row(kDownRows, 0));
    // The dialog's upper end is what is left in the pressed row, not the size of the original
    // stack.
    EXPECT_FLOAT_EQ(Get<eng::Slider>(kCount + "comSlider").maxValue(), 7.f);
    AnswerCount(7);
    EXPECT_EQ(RowCount(kDownRows), 0);
    EXPECT_TRUE(Names(RowTexts(kUpRows), "× 10"));
    // Moves of 3 and 7 are summed under the entry's identifier.
    EXPECT_EQ(*p.dic_select->find(stack->GId), 10);

    Press(Row(kUpRows, 0));
    AnswerCount(4);
    EXPECT_TRUE(Names(RowTexts(kUpRows), "× 6"));
    EXPECT_TRUE(Names(RowTexts(kDownRows), "× 4"));
    Press(Row(kUpRows, 0));
    AnswerCount(6);
    EXPECT_EQ(RowCount(kUpRows), 0);
    ASSERT_EQ(RowCount(kDownRows), 1);
    EXPECT_TRUE(Names(RowTexts(kDownRows), "× 10"));
    // An entry moved back completely is taken out of the map instead of staying there with 0.
    EXPECT_TRUE(p.dic_select->empty());
    EXPECT_EQ(stack->GCount, 10);  // the rows showed copies
}

TEST_F(MorePicker, QuickMovesAlwaysMoveTheWholeStack) {
    auto stack = AddItem("材料", "初级矿石", 1, 10);
    auto& p = Load({Str("初级矿石")});
    Counted(p);
    Press(Row(kDownRows, 0));
    AnswerCount(3);
    p.class_toggle->SetCurrToggleValue(Panel_GoodsSelect_more::kQuick);
    Frame();
    ASSERT_EQ(p.currSelectWay, "快速");

    // Only 3 of the 10 are up here; the quick move takes them all without asking and joins them to
    // the 7 below.
    Press(Row(kUpRows, 0));
    EXPECT_EQ(RowCount(kUpRows), 0);
    ASSERT_EQ(RowCount(kDownRows), 1);
    EXPECT_TRUE(Names(RowTexts(kDownRows), "× 10"));
    EXPECT_FALSE(p.dic_select->ContainsKey(stack->GId));

    Press(Row(kDownRows, 0));
    EXPECT_EQ(RowCount(kDownRows), 0);
    EXPECT_TRUE(Names(RowTexts(kUpRows), "× 10"));
    // One sound for each of the three row presses, counted or quick.
    EXPECT_EQ(Plays(AudioManager::YinXiao::翻书), 3);
}

TEST_F(MorePicker, SubmitRefusesAnEmptyChoiceAndHandsTheMapOtherwise) {
    auto a = AddItem("材料", "初级矿石", 1, 5);
    auto b = AddItem("材料", "初级皮革", 1, 2);
    auto& p = Load({Str("初级矿石"), Str("初级皮革")});
    ASSERT_TRUE(Click(kMore + "comButton_tijiao"));
    Frame();
    // A refusal neither runs the callback nor closes the picker.
    EXPECT_TRUE(results_.empty());
    EXPECT_EQ(TextAt(kToast), Red("没选中任何物品"));
    EXPECT_TRUE(Shown("Canvas/Panel_GoodsSelect_more"));

    // Row 1 is pressed first, while the picker is still in quick mode, so the whole stack of 2
    // moves. Switching to counted must keep that choice, and then 2 of the 5 in row 0 are added.
    Press(Row(kDownRows, 1));
    Counted(p);
    Press(Row(kDownRows, 0));
    AnswerCount(2);
    Get<eng::Button>(kMore + "comButton_tijiao").onClick.Invoke();
    Frame();
    ASSERT_EQ(results_.size(), 1u);
    ASSERT_EQ(results_[0]->size(), 2u);
    EXPECT_EQ(*results_[0]->find(b->GId), 2);
    EXPECT_EQ(*results_[0]->find(a->GId), 2);
    EXPECT_FALSE(Shown("Canvas/Panel_GoodsSelect_more"));
    // The map only reports what was chosen; the bag entry keeps its count.
    EXPECT_EQ(a->GCount, 5);
}

}  // namespace
