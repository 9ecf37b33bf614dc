// The second attribute paid through the hand-in dialog: nothing happens until the materials are
// there, then activating lights one and re-rolling offers three candidates.
#include "screens/test_profile_support.h"

namespace profiletest {
namespace {

// Follows the whole path from the editor's button through the hand-in dialog to the effect, where
// the handlers called after payment are not called by the test.
class SecondAttributeHandIn : public ProfileScene {
protected:
    Ref<BuJian> FootWithPassives() {
        const Ref<BuJian> foot = AddPart("脚", "疾风之脚", true);
        for (int i = 0; i < 4; ++i) foot->BSkill_BeiDongList->push_back(Passive("被动" + std::to_string(i)));
        return foot;
    }
    bool Press(int button) {
        const bool ok = Click(std::string(kEditorBody) + "comButton" + std::to_string(button));
        Frame();
        return ok;
    }
    // Button 2 hands the materials in. True means that the click landed, not that the materials
    // were enough.
    bool Submit() {
        const bool ok = Click(std::string(kHandIn) + "/Canvas/Image_content/comButton2");
        Frame();
        return ok;
    }
    std::string HandInTitle() { return TextAt(std::string(kHandIn) + "/Canvas/Image_content/showTitle"); }
};

// The first try has an empty bag: a message appears, and neither the part nor the notification
// count changes. The second try has the materials, and the effect follows in the same press.
TEST_F(SecondAttributeHandIn, ActivationWaitsForTheMaterialsThenLightsOne) {
    const Ref<BuJian> foot = FootWithPassives();
    OpenEditor("脚");
    ASSERT_TRUE(Press(6));
    ASSERT_TRUE(Shown(kHandIn));
    EXPECT_EQ(HandInTitle(), "激活第二属性");
    ASSERT_TRUE(Submit());
    EXPECT_EQ(Toast(), "<color=red>需要的材料不够！</color>");
    EXPECT_FALSE(foot->BSkill_BeiDong2);
    EXPECT_EQ(notified_, 0);

    // The refused hand-in leaves the dialog open, so it is hidden before the button is pressed
    // again.
    e_.FindPath(kHandIn)->SetActive(false);
    // Naming std::pair on the first entry fixes the type of the whole list, so the others can be
    // plain braces.
    for (const auto& [kind, count] : {std::pair{"融合晶石", 5}, {"连接水晶", 6}, {"雷戈虫卵", 2}, {"佐拉虫卵", 2}, {"亚什虫卵", 2}})
        AddGoods(kind, count);
    ASSERT_TRUE(Press(6));
    ASSERT_TRUE(Submit());
    EXPECT_FALSE(Shown(kHandIn));
    ASSERT_TRUE(foot->BSkill_BeiDong2);
    EXPECT_TRUE(foot->BIsDiErBeiDong);
    EXPECT_EQ(CountOf("融合晶石"), 0);
    // Six were in the bag and one is left, so five are taken and the surplus stays.
    EXPECT_EQ(StoredCountOf("连接水晶"), 1);
    EXPECT_EQ(Caption(6), "切换属性");
    EXPECT_EQ(notified_, 1);
}

// The materials are gone before the candidates appear, so the price is for the roll and not for
// the choice. The part is reported as changed once, after choosing.
TEST_F(SecondAttributeHandIn, ReRollIsPaidWithTheTypesMaterialsBeforeTheChoice) {
    const Ref<BuJian> foot = FootWithPassives();
    foot->BSkill_BeiDong2 = Passive("旧属性");
    foot->BIsDiErBeiDong = true;
    for (const auto& [kind, count] :
         {std::pair{"琥珀雕像", 1}, {"佐拉虫卵", 2}, {"恶魔之血", 3}, {"高级杂物", 3}, {"高级矿石", 3}, {"能力水晶", 1}})
        AddGoods(kind, count);
    OpenEditor("脚");
    ASSERT_TRUE(Press(7));
    EXPECT_EQ(HandInTitle(), "重置属性");
    ASSERT_TRUE(Submit());
    EXPECT_EQ(CountOf("琥珀雕像"), 0);
    EXPECT_EQ(CountOf("能力水晶"), 0);
    ASSERT_TRUE(Shown(kSelect));
    eng::Node& rows = *e_.FindPath(kSelectRows);
    ASSERT_EQ(rows.children().size(), 3u);
    ASSERT_TRUE(ClickNode(rows.children()[0]->Find("Image_doSelect")));
    Frame();
    EXPECT_NE(foot->BSkill_BeiDong2->SkillName.str(), "旧属性");
    EXPECT_EQ(StoredPart(foot->Id)->BSkill_BeiDong2->SkillName, foot->BSkill_BeiDong2->SkillName);
    EXPECT_EQ(notified_, 1);
}

}  // namespace
}  // namespace profiletest
