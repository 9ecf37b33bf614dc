#include "battle/FireTemplates.h"

#include <utility>

#include "battle/FireMarkers.h"
#include "battle/Panel_fire.h"
#include "battle/one_fire_prefab.h"
#include "core/ui/UiKit.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"

namespace fire {

namespace {

constexpr eng::Color kHpFill{196, 48, 40, 255};
constexpr eng::Color kQiLiFill{52, 104, 196, 255};
constexpr eng::Color kSiWang{40, 40, 40, 150};

eng::Text& TextAt(eng::Node& parent, const char* name, float x, float y, float w, float h, int size,
                  eng::TextAnchor a = eng::TextAnchor::MiddleLeft) {
    eng::Node& n = uikit::Label(parent, name, x, y, w, h, "", size, a);
    return *n.GetComponent<eng::Text>();
}

}  // namespace

eng::Node& Bar(eng::Node& parent, const char* name, float x, float y, float w, float h, eng::Color fill) {
    eng::Node& n = uikit::Box(parent, name, x, y, w, h);
    // The track sits on a child: an image beside a switched-off slider would be drawn faded.
    uikit::Fill(n, "Background").AddComponent<eng::Image>(uikit::Colors().track, "bar").borderWidth = 2.f;
    eng::Node& area = uikit::Fill(n, "Fill Area");
    eng::Node& f = uikit::Fill(area, "Fill");
    f.AddComponent<eng::Image>(fill);
    auto& s = n.AddComponent<eng::Slider>();
    s.interactable = false;
    s.fillRect = eng::NodeRef(f);
    s.SetMaxValue(100.f);
    s.SetValueWithoutNotify(0.f);
    return n;
}

namespace {

// A marker layer: an empty box its markers are placed in (by left and top distances).
void Layer(eng::Node& parent, const char* name, float x, float y) { uikit::Box(parent, name, x, y, 0.f, 0.f); }

// The card: a framed box with the name and level and the shield badges on the first line, the
// HP bar with its "current / max" text, the stamina bar with the hunt and charm counters, and
// the state line (two lines at most); the markers float over it from their layers.
void BuildCard(eng::Node& root) {
    root.rect().sizeDelta = {kCardWidth, kCardHeight};
    root.AddComponent<eng::Image>(uikit::Colors().panel, "panel").borderWidth = 4.f;
    root.AddComponent<eng::Button>();
    // The side lists place their cards themselves (and the lunge moves them).
    root.AddComponent<eng::LayoutElement>().ignoreLayout = true;
    eng::Node& canvas = uikit::Fill(root, "Canvas");
    TextAt(canvas, "showName", 12.f, 6.f, 252.f, 42.f, 28).wrap = false;
    eng::Node& badges = uikit::Box(canvas, "showHuDun", 268.f, 14.f, 130.f, 24.f);
    auto& row = badges.AddComponent<eng::HorizontalLayoutGroup>();
    row.spacing = 3.f;
    row.childAlignment = eng::TextAnchor::MiddleRight;
    eng::Node& xue = Bar(canvas, "comSlider_xue", 12.f, 52.f, 384.f, 40.f, kHpFill);
    eng::Text& num = TextAt(xue, "showNum", 0.f, 0.f, 384.f, 40.f, 26, eng::TextAnchor::MiddleCenter);
    num.color = {255, 255, 255, 255};
    num.wrap = false;
    Bar(canvas, "comSlider_qili", 12.f, 100.f, 300.f, 18.f, kQiLiFill);
    eng::Text& hunt = TextAt(canvas, "showZhuiLieCount", 320.f, 94.f, 36.f, 30.f, 24, eng::TextAnchor::MiddleCenter);
    hunt.color = {132, 43, 0, 255};
    eng::Text& charm = TextAt(canvas, "showYuanNianCount", 360.f, 94.f, 36.f, 30.f, 24, eng::TextAnchor::MiddleCenter);
    charm.color = {108, 51, 101, 255};
    TextAt(canvas, "showState", 12.f, 126.f, 384.f, 76.f, 24, eng::TextAnchor::UpperLeft).truncate = true;
    Layer(canvas, "showImg_left", 10.f, 60.f);
    Layer(canvas, "showImg_right", 300.f, 60.f);
    Layer(canvas, "showSkill", 84.f, 60.f);
    Layer(canvas, "showText", 134.f, 60.f);
    eng::Node& siWang = uikit::Fill(canvas, "showSiWang");
    siWang.AddComponent<eng::Image>(kSiWang);
    siWang.SetActive(false);
    root.AddComponent<one_fire_prefab>();
}

// Each marker keeps one label, which is where its combatant writes what it shows.
void BuildShowText(eng::Node& root) {
    root.rect().sizeDelta = {200.f, 50.f};
    auto& t = root.AddComponent<eng::Text>("", 45, eng::Color{60, 44, 30, 255}, eng::TextAnchor::MiddleCenter);
    t.wrap = false;
    root.AddComponent<one_showText_prefab>();
}

void BuildShowSkill(eng::Node& root) {
    root.rect().sizeDelta = {240.f, 60.f};
    root.AddComponent<eng::Image>(eng::Color{0, 0, 0, 0});
    eng::Node& background = uikit::Box(root, "Image_background", 4.f, 4.f, 232.f, 52.f);
    background.AddComponent<eng::Image>(uikit::Colors().toast);
    eng::Node& label = uikit::Fill(background, "Text");
    auto& t = label.AddComponent<eng::Text>("", 30, uikit::Colors().ink, eng::TextAnchor::MiddleCenter);
    t.wrap = false;
    root.AddComponent<one_showSkill_prefab>();
}

void BuildShowImg(eng::Node& root) {
    root.rect().sizeDelta = {60.f, 60.f};
    root.AddComponent<eng::Image>(eng::Color{0, 0, 0, 0}).borderWidth = 3.f;
    root.AddComponent<eng::Text>("", 34, eng::Color{255, 255, 255, 255}, eng::TextAnchor::MiddleCenter).wrap = false;
    root.AddComponent<one_showImg_prefab>();
}

void BuildShowHuDun(eng::Node& root) {
    root.rect().sizeDelta = {19.f, 19.f};
    root.AddComponent<eng::Image>(eng::Color{0, 0, 0, 0}).borderWidth = 2.f;
    root.AddComponent<one_showHuDun_prefab>();
}

}  // namespace

void RegisterFireTemplates(eng::Resources& resources) {
    const std::pair<const char*, void (*)(eng::Node&)> templates[] = {
        {Panel_fire::kFirePrefab, BuildCard},
        {one_fire_prefab::kShowTextPrefab, BuildShowText},
        {one_fire_prefab::kShowSkillPrefab, BuildShowSkill},
        {one_fire_prefab::kShowImgPrefab, BuildShowImg},
        {one_fire_prefab::kShowHuDunPrefab, BuildShowHuDun},
    };
    for (const auto& [path, build] : templates) {
        if (!resources.Has(path)) resources.Register(path, build);
    }
}

}  // namespace fire
