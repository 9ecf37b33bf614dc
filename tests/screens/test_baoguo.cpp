// The bag: what each tab lists, paging as the list is scrolled, the footer, opening the detail
// and the recycle of white parts and pieces.
#include "screens/test_baoguo_support.h"

namespace {

using bagtest::BagScene;
using bagtest::kBag;
using bagtest::kToast;

class BaoGuo : public BagScene {};

// A page holds 32 rows, so 65 entries make 32 + 32 + 1. Scrolling appends the next page to the
// rows already shown, and currIndex_search is the zero-based index of the last page loaded. A
// further scroll on page 2 adds nothing.
TEST_F(BaoGuo, SixtyFiveEntriesComeInThreePagesAsTheListIsScrolled) {
    for (int i = 0; i < 65; ++i) AddItem("材料", "铁矿" + std::to_string(i), 1, 1);
    OpenBag();
    EXPECT_EQ(Bag().totPage, 3);
    EXPECT_EQ(RowCount(), 32);
    ScrollBagToBottom();
    EXPECT_EQ(RowCount(), 64);
    ScrollBagToBottom();
    EXPECT_EQ(RowCount(), 65);
    ScrollBagToBottom();
    EXPECT_EQ(RowCount(), 65);
    EXPECT_EQ(Bag().currIndex_search, 2);
    EXPECT_EQ(RowText(64), "<color=#737300>铁矿64</color>");

    // A tab press starts the list over at its top, and it does not page on by itself.
    ASSERT_TRUE(Click(bagtest::Tab("材料")));
    // Two frames pass so that a scroll event caused by the jump to the top has time to arrive; it
    // must not pull in the second page.
    Frame();
    Frame();
    EXPECT_EQ(Bag().currIndex_search, 0);
    EXPECT_EQ(RowCount(), 32);
    EXPECT_EQ(RowText(0), "<color=#737300>铁矿0</color>");
}

TEST_F(BaoGuo, AnEmptyTabShowsNoRowsAndScrollingAddsNone) {
    AddItem("材料", "铁矿", 1, 3);
    OpenBag();
    ASSERT_TRUE(Click(bagtest::Tab("任务")));
    Frame();
    EXPECT_EQ(Bag().currSelectBtnName, "任务");
    EXPECT_EQ(Bag().totPage, 0);
    EXPECT_EQ(RowCount(), 0);
    // The handler is called directly with the bottom position, because a list without rows cannot
    // be scrolled there. With totPage at 0 the index must not move.
    Bag().OnScrollChanged({0.f, 0.f});
    EXPECT_EQ(RowCount(), 0);
    EXPECT_EQ(Bag().currIndex_search, 0);
}

// Null lists stand for files that failed to load. The bag must treat them as empty, in the rows as
// well as in the footer.
TEST_F(BaoGuo, ABagThatCouldNotBeReadOpensEmpty) {
    CunDangManager::currGoodsList = nullptr;
    CunDangManager::currSuiCongGoodsList = nullptr;
    OpenBag();
    EXPECT_TRUE(Shown("Canvas/Panel_BaoGuo"));
    EXPECT_EQ(RowCount(), 0);
    EXPECT_EQ(TextAt(kBag + "showChengFa"), "总数量 <color=blue>0</color>，气力惩罚：<color=red>0</color>");
}

// Items, parts and pieces come from different lists: the first two follow the order of the bag,
// and unworn pieces come after them. A fused part, a used item and a worn piece are added too and
// must show up in no tab. Equipment rows show a level when there is one, and a count is shown only
// above 1.
TEST_F(BaoGuo, EachTabListsItsEntriesInBagOrderThenTheUnwornPieces) {
    AddItem("材料", "铁矿", 1, 3);
    AddPart(2, 20);
    AddItem("消耗", "药水", 5, 2);
    AddItem("装备", "白色短剑", 10, 1);
    AddItem("消耗", "灵丹", 5, 1, 1);  // fused or used: never in the bag list
    AddPart(1, 5, 1);                  // fused into the artifact
    AddPiece(2);
    AddPiece(1, "follower-1");  // worn
    const std::string piece = "<color=#006000>力量之刃</color>";  // grade 2, no level
    struct Case {
        const char* tab;
        std::vector<std::string> rows;
    } cases[] = {
        {"全部",
         {"<color=#737300>铁矿</color> × 3", "<color=#006030>尖角</color> L20", "<color=#A23400>药水</color> × 2",
          "<color=#4F4F4F>白色短剑</color> L10", piece}},
        {"装备", {"<color=#006030>尖角</color> L20", "<color=#4F4F4F>白色短剑</color> L10", piece}},
        {"消耗", {"<color=#A23400>药水</color> × 2"}},
        {"材料", {"<color=#737300>铁矿</color> × 3"}},
    };
    OpenBag();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        ASSERT_TRUE(Click(bagtest::Tab(c.tab)));
        Frame();
        ASSERT_EQ(RowCount(), static_cast<int>(c.rows.size()));
        for (std::size_t i = 0; i < c.rows.size(); ++i) EXPECT_EQ(RowText(static_cast<int>(i)), c.rows[i]);
    }
}

