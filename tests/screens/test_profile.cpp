// The profile: tabs, load bar, part rows, the ability-crystal button, and the notifications
// that flow from the editor through the profile to the hub.
#include "screens/test_profile_support.h"

#include "engine/ui/Slider.h"
#include "progression/UserManager.h"

namespace profiletest {
namespace {

std::string RowsPath() { return std::string(kProfileBody) + "Scroll View/Viewport/Content"; }

class ProfileScreen : public ProfileScene {
protected:
    // Looked up on every call, so a test that changes parts reads the rows as they are now.
    eng::Node& Rows() { return *e_.FindPath(RowsPath()); }
    // The checked at() makes a missing row throw instead of reading past the end.
    std::string RowText(int i, const char* label) {
        return Rows().children().at(static_cast<std::size_t>(i))->Find(label)->GetComponent<eng::Text>()->text;
    }
};

// Rows come from the unlocked types, not from the parts owned: the foot has a row although its
// part lies in the bag, and that row reads as not fused. A rejection value is added in red after
// the type.
TEST_F(ProfileScreen, ShowsOneRowPerUnlockedTypeWithItsFusedPart) {
    // Writes the flag of every type, true or false, so the row count does not depend on what a new
    // game unlocks.
    for (const auto& j : *Player().UJieSuoBuJianList) j->IsJieSuo = j->BType == "大脑" || j->BType == "脚" || j->BType == "角";
    const Ref<BuJian> brain = AddPart("大脑", "智慧之脑", true);
    const Ref<BuJian> horn = AddPart("角", "犀牛角", true);
    horn->BPaiYiValue = 30;
    AddPart("脚", "疾风之脚", false);  // in the bag only: the slot stays empty
    OpenProfile();

    ASSERT_EQ(Rows().children().size(), 3u);
    EXPECT_EQ(RowText(0, "Text_up"), "<color=#28004D>大脑</color>");
    EXPECT_EQ(RowText(0, "Text_down"), BuJianManager::GetBuJianShowNameByBuJianObj(brain));
    EXPECT_EQ(RowText(1, "Text_up"), "<color=#28004D>脚</color>");
    EXPECT_EQ(RowText(1, "Text_down"), "<color=#5B5B5B>未融合</color>");
    EXPECT_EQ(RowText(2, "Text_up"), "<color=#28004D>角</color> <color=red>30</color>");
}

TEST_F(ProfileScreen, LoadBarShowsCurrentAgainstCapAndTabsSwitchTheText) {
    AddPart("大脑", "智慧之脑", true, 20, "中", 25);  // cap 20 × 2 + 60 = 100
    OpenProfile();
    EXPECT_EQ(TextAt(std::string(kProfileBody) + "comSlider_fuhe/comText"), "25 / 100");
    // The slider holds the load itself, 25, and not its share of the cap.
    EXPECT_FLOAT_EQ(Get<eng::Slider>(std::string(kProfileBody) + "comSlider_fuhe").value(), 25.f);
    const std::string text = std::string(kProfileBody) + "comScrollText/Viewport/Content";
    EXPECT_EQ(TextAt(text), UserManager::GetUserMessageByType("综合"));

    ASSERT_TRUE(Click(std::string(kProfileBody) + "comButtonGroup/comButton2"));
    Frame();
    EXPECT_EQ(Profile().currBtnName, "战斗");
    EXPECT_EQ(TextAt(text), UserManager::GetUserMessageByType("战斗"));
}

// Seven crystals take two presses: the first spends five and leaves two, the second spends those
// two and the button goes.
TEST_F(ProfileScreen, CrystalButtonSpendsAtMostFivePerPress) {
    OpenProfile();
    const std::string button = std::string(kProfileBody) + "comButton_TiShengNengLi";
    EXPECT_FALSE(Shown(button));

    AddGoods("能力水晶", 7);
    // The profile is opened again because the button was hidden when there were no crystals.
    OpenProfile();
    ASSERT_TRUE(Click(button));
    Frame();
    EXPECT_EQ(CountOf("能力水晶"), 2);
    EXPECT_EQ(StoredCountOf("能力水晶"), 2);
    EXPECT_TRUE(Shown("Canvas/Panel_showMessage"));
    EXPECT_EQ(TextAt("Canvas/Panel_showMessage/Canvas/Image_content/showTitle"), "提升结果");
    const std::string shown = TextAt("Canvas/Panel_showMessage/Canvas/Image_content/comScrollText/Viewport/Content");
    // rfind with position 0 tests for a prefix. Just the heading is fixed here; the improvements
    // listed after it are left open.
    EXPECT_EQ(shown.rfind("消耗了 <color=red>5</color> 颗能力水晶，提升如下：", 0), 0u) << shown;
    EXPECT_EQ(hubRefreshes_, 1);

    e_.FindPath("Canvas/Panel_showMessage")->SetActive(false);
    ASSERT_TRUE(Click(button));
    Frame();
    EXPECT_EQ(CountOf("能力水晶"), 0);
    EXPECT_NE(TextAt("Canvas/Panel_showMessage/Canvas/Image_content/comScrollText/Viewport/Content")
                  .find("消耗了 <color=red>2</color>"),
              std::string::npos);
    EXPECT_FALSE(Shown(button));
    EXPECT_EQ(hubRefreshes_, 2);
}

// A change made in the editor has to reach the hub through the profile, once per change. Two
// changes in one visit show that the link outlives the first, and the row texts show that the
// profile redraws as well.
TEST_F(ProfileScreen, EditorChangesKeepNotifyingTheHubForTheWholeVisit) {
    const Ref<BuJian> brain = AddPart("大脑", "智慧之脑", true);
    OpenProfile();
    // The brain's row comes first, and clicking a row opens the editor for that row's type.
    ASSERT_TRUE(ClickNode(Rows().children().front().get()));
    Frame();
    ASSERT_TRUE(Shown(kEditor));
    EXPECT_EQ(Editor().bType, "大脑");

    ASSERT_TRUE(Click(std::string(kEditorBody) + "comButton1"));  // take the brain out
    Frame();
    EXPECT_EQ(EntryOf(brain)->GPosition, 0);
    EXPECT_EQ(hubRefreshes_, 1);
    EXPECT_EQ(RowText(0, "Text_down"), "<color=#5B5B5B>未融合</color>");

    // Fusing it back from the picker's choice is a second change of the same visit.
    Editor().OnBuJianPicked(EntryOf(brain));
    // The pick was handed over directly, so this frame lets the screen catch up before the row is
    // read.
    Frame();
    EXPECT_EQ(EntryOf(brain)->GPosition, 1);
    EXPECT_EQ(hubRefreshes_, 2);
    EXPECT_EQ(RowText(0, "Text_down"), BuJianManager::GetBuJianShowNameByBuJianObj(brain));
}

}  // namespace
}  // namespace profiletest
