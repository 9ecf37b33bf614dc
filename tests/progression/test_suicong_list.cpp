// The gear list: lookups, deleting, the bag view and the texts of a piece.
#include "progression/GoodsManager.h"
#include "progression_test_support.h"

namespace {

using progtest::ProgressionTest;
using SuiCong = Goods::Goods_SuiCong;

// Builds hand-made gear pieces and checks how GoodsManager finds, filters, deletes and describes
// them. A worn piece carries its follower's id in GPosition and an unworn one an empty string, and
// the lookups depend on that difference. The five pieces a to e go straight into the live list, so
// no gear file exists until a manager call writes one. The name follows from the sort: 护具 gives
// the armour, anything else the blade.
Ref<SuiCong> Piece(const std::string& id, const std::string& sort, const std::string& wornBy) {
    auto s = New<SuiCong>();
    s->Id = id;
    s->GSort = sort;
    s->GName = sort == "护具" ? "力量之铠" : "力量之刃";
    s->GPinZhi = 2;
    s->GPosition = wornBy;
    return s;
}

class SuiCongList : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        // The wolf wears a and c, the bear wears d, and b and e are loose. Tests refer to pieces
        // by position, so the order has to stay: Gear()[2] is c.
        Gear() = {Piece("a", "护具", "wolf"), Piece("b", "武器", ""), Piece("c", "武器", "wolf"), Piece("d", "护具", "bear"),
                  Piece("e", "护具", "")};
    }
    // Keeps the list order, so comparing ids also checks that filtering and deleting do not
    // reorder the pieces.
    static std::vector<std::string> Ids(const List<Ref<SuiCong>>& list) {
        std::vector<std::string> ids;
        for (const auto& s : *list) ids.push_back(s->Id);
        return ids;
    }
};

TEST_F(SuiCongList, FiltersByWornStateAndSlot) {
    using V = std::vector<std::string>;
    // The first argument is 1 for worn and 0 for loose; an empty sort means both sorts are taken.
    EXPECT_EQ(Ids(GoodsManager::GetGoods_SuiCongListByTiaoJian(1, "")), (V{"a", "c", "d"}));
    EXPECT_EQ(Ids(GoodsManager::GetGoods_SuiCongListByTiaoJian(0, "")), (V{"b", "e"}));
    EXPECT_EQ(Ids(GoodsManager::GetGoods_SuiCongListByTiaoJian(0, "护具")), (V{"e"}));
    // A state other than these two matches no piece, and the result is an empty list rather than
    // null.
    EXPECT_TRUE(GoodsManager::GetGoods_SuiCongListByTiaoJian(2, "")->empty());
    Gear()[1]->GPosition = nullptr;  // an old file may hold null for "not worn"
    EXPECT_EQ(Ids(GoodsManager::GetGoods_SuiCongListByTiaoJian(0, "武器")), (V{"b"}));
}

TEST_F(SuiCongList, WornByAFollower) {
    using V = std::vector<std::string>;
    // The wolf wears armour a and weapon c, so naming the slot picks c.
    EXPECT_EQ(GoodsManager::GetGoods_SuiCongByGuaiWuId("wolf", "武器"), Gear()[2]);
    EXPECT_EQ(GoodsManager::GetGoods_SuiCongByGuaiWuId("bear", "武器"), nullptr);
    EXPECT_EQ(Ids(GoodsManager::GetGoods_SuiCongByGuaiWuId("wolf")), (V{"a", "c"}));
    EXPECT_EQ(GoodsManager::GetGoods_SuiCongById("d"), Gear()[3]);
    // The empty id is what unworn pieces carry; it must not count as a follower.
    EXPECT_TRUE(GoodsManager::GetGoods_SuiCongByGuaiWuId("")->empty());
    EXPECT_EQ(GoodsManager::GetGoods_SuiCongByGuaiWuId("", "武器"), nullptr);
}

TEST_F(SuiCongList, DeletingPieces) {
    // No piece belongs to the fox, so nothing is removed and nothing is saved.
    GoodsManager::DelGoods_SuiCongByGuaiWuId("fox");
    EXPECT_FALSE(Written("currSuiCongGoodsList"));
    // An empty id equals the GPosition of b and e; treating it as a follower would delete all
    // loose gear.
    GoodsManager::DelGoods_SuiCongByGuaiWuId("");
    EXPECT_FALSE(Written("currSuiCongGoodsList"));
    EXPECT_EQ(Gear().size(), 5u);

    GoodsManager::DelGoods_SuiCongByGuaiWuId("wolf");
    EXPECT_TRUE(Written("currSuiCongGoodsList"));
    EXPECT_EQ(Ids(CunDangManager::currSuiCongGoodsList), (std::vector<std::string>{"b", "d", "e"}));

    // Removes the file just written, so that the next check speaks only for DelGoods_SuiCong.
    RemoveSlotFiles();
    GoodsManager::DelGoods_SuiCong("nope");
    // Unlike deleting by follower, deleting by piece id saves even when no piece matches.
    EXPECT_TRUE(Written("currSuiCongGoodsList"));
    GoodsManager::DelGoods_SuiCong("b");
    EXPECT_EQ(Ids(CunDangManager::currSuiCongGoodsList), (std::vector<std::string>{"d", "e"}));
}

TEST_F(SuiCongList, BagViewOfWornAndUnwornPieces) {
    const Ref<Goods> worn = GoodsManager::GetGoodsObjByGoods_SuiCong(Gear()[0]);
    const Ref<Goods> loose = GoodsManager::GetGoodsObjByGoods_SuiCong(Gear()[1]);
    // In the bag view the position is a flag: the wearer's id becomes 1 and an empty one 0.
    EXPECT_EQ(worn->GPosition, 1);
    EXPECT_EQ(loose->GPosition, 0);
    // The view keeps the piece's id, which links the bag entry to the gear list, and carries the
    // grade as text in GDesc.
    EXPECT_EQ(worn->GId, "a");
    EXPECT_EQ(worn->GName_base, "力量之铠");
    EXPECT_EQ(worn->GLevel, 60);
    EXPECT_EQ(worn->GCount, 1);
    EXPECT_EQ(worn->GDesc, "2");
    EXPECT_EQ(worn->GBuJianId, "");
    EXPECT_EQ(GoodsManager::GetGoodsObjByGoods_SuiCong(nullptr), nullptr);
}

TEST_F(SuiCongList, NameAndDetailText) {
    const Ref<SuiCong> s = Piece("x", "武器", "");
    s->GPinZhi = 3;
    // Fire damage is set before health, yet the text lists health first: the lines follow a fixed
    // field order. Fields left at zero do not appear.
    s->GGong_huo = 120;
    s->GXue = 7;
    s->GShanBi = 2;
    s->GBaoJi = -1;  // only positive values are listed
    EXPECT_EQ(GoodsManager::GetGoods_SuiCongShowName(s), "<color=#0000C6>力量之刃</color>");
    EXPECT_EQ(GoodsManager::GetGoods_SuiCongShowMsg(s),
              "<color=#4F4F4F>名称：<color=#0000C6>力量之刃</color>\n类别：<color=#642100>武器</color>"
              "\n血量：<color=blue>7</color>\n火伤：<color=blue>120</color>\n闪避：<color=blue>2</color></color>");
}

}  // namespace