// The footer counts entries and not units, so 25 stacks of 9 are 25 and not 225. The piece appears
// as a row, making 26, but does not add to the total or the penalty.
TEST_F(BaoGuo, TheFooterCountsStacksAndTheirPenaltyAndEveryLoadStartsOnTheFirstTab) {
    for (int i = 0; i < 25; ++i) AddItem("材料", "铁矿" + std::to_string(i), 1, 9);
    AddPiece(1);  // pieces take no bag room
    OpenBag();
    EXPECT_EQ(TextAt(kBag + "showChengFa"), "总数量 <color=blue>25</color>，气力惩罚：<color=red>1</color>");

    ASSERT_TRUE(Click(bagtest::Tab("材料")));
    Frame();
    EXPECT_EQ(RowCount(), 25);
    // Loading the bag again drops the tab chosen before: the first tab is selected and red, and
    // the others are grey.
    OpenBag();
    EXPECT_EQ(Bag().currSelectBtnName, "全部");
    EXPECT_EQ(RowCount(), 26);
    EXPECT_EQ(TextAt(bagtest::Tab("全部") + "/Text"), "<color=red>全部</color>");
    EXPECT_EQ(TextAt(bagtest::Tab("材料") + "/Text"), "<color=#6C6C6C>材料</color>");
}

TEST_F(BaoGuo, ARowOpensTheDetailAndADevourThereRefreshesTheBagOnItsTab) {
    AddItem("材料", "铁矿", 1, 3);
    const Ref<Goods> potion = AddItem("消耗", "药水", 9, 10);
    AddItem("消耗", "灵丹", 5, 1);
    OpenBag();
    ASSERT_TRUE(Click(bagtest::Tab("消耗")));
    Frame();
    const int pages = Plays(AudioManager::YinXiao::翻书);
    // The tab hides the ore, so row 0 is the potion. A row index therefore refers to the filtered
    // list and not to the bag.
    ASSERT_TRUE(ClickRow(0));
    EXPECT_EQ(Plays(AudioManager::YinXiao::翻书), pages + 1);
    ASSERT_TRUE(Shown("Canvas/Panel_Goods"));
    EXPECT_EQ(Detail().gObj, potion);
    EXPECT_EQ(Detail().bujianObj, nullptr);

    ASSERT_TRUE(Click(bagtest::kDetail + "comButton1"));
    ASSERT_TRUE(Answer(true));
    Frame();
    EXPECT_FALSE(Shown("Canvas/Panel_Goods"));
    EXPECT_FALSE(InBag(potion->GId));
    // Energy starts at 100, and devouring the whole stack of 10 adds 50.
    EXPECT_EQ(Energy(), 150);
    EXPECT_EQ(bagCallbacks_, 1);
    EXPECT_EQ(Bag().currSelectBtnName, "消耗");
    ASSERT_EQ(RowCount(), 1);
    EXPECT_EQ(RowText(0), "<color=#A23400>灵丹</color>");
    EXPECT_EQ(TextAt(kBag + "showChengFa"), "总数量 <color=blue>2</color>，气力惩罚：<color=red>0</color>");
}

// ---- the recycle --------------------------------------------------------------------------

