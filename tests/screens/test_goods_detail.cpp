// The item detail: its title and text, devouring each kind of entry, and the refusal of a
// read-only opening.
#include "screens/test_baoguo_support.h"

namespace {

using bagtest::BagScene;
using bagtest::kDetail;
using bagtest::kToast;

class GoodsDetail : public BagScene {
protected:
    // Opens the detail as the bag does (with a refresh) or as a picker does (without one).
    void OpenDetail(const Ref<Goods>& g, bool fromBag) {
        // Devouring hides the panel, so it is switched on again for every opening.
        e_.FindPath("Canvas/Panel_Goods")->SetActive(true);
        // The callback is the whole difference between the two ways: with one the entry may be
        // devoured, without one the detail is read-only.
        if (fromBag) Detail().LoadGoodsMessage(g, nullptr, [this] { ++detailCallbacks_; });
        else Detail().LoadGoodsMessage(g, nullptr, nullptr);
        Frame();
    }
    // Presses the devour button and says yes to the question; false when either step finds nothing
    // to press.
    bool Devour() {
        if (!Click(kDetail + "comButton1")) return false;
        return Answer(true);
    }
    // A part lives in two lists, as a record in the part list and as a bag entry pointing to it by
    // GBuJianId. Null means that no entry points to it.
    static Ref<Goods> EntryOf(const Ref<BuJian>& b) {
        for (const auto& g : *CunDangManager::currGoodsList)
            if (g->GBuJianId == b->Id) return g;
        return nullptr;
    }
    int detailCallbacks_ = 0;
};

// The level is divided by ten in whole numbers, then five is added: 10 × (0 + 5) = 50 at level 9,
// 3 × (2 + 5) = 21 at level 25, and 1 × (6 + 5) = 11 at level 60.
TEST_F(GoodsDetail, DevouringGivesCountTimesATenthOfTheLevelPlusFiveAndTakesTheEntryOut) {
    struct Case {
        const char* what;
        int count, level, energy;
    } cases[] = {
        {"a stack of 10 at level 9", 10, 9, 150},
        {"a stack of 3 at level 25", 3, 25, 121},
        {"one at level 60", 1, 60, 111},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting each case from 100 keeps the gains from adding up and running into the energy
        // cap.
        CunDangManager::currUserObj->UNengLiang_curr = 100;
        const Ref<Goods> g = AddItem("材料", "铁矿", c.level, c.count);
        OpenDetail(g, true);
        EXPECT_EQ(TextAt(kDetail + "showTitle"), "物品信息");
        ASSERT_TRUE(Devour());
        EXPECT_EQ(Energy(), c.energy);
        EXPECT_FALSE(InBag(g->GId));
        EXPECT_EQ(TextAt(kToast), "<color=black>获得<color=blue>" + std::to_string(c.energy - 100) +
                                      "</color>点能量</color>");
        EXPECT_FALSE(Shown("Canvas/Panel_Goods"));
    }
    // One refresh for each of the three devoured entries.
    EXPECT_EQ(detailCallbacks_, 3);
    EXPECT_TRUE(Written("currGoodsList"));
    EXPECT_TRUE(Written("currUserObj"));
}

TEST_F(GoodsDetail, ADevouredPartLeavesNeitherItsEntryNorItsRecord) {
    const Ref<BuJian> part = AddPart(3, 25);
    const Ref<BuJian> other = AddPart(1, 1);
    OpenDetail(EntryOf(part), true);
    EXPECT_EQ(TextAt(kDetail + "showTitle"), "部件信息");
    EXPECT_EQ(TextAt(kDetail + "comScrollText/Viewport/Content"),
              GoodsManager::GetGoodsShowMsgByGoodsObj(EntryOf(part), nullptr));
    ASSERT_TRUE(Devour());
    // A single part at level 25 gives 2 + 5 = 7.
    EXPECT_EQ(Energy(), 107);
    EXPECT_EQ(EntryOf(part), nullptr);
    EXPECT_FALSE(HasPart(part->Id));
    EXPECT_TRUE(HasPart(other->Id));
    EXPECT_TRUE(Written("currBuJianList"));
    EXPECT_TRUE(Written("currGoodsList"));
}

TEST_F(GoodsDetail, ADevouredPieceViewGivesElevenAndTheGearFileLosesIt) {
    const auto piece = AddPiece(2);
    const auto kept = AddPiece(1);
    // Follower gear is not in the bag list; the detail gets a Goods view made from the piece, and
    // devouring the view has to remove the piece behind it from the gear list.
    OpenDetail(GoodsManager::GetGoodsObjByGoods_SuiCong(piece), true);
    ASSERT_TRUE(Devour());
    EXPECT_EQ(Energy(), 111);
    EXPECT_FALSE(HasPiece(piece->Id));
    EXPECT_TRUE(HasPiece(kept->Id));
    EXPECT_TRUE(Written("currSuiCongGoodsList"));
}

TEST_F(GoodsDetail, OnlyAnOpeningWithACallbackMayDevour) {
    const Ref<Goods> g = AddItem("消耗", "药水", 9, 2);
    OpenDetail(g, false);
    const int clicks = Plays(AudioManager::YinXiao::点击);
    ASSERT_TRUE(Click(kDetail + "comButton1"));
    // The click sounds even though the request is refused.
    EXPECT_EQ(Plays(AudioManager::YinXiao::点击), clicks + 1);
    EXPECT_EQ(TextAt(kToast), "<color=red>一心不可二用，你正在忙别的！</color>");
    EXPECT_FALSE(Shown("Canvas/Panel_sureForm"));
    EXPECT_TRUE(InBag(g->GId));

    OpenDetail(g, true);
    ASSERT_TRUE(Click(kDetail + "comButton1"));
    EXPECT_EQ(Question(), "采用吞噬的手段获得能量是一种<color=red>最为浪费</color>的方案，确定要这么做吗？");
    EXPECT_EQ(TextAt(bagtest::kSure + "showTitle"), "操作确认");
    ASSERT_TRUE(Answer(false));
    EXPECT_TRUE(InBag(g->GId));
    EXPECT_EQ(Energy(), 100);

    OpenDetail(g, false);  // the last opening decides, not an earlier one
    ASSERT_TRUE(Click(kDetail + "comButton1"));
    EXPECT_FALSE(Shown("Canvas/Panel_sureForm"));
    EXPECT_TRUE(InBag(g->GId));
    EXPECT_EQ(detailCallbacks_, 0);
}

TEST_F(GoodsDetail, DamagedCountsAndLevelsNeitherDrainNorOverflowTheEnergy) {
    struct Case {
        // A negative count gives 0 instead of a loss. A negative level counts as 0, so 2 at level
        // -50 give 2 × 5 = 10. The last two would pass the int range, as 300000000 × 10 =
        // 3000000000 does, and stop at 2147483647.
        int count, level, energy;
    } cases[] = {{-4, 30, 0}, {2, -50, 10}, {2147483647, 99, 2147483647}, {300000000, 50, 2147483647}};
    for (const auto& c : cases) {
        auto g = New<Goods>();
        g->GCount = c.count;
        g->GLevel = c.level;
        EXPECT_EQ(Panel_Goods::TunShiNengLiang(*g), c.energy) << c.count << " at level " << c.level;
    }
    const Ref<Goods> huge = AddItem("材料", "铁矿", 99, 2147483647);
    OpenDetail(huge, true);
    ASSERT_TRUE(Devour());
    EXPECT_EQ(Energy(), 160);  // the cap at level 6
    // The toast names the full gain although the stored energy stops at its cap.
    EXPECT_EQ(TextAt(kToast), "<color=black>获得<color=blue>2147483647</color>点能量</color>");
}

TEST_F(GoodsDetail, ANullEntryIsShownAsSuchAndDevouringItChangesNothing) {
    OpenDetail(nullptr, true);
    EXPECT_EQ(TextAt(kDetail + "showTitle"), "物品信息");
    EXPECT_EQ(TextAt(kDetail + "comScrollText/Viewport/Content"), "物品对象为NULL");
    // Called directly, past the button and the question, so the method itself has to cope with a
    // null entry.
    Detail().TunShiGoods();
    EXPECT_EQ(Energy(), 100);
    EXPECT_EQ(detailCallbacks_, 0);
}

}  // namespace
