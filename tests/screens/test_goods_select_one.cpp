// The single-item picker: what each kind offers, the level bounds, and choosing.
#include <set>

#include "test_goods_select_support.h"

using namespace selecttest;

namespace {

const char* const kScrolls[] = {"战斗卷轴-雷霆", "战斗卷轴-火海", "战斗卷轴-毒雾", "战斗卷轴-强攻",
                                "战斗卷轴-防护", "战斗卷轴-神眷", "战斗卷轴-惩戒", "战斗卷轴-惊恐"};

class OnePicker : public PickerScene {
protected:
    // getCount is the number the opener needs from one entry. The bounds default to 0, which sets
    // no limit. Each chosen entry is added to chosen_, so the vector also shows how often the
    // callback ran.
    Panel_GoodsSelect_one& Load(const std::string& kind, const std::string& key, int getCount, int minLevel = 0,
                                int maxLevel = 0) {
        auto& p = Open<Panel_GoodsSelect_one>("Panel_GoodsSelect_one");
        p.LoadGoodsSelectMessage(kind, key, getCount, [this](const Ref<Goods>& g) { chosen_.push_back(g); }, minLevel,
                                 maxLevel);
        Frame();
        return p;
    }
    // Collects the known scroll names found in the rows, whatever their order. Rows naming
    // anything else are dropped here, so the caller also has to compare the row count.
    std::set<std::string> Offered() {
        std::set<std::string> out;
        for (const auto& t : RowTexts(kOneRows))
            for (const auto* n : kScrolls)
                if (t.find(n) != std::string::npos) out.insert(n);
        return out;
    }
    std::vector<Ref<Goods>> chosen_;
};

// Each larger heart keeps the scrolls of the smaller ones and adds two: 2, 4, 6 and then all 8.
TEST_F(OnePicker, TheFusedHeartDecidesWhichBattleScrollsAreOffered) {
    for (const auto* n : kScrolls) AddItem("消耗", n, 1, 1);
    AddItem("消耗", "初级生命药水", 1, 1);  // not a scroll
    struct Case {
        const char* heart;  // "" fuses none
        std::set<std::string> offered;
    } cases[] = {
        {"", {}},
        {"小", {"战斗卷轴-惩戒", "战斗卷轴-惊恐"}},
        {"中", {"战斗卷轴-防护", "战斗卷轴-神眷", "战斗卷轴-惩戒", "战斗卷轴-惊恐"}},
        {"大", {"战斗卷轴-雷霆", "战斗卷轴-强攻", "战斗卷轴-防护", "战斗卷轴-神眷", "战斗卷轴-惩戒", "战斗卷轴-惊恐"}},
        {"巨", std::set<std::string>(std::begin(kScrolls), std::end(kScrolls))},
        {"极", {}},  // a size the table does not know takes none
    };
    for (const Case& c : cases) {
        // A fused part is a record plus a bag entry at position 1, and both must go between cases.
        // Fuse numbers parts by the list's size, so the next part is "b0" again, and an old entry
        // left behind would point to it.
        CunDangManager::currBuJianList->clear();
        std::erase_if(*CunDangManager::currGoodsList, [](const Ref<Goods>& g) { return g->GPosition == 1; });
        if (*c.heart) Fuse("心脏", c.heart);
        Load("使用战斗卷轴", "", 1);
        EXPECT_EQ(Offered(), c.offered) << c.heart;
        // Catches a row that Offered would pass over, such as the potion.
        EXPECT_EQ(RowCount(kOneRows), static_cast<int>(c.offered.size())) << c.heart;
    }
    EXPECT_EQ(TextAt(kOne + "showTitle"), "选择战斗卷轴");
}

// Unlike the scrolls, the potions do not build up: the first three sizes each take one grade only,
// and just the largest takes them all, including the high grade.
TEST_F(OnePicker, TheFusedStomachDecidesWhichPotionsAreOffered) {
    for (const char* n : {"初级生命药水", "次级攻击药剂", "中级生命药水", "高级生命药水"}) AddItem("消耗", n, 1, 1);
    AddItem("材料", "中级药水瓶", 1, 1);  // the name fits, the sort does not
    struct Case {
        const char* stomach;
        std::vector<std::string> offered;
    } cases[] = {
        {"", {}},
        {"小", {"初级生命药水"}},
        {"中", {"次级攻击药剂"}},
        {"大", {"中级生命药水"}},
        {"巨", {"初级生命药水", "次级攻击药剂", "中级生命药水", "高级生命药水"}},
    };
    for (const Case& c : cases) {
        CunDangManager::currBuJianList->clear();
        std::erase_if(*CunDangManager::currGoodsList, [](const Ref<Goods>& g) { return g->GPosition == 1; });
        if (*c.stomach) Fuse("胃", c.stomach);
        Load("吃药", "", 1);
        const auto texts = RowTexts(kOneRows);
        // Equal sizes are required before the loop below indexes both lists together. The loop
        // also checks the order, which is that of the bag.
        ASSERT_EQ(texts.size(), c.offered.size()) << c.stomach;
        for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_TRUE(Names({texts[i]}, c.offered[i])) << c.stomach;
    }
    EXPECT_EQ(TextAt(kOne + "showTitle"), "选择药品");
}

TEST_F(OnePicker, LevelBoundsAreInclusiveAndBelowOneMeanNoBound) {
    for (int level : {10, 15, 20, 25, 30}) AddItem("装备", "蓝色装备", level, 1);
    AddItem("装备", "白色装备", 20, 1);
    AddItem("材料", "蓝色晶魄", 20, 1);
    struct Case {
        const char* key;
        int lo, hi, rows;
    } cases[] = {{"", 0, 0, 6}, {"蓝色", 0, 0, 5}, {"蓝色", 15, 25, 3}, {"蓝色", 25, 0, 2}, {"", -3, 10, 1}};
    for (const Case& c : cases) {
        Load("装备", c.key, 1, c.lo, c.hi);
        EXPECT_EQ(RowCount(kOneRows), c.rows) << c.key << " " << c.lo << ".." << c.hi;
    }
    EXPECT_EQ(TextAt(kOne + "showTitle"), "选择装备");
}

TEST_F(OnePicker, FollowerGearKindsOfferUnwornPiecesOfTheirSort) {
    AddGear("武器", "铁剑", "");
    AddGear("武器", "铜剑", "gw1");  // worn
    AddGear("护具", "皮甲", "");
    // The key matches only the worn sword's name; if it were applied, the list would be empty
    // instead of offering the iron one.
    Load("随从武器", "铜", 1);  // the key does not apply to gear
    ASSERT_EQ(RowCount(kOneRows), 1);
    EXPECT_TRUE(Names(RowTexts(kOneRows), "铁剑"));
    EXPECT_EQ(TextAt(kOne + "showTitle"), "选择随从武器");
    Press(Row(kOneRows, 0), "Image_doSelect");
    ASSERT_EQ(chosen_.size(), 1u);
    // What comes back is a Goods made for the piece: it carries the piece's identifier, but the
    // general gear sort instead of the weapon sort.
    EXPECT_EQ(chosen_[0]->GId.str(), "s0");
    EXPECT_EQ(chosen_[0]->GSort.str(), "随从装备");
    Load("随从护具", "", 1);
    EXPECT_EQ(TextAt(kOne + "showTitle"), "选择随从护具");
    EXPECT_TRUE(Names(RowTexts(kOneRows), "皮甲"));
}

TEST_F(OnePicker, ChoosingTooFewIsRefusedAndEnoughHandsBackTheBagEntry) {
    auto few = AddItem("部件", "尖角", 10, 1);
    auto many = AddItem("部件", "利爪", 10, 3);
    Load("部件", "", 2);
    // Row 0 holds one piece where two are needed, so the picker stays open; row 1 holds three.
    Press(Row(kOneRows, 0), "Image_doSelect");
    EXPECT_TRUE(chosen_.empty());
    EXPECT_TRUE(Shown("Canvas/Panel_GoodsSelect_one"));
    EXPECT_EQ(TextAt(kToast), Red("数量不够！"));

    Press(Row(kOneRows, 1), "Image_doSelect");
    ASSERT_EQ(chosen_.size(), 1u);
    EXPECT_EQ(chosen_[0], many);  // the entry itself, for the opener to consume
    EXPECT_EQ(many->GCount, 3);   // the picker takes nothing
    EXPECT_FALSE(Shown("Canvas/Panel_GoodsSelect_one"));
    // One click for the refusal and one for the choice.
    EXPECT_EQ(Plays(AudioManager::YinXiao::点击), 2);
    (void)few;
}

TEST_F(OnePicker, PressingARowShowsTheEntryReadOnlyAboveThePicker) {
    auto g = AddItem("部件", "尖角", 10, 1);
    Load("部件", "", 1);
    Press(Row(kOneRows, 0));
    auto& detail = Get<Panel_Goods>("Canvas/Panel_Goods");
    EXPECT_TRUE(Shown("Canvas/Panel_Goods"));
    EXPECT_EQ(detail.gObj, g);
    // Without a callback the detail refuses to devour, so looking at an entry from the picker
    // cannot use it up.
    EXPECT_FALSE(detail.callback);
    EXPECT_TRUE(Shown("Canvas/Panel_GoodsSelect_one"));
    EXPECT_EQ(Plays(AudioManager::YinXiao::翻书), 1);
    EXPECT_TRUE(chosen_.empty());
}

TEST_F(OnePicker, ReloadingReturnsTheOldRowsAndAnUnknownKindOffersNothing) {
    AddItem("部件", "尖角", 10, 1);
    Load("部件", "", 1);
    Load("部件", "", 1);
    // One item must still give one row after two loads; rows left from the first would make it
    // two.
    EXPECT_EQ(RowCount(kOneRows), 1);
    Load("乱写", "", 1);
    EXPECT_EQ(RowCount(kOneRows), 0);
    EXPECT_EQ(TextAt(kOne + "showTitle"), "");
}

}  // namespace
