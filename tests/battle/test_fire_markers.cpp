// The markers as the combatants show them: each kind is loaded in its layer of the card, with
// its border, icon or badge colour, and leaves at its own step count; the shield badge stays
// until its state ends.
#include "battle_test_support.h"

#include "battle/FireMarkers.h"
#include "engine/Image.h"

namespace {

using battletest::Mon;
using battletest::State;

class FireMarkersTest : public battletest::BattleTest {
protected:
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine().Tick(eng::kFixedStepUs);
    }
    static int Shown(const eng::Node* layer) { return layer ? layer->ChildCount() : 0; }
};

TEST_F(FireMarkersTest, EachMarkerIsLoadedInItsLayerAndLeavesAtItsStepCount) {
    struct Case {
        const char* what;
        void (*show)(one_fire_prefab&);
        eng::Node* one_fire_prefab::*layer;
        int steps;  // fixed steps (and frames) it stays
        float rise;  // pixels up per step
    };
    const Case cases[] = {
        // 70 above its target it starts, one up a step: gone on the 71st.
        {"floating text", [](one_fire_prefab& f) { f.AddDongHua_OneTextShow("闪避"); }, &one_fire_prefab::tran_content_showText, 71, 1.f},
        // From 30 to below -40, two up a step.
        {"skill banner", [](one_fire_prefab& f) { f.AddDongHua_OneSkillShow("重击", 1); }, &one_fire_prefab::tran_content_showSkill, 36, 2.f},
        // From 30 to -10, one up a frame.
        {"hurt icon", [](one_fire_prefab& f) { f.ShowDongHua_ShouShang(); }, &one_fire_prefab::showImg_left, 40, 1.f},
    };
    for (const Case& c : cases) {
        auto& f = Add(Mon(c.what, 1000), "敌");
        c.show(f);
        eng::Node* layer = f.*c.layer;
        ASSERT_EQ(Shown(layer), 1) << c.what;
        const eng::Node& marker = *layer->GetChild(0);
        const float top = marker.WorldRect().y;
        Steps(10);
        EXPECT_FLOAT_EQ(marker.WorldRect().y, top - 10 * c.rise) << c.what;
        Steps(c.steps - 11);
        EXPECT_EQ(Shown(layer), 1) << c.what << " leaves too early";
        Steps(1);
        EXPECT_EQ(Shown(layer), 0) << c.what << " stays too long";
    }
}

TEST_F(FireMarkersTest, BannersIconsAndBadgesTakeTheirColours) {
    auto& f = Add(Mon("甲", 1000), "我");
    f.AddDongHua_OneSkillShow("重击", 2);
    eng::Node& banner = *f.tran_content_showSkill->GetChild(0);
    EXPECT_EQ(banner.GetComponent<eng::Image>()->sprite, "border_green");
    EXPECT_EQ(banner.GetComponent<eng::Image>()->color, fire::SpriteColour("border_green"));
    EXPECT_EQ(banner.Find("Image_background/Text")->GetComponent<eng::Text>()->text, "<color=#006000>重击</color>");
    f.ShowDongHua_HuiFu();
    eng::Node& icon = *f.showImg_right->GetChild(0);  // the player's side pops on the right
    EXPECT_EQ(icon.GetComponent<eng::Image>()->sprite, "img_huifu");
    EXPECT_EQ(icon.GetComponent<eng::Image>()->color.a, fire::SpriteColour("img_huifu").a);

    f.DoAddOneState(State("冰盾", "冰盾", 100, 3), nullptr);
    ASSERT_EQ(Shown(f.tran_content_showHuDun), 1);
    const eng::Image& badge = *f.tran_content_showHuDun->GetChild(0)->GetComponent<eng::Image>();
    EXPECT_EQ(badge.sprite, "hudun_blue");
    EXPECT_NE(badge.color, (eng::Color{255, 255, 255, 255})) << "a badge is no white box";
    panel().isFire = true;
    RunSeconds(2.5);
    EXPECT_EQ(Shown(f.tran_content_showHuDun), 1) << "a badge stays while its shield is on";
    RunSeconds(1.0);
    EXPECT_EQ(Shown(f.tran_content_showHuDun), 0) << "and is closed when it ends";
}

TEST_F(FireMarkersTest, ACardTakenAgainFromThePoolStartsWithoutMarkers) {
    auto& f = Add(Mon("甲", 1000), "敌");
    f.AddDongHua_OneTextShow("-12");
    f.DoAddOneState(State("冰盾", "冰盾", 100, 30), nullptr);
    f.LoadFireMessage(FireModelManager::GetFireModelByGuaiWuObj(Mon("乙", 1000), "敌", nullptr), &panel());
    EXPECT_EQ(Shown(f.tran_content_showText), 0);
    EXPECT_EQ(Shown(f.tran_content_showHuDun), 0);
}

}  // namespace
