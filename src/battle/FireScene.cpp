#include "battle/FireScene.h"

#include "battle/FireTemplates.h"
#include "battle/content_ShowGuaiWuMsg.h"
#include "battle/Panel_fire.h"
#include "core/AudioManager.h"
#include "core/ui/CommonDialogs.h"
#include "core/ui/UiKit.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/ui/Layout.h"

namespace {

constexpr eng::Color kBackground{236, 226, 204, 255};
constexpr eng::Color kNengLiangFill{214, 160, 40, 255};
// Five cards of a side show at once; larger line-ups scroll.
constexpr float kSideHeight = 5 * fire::kCardPitch;

// A scrolling side list whose list layout is switched off: the battle screen places the cards
// by their index in the side list, as the lunge does, and gives the list its height. (Laid out,
// the list would be arranged again whenever a bar or a marker of a card moves, which is many
// times a second in a fight.)
void SideList(eng::Node& parent, const char* name, float x, float w) {
    eng::Node* content = nullptr;
    uikit::ScrollList(parent, name, x, 0.f, w, kSideHeight, &content, 0.f);
    content->GetComponent<eng::VerticalLayoutGroup>()->SetEnabled(false);
    content->GetComponent<eng::ContentSizeFitter>()->SetEnabled(false);
}

// The player's cards stand at the left edge of their list and lunge right; the enemies' stand
// 122 in and lunge left, so both lunges stay inside their lists.
void BuildSides(eng::Node& content) {
    eng::Node& canvas = uikit::Box(content, "Canvas", 0.f, 110.f, 1080.f, kSideHeight);
    eng::Node& left = uikit::Box(canvas, "Canvas1", 0.f, 0.f, 540.f, kSideHeight);
    SideList(left, "Scroll View_left", 10.f, 530.f);
    eng::Node& right = uikit::Box(canvas, "Canvas2", 540.f, 0.f, 540.f, kSideHeight);
    SideList(right, "Scroll View_right", 0.f, 530.f);
}

void BuildLowerHalf(eng::Node& content) {
    constexpr float top = 110.f + kSideHeight + 10.f;
    eng::Node& canvas2 = uikit::Box(content, "Canvas2", 0.f, top, 1080.f, 1920.f - top);
    eng::Node& log = uikit::Box(canvas2, "Canvas1", 0.f, 0.f, 1080.f, 400.f);
    eng::Node& message = uikit::Panel(log, "content_message", 30.f, 0.f, 1020.f, 400.f);
    uikit::ScrollText(message, "comScrollText", 16.f, 12.f, 988.f, 376.f, 30);
    eng::Node& ops = uikit::Box(canvas2, "content_caozuo", 0.f, 410.f, 1080.f, 200.f);
    eng::Node& bar = fire::Bar(ops, "comSlider_showNengLiang", 40.f, 0.f, 1000.f, 60.f, kNengLiangFill);
    uikit::Label(bar, "showText", 0.f, 0.f, 1000.f, 60.f, "", 34, eng::TextAnchor::MiddleCenter);
    uikit::ButtonNode(ops, "comButton1", 40.f, 80.f, 300.f, 100.f, "<color=blue>激活灵匣</color>", 40);
    uikit::ButtonNode(ops, "comButton2", 390.f, 80.f, 300.f, 100.f, "战斗卷轴", 40);
    uikit::ButtonNode(ops, "comButton3", 740.f, 80.f, 300.f, 100.f, "紧急撤退", 40);
    // The pop-up is drawn over the sides; it stays hidden until a combatant is clicked.
    eng::Node& popUpLayer = uikit::Box(canvas2, "Canvas2", 0.f, 110.f - top, 1080.f, kSideHeight);
    eng::Node& popUp = uikit::Panel(popUpLayer, "content_ShowGuaiWuMsg", 90.f, 100.f, 900.f, 800.f);
    fire::BuildShowGuaiWuMsg(popUp);
    popUp.SetActive(false);
}

}  // namespace

void BuildFireScene(eng::Scene& scene) { BuildFireSceneWithItems(scene, nullptr); }

void BuildFireSceneWithItems(eng::Scene& scene, PlaceFireItemScreens placeItemScreens) {
    fire::RegisterFireTemplates(eng::Engine::Current().resources());
    eng::Node& canvas = scene.CreateRoot("Canvas");
    canvas.rect().StretchToParent();
    eng::Node& screen = uikit::Fill(canvas, "Panel_fire");
    screen.AddComponent<eng::Image>(kBackground);
    eng::Node& content = uikit::Fill(screen, "Image_content");
    uikit::Label(content, "showTitle", 0.f, 10.f, 1080.f, 90.f, "", 52, eng::TextAnchor::MiddleCenter);
    BuildSides(content);
    BuildLowerHalf(content);
    screen.AddComponent<Panel_fire>();
    if (placeItemScreens) placeItemScreens(canvas);
    PlaceCommonDialogs(canvas);
    AudioManager::Create(&canvas);
}
