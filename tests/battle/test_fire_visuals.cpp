// The markers over a combatant: where a floating text starts, how markers rise and leave, and
// which border or icon each kind takes. And the detail pop-up's effective attributes.
#include "battle_test_support.h"

#include "battle/FireMarkers.h"
#include "battle/content_ShowGuaiWuMsg.h"
#include "content/GuaiWuManager.h"
#include "engine/Image.h"

namespace {

using battletest::Mon;
using battletest::Passive;

// Drives the markers over a combatant directly, without a fight, and compares the pop-up text with
// one built by hand. Marker() makes a node carrying the components the marker classes look for; a
// Load call then sets text, sprite and start position, and RunSeconds lets the marker rise until
// isShowing turns false. Tops shrink as a marker rises. The pop-up test needs the panel's aura
// table to be loaded before the message is built.
class FireVisualsTest : public battletest::BattleTest {
protected:
    template <class T>
    T& Marker(bool withLabel = false) {
        eng::Node& n = engine().FindPath("Canvas")->AddChild("marker");
        n.AddComponent<eng::Image>();
        n.AddComponent<eng::Text>();
        // The skill banner writes its text into this child path, so it needs the label; the other
        // markers do not.
        if (withLabel) n.AddChild("Image_background").AddChild("Text").AddComponent<eng::Text>();
        return n.AddComponent<T>();
    }
};

TEST_F(FireVisualsTest, NumbersScatterAndWordsStayInPlace) {
    struct Case {
        const char* text;
        bool number;
    };
    // Colour tags do not keep a text from counting as a number, but a trailing percent sign does.
    for (const Case& c : {Case{"-250", true}, Case{"<color=red>+30</color>", true}, Case{"闪避", false}, Case{"50%", false}}) {
        auto& m = Marker<one_showText_prefab>();
        // Index 0 picks the left -130 and index 5 the top 100. Words end up at -60 and 70 despite
        // the same script.
        Roll({0, 5});
        m.LoadShowText(c.text);
        if (c.number) {
            EXPECT_EQ(m.currLeft, -130.f) << c.text;
            EXPECT_EQ(m.currTop, 100.f) << c.text << ": the last top of the list";
        } else {
            EXPECT_EQ(m.currLeft, -60.f) << c.text;
            EXPECT_EQ(m.currTop, 70.f) << c.text;
        }
        EXPECT_EQ(m.muBiaoTop, m.currTop - 70.f);
        EXPECT_EQ(m.node().GetComponent<eng::Text>()->text, c.text);
    }
}

TEST_F(FireVisualsTest, AFloatingTextRisesAndGoesBackToThePool) {
    auto& m = Marker<one_showText_prefab>();
    m.LoadShowText("闪避");
    RunSeconds(0.3);
    EXPECT_LT(m.currTop, 70.f);
    EXPECT_TRUE(m.isShowing);
    RunSeconds(5.0);
    EXPECT_FALSE(m.isShowing);
    // The target is 70 - 70 = 0, and the marker stops at the first top beyond it. Reading m here
    // works because the pool keeps the node instead of destroying it.
    EXPECT_EQ(m.currTop, -1.f) << "71 steps up from 70";
}

TEST_F(FireVisualsTest, SkillBannerColoursAndIconsPickTheirSprites) {
    auto& s = Marker<one_showSkill_prefab>(true);
    s.LoadShowSkillMessage("重击", 1);
    EXPECT_EQ(s.node().GetComponent<eng::Image>()->sprite, s.border_red);
    EXPECT_EQ(s.node().Find("Image_background/Text")->GetComponent<eng::Text>()->text, "<color=red>重击</color>");
    s.LoadShowSkillMessage("重击", 7);
    // The red border of the first call must be cleared, since the same marker is loaded again.
    EXPECT_TRUE(s.node().GetComponent<eng::Image>()->sprite.empty()) << "no border for an unknown colour";
    auto& i = Marker<one_showImg_prefab>();
    i.loadImgShow(3);
    EXPECT_TRUE(i.node().GetComponent<eng::Image>()->sprite.empty());
    RunSeconds(3.0);
    EXPECT_FALSE(i.isShowing) << "an icon without sprite still rises and leaves";
    auto& h = Marker<one_showHuDun_prefab>();
    h.LoadShowHuDun(4);
    EXPECT_EQ(h.node().GetComponent<eng::Image>()->sprite, h.color_green);
}

TEST_F(FireVisualsTest, HideForSecondsHidesOnlyAfterItsTime) {
    eng::Node& n = engine().FindPath("Canvas")->AddChild("hint");
    auto& h = n.AddComponent<HideForSeconds>();
    h.showSeconds = 1.0f;
    RunSeconds(2.0);
    EXPECT_TRUE(n.activeSelf()) << "nothing before LoadShow";
    h.LoadShow();
    // The time counts from LoadShow: 0.8 s is short of showSeconds and 1.2 s is past it, however
    // long the component existed before.
    RunSeconds(0.8);
    EXPECT_TRUE(n.activeSelf());
    RunSeconds(0.4);
    EXPECT_FALSE(n.activeSelf());
}

TEST_F(FireVisualsTest, ThePopUpShowsEffectiveAttributesWithoutChangingTheCombatant) {
    auto leader = Mon("首领", 1000);
    leader->GSkillList_BeiDong->push_back(Passive("野性之力光环", 40));
    auto& a = Add(leader, "我");
    // Set after Add and on the working copy, which is the record the pop-up reads.
    a.currFireModel->FGuaiWuObj->GGong_wuli = 100;
    panel().LoadGuangHuanDicList(0);
    const std::string text = content_ShowGuaiWuMsg::MessageOf(a.currFireModel, panel());
    auto shown = MyTool::CloneObj(a.currFireModel);
    // The monster record is cloned as well, so that writing 140 cannot reach the real combatant.
    shown->FGuaiWuObj = GuaiWuManager::CloneGuaiWeuObj(a.currFireModel->FGuaiWuObj);
    // The aura of 40 raises 100 by 40 %.
    shown->FGuaiWuObj->GGong_wuli = 140;
    EXPECT_EQ(text, FireModelManager::GetFireMessageByFireModel(shown)) << "the aura shows";
    EXPECT_NE(text, FireModelManager::GetFireMessageByFireModel(a.currFireModel));
    EXPECT_EQ(a.currFireModel->FGuaiWuObj->GGong_wuli, 100);
}

}  // namespace