TEST_F(BaoGuo, RecyclingTakesOnlyWhiteLoosePartsAndWhiteUnwornPieces) {
    // Each item that stays fails exactly one condition: the fused part is not loose, the green
    // part and the blue piece are not white, and the white piece is worn. The level plays no role,
    // since the white parts of level 19 and 40 both go.
    const Ref<BuJian> white19 = AddPart(1, 19), white40 = AddPart(1, 40);
    const Ref<BuJian> fused = AddPart(1, 40, 1), green = AddPart(2, 40);
    const auto whitePiece = AddPiece(1), wornPiece = AddPiece(1, "follower-1"), bluePiece = AddPiece(3);
    OpenBag();
    ASSERT_TRUE(Click(kBag + "Image_huishou"));
    EXPECT_EQ(Question(), "确定要<color=red>吞噬全部品阶为白色的部件和随从装备</color>吗？");
    EXPECT_EQ(TextAt(bagtest::kSure + "showTitle"), "部件回收确认");
    // The click is expected to fail, as the question lies on top and keeps the bag from changing
    // underneath it.
    EXPECT_FALSE(Click(bagtest::Tab("装备")));  // covered by the question
    ASSERT_TRUE(Answer(true));
    Frame();

    EXPECT_EQ(TextAt(kToast), "<color=black>共吞噬<color=red>3</color>个部件或随从装备，一共获得<color=blue>20</color>点能量</color>");
    EXPECT_EQ(Energy(), 120);
    EXPECT_FALSE(HasPart(white19->Id));
    EXPECT_FALSE(HasPart(white40->Id));
    EXPECT_TRUE(HasPart(fused->Id));
    EXPECT_TRUE(HasPart(green->Id));
    EXPECT_FALSE(HasPiece(whitePiece->Id));
    EXPECT_TRUE(HasPiece(wornPiece->Id));
    EXPECT_TRUE(HasPiece(bluePiece->Id));
    // Each part has a goods entry besides its own record. Both must go together, which leaves just
    // the entries of the fused and the green part.
    EXPECT_EQ(CunDangManager::currGoodsList->size(), 2u);
    EXPECT_TRUE(Written("currGoodsList"));
    EXPECT_TRUE(Written("currBuJianList"));
    EXPECT_TRUE(Written("currSuiCongGoodsList"));
    EXPECT_TRUE(Written("currUserObj"));
    EXPECT_EQ(bagCallbacks_, 1);
    EXPECT_EQ(Bag().currSelectBtnName, "全部");
    EXPECT_EQ(RowCount(), 2);  // the green part and the blue piece
}

TEST_F(BaoGuo, RecycledEnergyStopsAtTheCapButTheToastNamesItAll) {
    CunDangManager::currUserObj->UNengLiang_curr = 150;  // cap 160 at level 6
    AddPart(1, 19);
    AddPart(1, 40);
    AddPiece(1);
    OpenBag();
    // Calls the recycle directly, without the question. The gain of 20 would bring 150 to 170 and
    // is cut to the cap of 160, while the toast still names 20.
    Bag().HuiShou();
    EXPECT_EQ(Energy(), 160);
    EXPECT_NE(TextAt(kToast).find("一共获得<color=blue>20</color>点能量"), std::string::npos);
}

TEST_F(BaoGuo, RecyclingWithNothingWhiteOrCancellingChangesNothing) {
    const Ref<BuJian> fused = AddPart(1, 40, 1);
    AddPiece(2);
    AddPiece(1, "follower-1");
    OpenBag();
    ASSERT_TRUE(Click(kBag + "Image_huishou"));
    // The question is asked before anything is counted, so the refusal comes only after
    // confirming. With nothing to devour, no file is written and no one is told of a change.
    ASSERT_TRUE(Answer(true));
    EXPECT_EQ(TextAt(kToast), "<color=red>没有可供吞噬的部件或随从装备</color>");
    EXPECT_EQ(Energy(), 100);
    EXPECT_EQ(CunDangManager::currSuiCongGoodsList->size(), 2u);
    EXPECT_EQ(bagCallbacks_, 0);
    EXPECT_FALSE(Written("currGoodsList"));

    // Now there is something to devour, so it is the cancelled question alone that keeps the
    // piece.
    const auto white = AddPiece(1);
    ASSERT_TRUE(Click(kBag + "Image_huishou"));
    ASSERT_TRUE(Answer(false));
    EXPECT_TRUE(HasPiece(white->Id));
    EXPECT_EQ(Energy(), 100);
    EXPECT_EQ(bagCallbacks_, 0);
}

}  // namespace
