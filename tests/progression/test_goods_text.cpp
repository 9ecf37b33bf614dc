// Coloured item names and the detail texts of the item pop-ups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MyTool.h"
#include "progression/GoodsManager.h"
#include "progression/test_derived_support.h"

namespace {

// Item builds a loose item that is in no list, enough for texts drawn from the item alone.
// PartEntry stores a real part with its entry, because the colour and detail block of a part are
// read from its record through GBuJianId.
class GoodsTextTest : public progtest::ProgressionTest {
protected:
    static Ref<Goods> Item(const std::string& sort, const std::string& name, int level, int count,
                           const std::string& desc = "") {
        auto g = New<Goods>();
        g->GId = "g1";
        g->GSort = sort;
        g->GName_base = name;
        g->GName = name;
        g->GLevel = level;
        g->GCount = count;
        g->GDesc = desc;
        return g;
    }
    // The bag entry of a new part of that quality (the part is stored with it).
    static Ref<Goods> PartEntry(int pinZhi, Ref<BuJian>* part = nullptr) {
        const Ref<BuJian> b = progtest::AddPart({"大脑", 20.0f, 0, {}, 0});
        // Quality belongs to the part and not to the entry. It can be set after storing because
        // the entry refers to the part by id.
        b->BPinZhi = pinZhi;
        if (part) *part = b;
        // AddPart appends the entry to the bag list, so the last one belongs to the part just
        // made. It always gets level 10, hence the L10 in the expected texts.
        return CunDangManager::currGoodsList->back();
    }
};

TEST_F(GoodsTextTest, NamesAreColouredByCategory) {
    struct Case {
        Ref<Goods> item;
        bool showCount;
        std::string name;
    };
    auto missingPart = Item("部件", "野猪大脑", 12, 1);
    // The id leads to no record, so the quality is unknown and the colour stays empty. The level
    // comes from the entry and is still shown.
    missingPart->GBuJianId = "no-such-part";
    // The count appears only when asked for and above 1. Equipment is coloured by the colour word
    // in its name, and 金色 gets none. Follower equipment carries its grade as text in GDesc: "3"
    // selects the colour of grade 3, while "x" is no number and gives an empty colour. Only
    // equipment and parts show their level in the name.
    const std::vector<Case> cases = {
        {Item("消耗", "初级生命药水", 15, 1), true, "<color=#A23400>初级生命药水</color>"},
        {Item("消耗", "初级生命药水", 15, 3), true, "<color=#A23400>初级生命药水</color> × 3"},
        {Item("消耗", "初级生命药水", 15, 3), false, "<color=#A23400>初级生命药水</color>"},
        {Item("材料", "初级草药", 5, 1), false, "<color=#737300>初级草药</color>"},
        {Item("任务", "信件", 1, 1), false, "<color=#E800E8>信件</color>"},
        {Item("其它", "融合晶石", 20, 2), true, "<color=#984B4B>融合晶石</color> × 2"},
        {Item("装备", "蓝色装备", 30, 2), true, "<color=blue>蓝色装备</color> L30 × 2"},
        {Item("装备", "紫色装备", 30, 1), true, "<color=#9400D3>紫色装备</color> L30"},
        {Item("装备", "金色装备", 30, 1), true, "<color=>金色装备</color> L30"},
        {Item("随从装备", "力量之铠", 60, 1, "3"), true, "<color=" + MyTool::GetColorByPinZhi(3) + ">力量之铠</color>"},
        {Item("随从装备", "力量之铠", 60, 1, "x"), true, "<color=>力量之铠</color>"},
        {Item("未知", "石头", 1, 1), true, "<color=>石头</color>"},
        {missingPart, true, "<color=>野猪大脑</color> L12"},
    };
    for (const Case& c : cases) EXPECT_EQ(GoodsManager::GetGoodsShowNameByGoodsObj(c.item, c.showCount), c.name);

    // Qualities 1 to 5 have a colour; 6 is out of range and leaves the tag empty, without an
    // error.
    const std::vector<std::pair<int, std::string>> partColours = {
        {1, "#4F4F4F"}, {2, "#006030"}, {3, "blue"}, {4, "#9400D3"}, {5, "#FF4500"}, {6, ""}};
    for (const auto& [pinZhi, colour] : partColours)
        EXPECT_EQ(GoodsManager::GetGoodsShowNameByGoodsObj(PartEntry(pinZhi), true),
                  "<color=" + colour + ">大脑</color> L10");
}

TEST_F(GoodsTextTest, NoItemIsSaidSo) {
    // A null item gives a message in place of the text, so a pop-up can show the result as it is.
    EXPECT_EQ(GoodsManager::GetGoodsShowNameByGoodsObj(nullptr, true), "物品对象为NULL");
    EXPECT_EQ(GoodsManager::GetGoodsShowMsgByGoodsObj(nullptr, nullptr), "物品对象为NULL");
}

TEST_F(GoodsTextTest, DetailOfAnOrdinaryItemAddsItsLevelAndAlwaysTheCount) {
    // The name of a consumable has no level, so the detail adds a blue L15. The count is shown
    // even at 1, unlike in the plain name. One outer colour tag wraps the whole text and closes at
    // its very end.
    EXPECT_EQ(GoodsManager::GetGoodsShowMsgByGoodsObj(Item("消耗", "初级生命药水", 15, 1, "恢复一定量的生命值"), nullptr),
              "<color=#5B5B5B>类别：<color=#642100>消耗</color>"
              "\n名称：<color=#A23400>初级生命药水</color><color=blue>L15</color> × <color=blue>1</color>"
              "\n描述：<color=#642100>恢复一定量的生命值</color></color>");
    // Equipment already shows its level; no description line for an empty one.
    EXPECT_EQ(GoodsManager::GetGoodsShowMsgByGoodsObj(Item("装备", "蓝色装备", 30, 2), nullptr),
              "<color=#5B5B5B>类别：<color=#642100>装备</color>"
              "\n名称：<color=blue>蓝色装备</color> L30 × <color=blue>2</color></color>");
}

TEST_F(GoodsTextTest, DetailOfAPartShowsItsBlock) {
    Ref<BuJian> part;
    const Ref<Goods> entry = PartEntry(3, &part);
    // A marker that must not turn up: for a part the description comes from BDesc, never from the
    // entry.
    entry->GDesc = "不该显示";
    part->BDesc = "思考的器官";
    part->BFuHe = 8;
    part->BPaiYiValue = 2;
    part->BQiangHuaValue = 40;
    part->BSkill_BeiDongList->push_back(progtest::Passive("暴击提高&", 5));
    // Passive builds names such as "暴击提高&(5.000000)". The affix line prints SkillName and not the
    // template name, so a readable one is set here.
    part->BSkill_BeiDongList->at(0)->SkillName = "暴击提高5%";
    // The upper limit of the 强化 line follows from the size: 150 for 中, and 250 for 巨 further down.
    // The 排异 line is there because the rejection is 2, above 0.
    const std::string block = "\n尺寸：<color=blue>中</color>  负荷：<color=red>8</color>"
                              "\n排异：<color=red>2</color>  消除排异值才能起作用"
                              "\n强化：<color=blue>40</color> / <color=blue>150</color>"
                              "\n词缀：<color=#005757>暴击提高5%</color>";
    EXPECT_EQ(GoodsManager::GetGoodsShowMsgByGoodsObj(entry, nullptr),
              "<color=#5B5B5B>类别：<color=#642100>部件</color>"
              "\n名称：<color=blue>大脑</color> L10 × <color=blue>1</color>"
              "\n描述：<color=#642100>思考的器官</color>" +
                  block + "</color>");

    // A part handed in is described instead of the stored one; without rejection no line.
    auto other = New<BuJian>(*part);
    other->BChiCun = "巨";
    other->BPaiYiValue = 0;
    other->BDesc = "";
    other->BSkill_BeiDongList = nullptr;
    EXPECT_EQ(GoodsManager::GetGoodsShowMsgByGoodsObj(entry, other),
              "<color=#5B5B5B>类别：<color=#642100>部件</color>"
              "\n名称：<color=blue>大脑</color> L10 × <color=blue>1</color>"
              "\n尺寸：<color=blue>巨</color>  负荷：<color=red>8</color>"
              "\n强化：<color=blue>40</color> / <color=blue>250</color></color>");

    // A broken pair: neither description nor block.
    entry->GBuJianId = "gone";
    // The entry's own GDesc is still set but does not step in for the lost part. Level and count
    // remain, since both come from the entry.
    EXPECT_EQ(GoodsManager::GetGoodsShowMsgByGoodsObj(entry, nullptr),
              "<color=#5B5B5B>类别：<color=#642100>部件</color>"
              "\n名称：<color=>大脑</color> L10 × <color=blue>1</color></color>");
}

TEST_F(GoodsTextTest, DetailOfFollowerEquipment) {
    const Ref<Goods::Goods_SuiCong> piece = GoodsManager::CreateSuiCongGoodsByGName("力量之铠", 3);
    // The piece is used by the calls below, so the test ends here if the catalogue does not know
    // the name.
    ASSERT_TRUE(piece);
    // The view is an ordinary item whose GDesc holds the grade digit. That digit picks the name's
    // colour and must not be printed as a description.
    const Ref<Goods> view = GoodsManager::GetGoodsObjByGoods_SuiCong(piece);
    // Not yet in the gear list (as the spoils hand it out): the plain text, the grade digit is
    // no description.
    EXPECT_EQ(GoodsManager::GetGoodsShowMsgByGoodsObj(view, nullptr),
              "<color=#5B5B5B>类别：<color=#642100>随从装备</color>"
              "\n名称：<color=" + MyTool::GetColorByPinZhi(3) +
                  ">力量之铠</color><color=blue>L60</color> × <color=blue>1</color></color>");
    GoodsManager::AddGoods_SuiCong(piece);
    // The same view, not rebuilt, now gives the full gear text: the gear list is consulted on each
    // call, and the piece is found there once added.
    EXPECT_EQ(GoodsManager::GetGoodsShowMsgByGoodsObj(view, nullptr), GoodsManager::GetGoods_SuiCongShowMsg(piece));
}

}  // namespace
