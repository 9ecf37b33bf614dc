#include "battle/FireTemplates.h"

#include "battle/Panel_fire.h"
#include "battle/one_fire_prefab.h"
#include "engine/Button.h"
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

void BuildPopUp(eng::Node& root) { root.AddComponent<eng::Text>(); }

}  // namespace

void RegisterFireTemplates(eng::Resources& resources) {
    if (!resources.Has(Panel_fire::kFirePrefab)) resources.Register(Panel_fire::kFirePrefab, BuildCard);
    for (const char* path : {one_fire_prefab::kShowTextPrefab, one_fire_prefab::kShowSkillPrefab,
                             one_fire_prefab::kShowImgPrefab, one_fire_prefab::kShowHuDunPrefab}) {
        if (!resources.Has(path)) resources.Register(path, BuildPopUp);
    }
}

}  // namespace fire
