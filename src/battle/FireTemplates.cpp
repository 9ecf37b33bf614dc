#include "battle/FireTemplates.h"

#include <utility>

#include "battle/FireMarkers.h"
#include "battle/Panel_fire.h"
#include "battle/one_fire_prefab.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/ui/Slider.h"

namespace fire {

namespace {

void TextNode(eng::Node& parent, const char* name) { parent.AddChild(name).AddComponent<eng::Text>(); }

void BuildCard(eng::Node& root) {
    root.rect().sizeDelta = {200.f, 210.f};
    root.AddComponent<eng::Button>();
    eng::Node& canvas = root.AddChild("Canvas");
    for (const char* name : {"showName", "showZhuiLieCount", "showYuanNianCount", "showState"}) TextNode(canvas, name);
    eng::Node& xue = canvas.AddChild("comSlider_xue");
    xue.AddComponent<eng::Slider>().SetMaxValue(100.f);
    TextNode(xue, "showNum");
    canvas.AddChild("comSlider_qili").AddComponent<eng::Slider>().SetMaxValue(100.f);
    for (const char* name : {"showSkill", "showText", "showHuDun", "showImg_left", "showImg_right"}) canvas.AddChild(name);
    canvas.AddChild("showSiWang").SetActive(false);
    root.AddComponent<one_fire_prefab>();
}

// Each marker keeps one label, which is where its combatant writes what it shows.
void BuildShowText(eng::Node& root) {
    root.rect().sizeDelta = {200.f, 50.f};
    root.AddComponent<eng::Text>();
    root.AddComponent<one_showText_prefab>();
}

void BuildShowSkill(eng::Node& root) {
    root.rect().sizeDelta = {240.f, 60.f};
    root.AddComponent<eng::Image>();
    root.AddChild("Image_background").AddChild("Text").AddComponent<eng::Text>();
    root.AddComponent<one_showSkill_prefab>();
}

void BuildShowImg(eng::Node& root) {
    root.rect().sizeDelta = {60.f, 60.f};
    root.AddComponent<eng::Image>();
    root.AddComponent<eng::Text>();
    root.AddComponent<one_showImg_prefab>();
}

void BuildShowHuDun(eng::Node& root) {
    root.rect().sizeDelta = {40.f, 40.f};
    root.AddComponent<eng::Image>();
    root.AddComponent<eng::Text>();
    root.AddComponent<one_showHuDun_prefab>();
}

}  // namespace

void RegisterFireTemplates(eng::Resources& resources) {
    if (!resources.Has(Panel_fire::kFirePrefab)) resources.Register(Panel_fire::kFirePrefab, BuildCard);
    const std::pair<const char*, void (*)(eng::Node&)> markers[] = {
        {one_fire_prefab::kShowTextPrefab, BuildShowText},
        {one_fire_prefab::kShowSkillPrefab, BuildShowSkill},
        {one_fire_prefab::kShowImgPrefab, BuildShowImg},
        {one_fire_prefab::kShowHuDunPrefab, BuildShowHuDun},
    };
    for (const auto& [path, build] : markers) {
        if (!resources.Has(path)) resources.Register(path, build);
    }
}

}  // namespace fire
