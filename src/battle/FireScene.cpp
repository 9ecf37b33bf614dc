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
#include "engine/ui/Slider.h"

namespace {

constexpr eng::Color kBackground{236, 226, 204, 255};

void BuildSides(eng::Node& content) {
    eng::Node& canvas = uikit::Box(content, "Canvas", 0.f, 130.f, 1080.f, 1000.f);
    eng::Node& left = uikit::Box(canvas, "Canvas1", 0.f, 0.f, 540.f, 1000.f);
    uikit::ScrollList(left, "Scroll View_left", 20.f, 0.f, 500.f, 1000.f);
    eng::Node& right = uikit::Box(canvas, "Canvas2", 540.f, 0.f, 540.f, 1000.f);
    uikit::ScrollList(right, "Scroll View_right", 20.f, 0.f, 500.f, 1000.f);
}

void BuildLowerHalf(eng::Node& content) {
    eng::Node& canvas2 = uikit::Box(content, "Canvas2", 0.f, 1140.f, 1080.f, 780.f);
    eng::Node& log = uikit::Box(canvas2, "Canvas1", 0.f, 0.f, 1080.f, 520.f);
    eng::Node& message = uikit::Panel(log, "content_message", 30.f, 0.f, 1020.f, 520.f);
    uikit::ScrollText(message, "comScrollText", 20.f, 20.f, 980.f, 480.f, 32);
    eng::Node& ops = uikit::Box(canvas2, "content_caozuo", 0.f, 540.f, 1080.f, 220.f);
    uikit::ButtonNode(ops, "comButton1", 40.f, 110.f, 300.f, 100.f, "<color=blue>激活灵匣</color>", 40);
    uikit::ButtonNode(ops, "comButton2", 390.f, 110.f, 300.f, 100.f, "战斗卷轴", 40);
    uikit::ButtonNode(ops, "comButton3", 740.f, 110.f, 300.f, 100.f, "紧急撤退", 40);
    eng::Node& bar = uikit::SliderNode(ops, "comSlider_showNengLiang", 40.f, 20.f, 1000.f, 70.f);
    if (auto* s = bar.GetComponent<eng::Slider>()) s->SetMaxValue(100.f);
    uikit::Label(bar, "showText", 0.f, 0.f, 1000.f, 70.f, "", 34);
    // The pop-up is drawn over the sides; it stays hidden until a combatant is clicked.
    eng::Node& popUpLayer = uikit::Box(canvas2, "Canvas2", 0.f, -1040.f, 1080.f, 1000.f);
    eng::Node& popUp = uikit::Panel(popUpLayer, "content_ShowGuaiWuMsg", 90.f, 100.f, 900.f, 800.f);
    fire::BuildShowGuaiWuMsg(popUp);
    popUp.SetActive(false);
}

}  // namespace

void BuildFireScene(eng::Scene& scene) {
    fire::RegisterFireTemplates(eng::Engine::Current().resources());
    eng::Node& canvas = scene.CreateRoot("Canvas");
    canvas.rect().StretchToParent();
    eng::Node& screen = uikit::Fill(canvas, "Panel_fire");
    screen.AddComponent<eng::Image>(kBackground);
    eng::Node& content = uikit::Fill(screen, "Image_content");
    uikit::Label(content, "showTitle", 0.f, 20.f, 1080.f, 100.f, "", 56);
    BuildSides(content);
    BuildLowerHalf(content);
    screen.AddComponent<Panel_fire>();
    PlaceCommonDialogs(canvas);
    AudioManager::Create(&canvas);
}
