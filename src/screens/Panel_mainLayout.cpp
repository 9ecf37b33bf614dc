// The hub's layout on the 1080 x 1920 canvas. The areas match those the new-player guide
// lights: the player panel along the top, three columns (regions, boxes and buttons, points),
// the view switch, and the message log with the menu laid over it.
#include "core/ui/UiKit.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "screens/Panel_main.h"
#include "screens/one_area_prefab.h"
#include "screens/one_obj_prefab.h"

namespace {

constexpr float kColumnTop = 280.f;
constexpr float kColumnHeight = 760.f;
// The lists show whole rows at the top of their scroll (rows and gaps of their templates).
constexpr float kRegionListHeight = 6 * (96.f + 8.f) - 8.f;
constexpr float kPointListHeight = 7 * (100.f + 8.f) - 8.f;

// One menu entry: a button whose label is the child "comText".
void BuildMenuButton(eng::Node& root) {
    root.rect().sizeDelta = {320.f, 110.f};
    root.AddComponent<eng::Image>(uikit::Colors().button, "button");
    root.AddComponent<eng::Button>();
    uikit::Label(root, "comText", 10.f, 5.f, 300.f, 100.f, "", 40);
}

void RegisterRows() {
    RegisterOne_area_prefab();
    RegisterOne_obj_prefab();
    uikit::RegisterRow(Panel_main::kBtnPrefab, BuildMenuButton);
}

// A bar from 0 to 100 that the player reads and never drags, its label over it.
void Bar(eng::Node& parent, const char* name, float x, float y, const char* caption) {
    uikit::Label(parent, (std::string(name) + "_caption").c_str(), x, y, 110.f, 70.f, caption, 36);
    eng::Node& bar = uikit::ShowOnlySliderNode(parent, name, x + 120.f, y + 5.f, 420.f, 60.f);
    auto* s = bar.GetComponent<eng::Slider>();
    s->SetMinValue(0.f);
    s->SetMaxValue(100.f);
    uikit::Label(bar, "comText", 0.f, 0.f, 420.f, 60.f, "", 32);
}

void BuildPlayerPanel(eng::Node& area) {
    eng::Node& me = uikit::Panel(area, "Image_me", 20.f, 20.f, 1040.f, 240.f);
    me.AddComponent<eng::Button>();
    uikit::Label(me, "comText", 30.f, 20.f, 230.f, 200.f, "", 40, eng::TextAnchor::MiddleLeft);
    Bar(me, "comSlider_jingyan", 270.f, 40.f, "经验");
    Bar(me, "comSlider_nengliang", 270.f, 130.f, "能量");
}

void BuildRegionColumn(eng::Node& content) {
    uikit::Panel(content, "Image_quyuBg", 20.f, kColumnTop, 300.f, kColumnHeight);
    eng::Node& title = uikit::Label(content, "showTitle", 30.f, kColumnTop + 10.f, 280.f, 70.f, "", 44);
    title.GetComponent<eng::Text>()->color = uikit::Colors().title;
    uikit::ScrollList(content, "Scroll View_Area", 30.f, kColumnTop + 90.f, 280.f, kRegionListHeight);
}

void BuildMiddleColumn(eng::Node& area) {
    uikit::Panel(area, "Image_TanSuoMsgBg", 340.f, kColumnTop, 400.f, kColumnHeight);
    uikit::Label(area, "comText_up", 360.f, kColumnTop + 20.f, 360.f, 300.f, "", 34, eng::TextAnchor::UpperLeft);
    uikit::Label(area, "comText_down", 360.f, kColumnTop + 340.f, 360.f, 250.f, "", 34, eng::TextAnchor::UpperLeft);
    uikit::ButtonNode(area, "btn_beginTanSuo", 360.f, kColumnTop + 620.f, 170.f, 110.f, "开始探索", 36).SetActive(false);
    uikit::ButtonNode(area, "Image_chuansong", 550.f, kColumnTop + 620.f, 170.f, 110.f, "传送卷轴", 36);
}

void BuildPointColumn(eng::Node& area) {
    uikit::Panel(area, "Image_TanSuoListBg", 760.f, kColumnTop, 300.f, kColumnHeight);
    uikit::ScrollList(area, "Scroll View_YaoSu", 770.f, kColumnTop + 6.f, 280.f, kPointListHeight);
}

// "Scroll View/Viewport/Content" holding the entries three to a row.
void BuildMenuGrid(eng::Node& menu) {
    eng::Node& view = uikit::Box(menu, "Scroll View", 20.f, 20.f, 1000.f, 520.f);
    eng::Node& viewport = uikit::Fill(view, "Viewport");
    viewport.clipsChildren = true;
    viewport.AddComponent<eng::Image>(eng::Color{0, 0, 0, 0});
    eng::Node& list = viewport.AddChild("Content");
    list.rect().anchorMin = {0.f, 0.f};
    list.rect().anchorMax = {1.f, 0.f};
    list.rect().pivot = {0.f, 0.f};
    list.rect().sizeDelta = {0.f, 0.f};
    list.AddComponent<eng::ContentSizeFitter>().fitHeight = true;
    auto& grid = list.AddComponent<eng::GridLayoutGroup>();
    grid.cellSize = {320.f, 110.f};
    grid.cellSpacing = {20.f, 20.f};
    grid.columns = 3;
    auto& sr = view.AddComponent<eng::ScrollRect>();
    sr.content = eng::NodeRef(list);
    sr.viewport = eng::NodeRef(viewport);
}

void BuildLogAndMenu(eng::Node& content) {
    eng::Node& log = uikit::Panel(content, "Image_XinXi", 20.f, 1180.f, 1040.f, 560.f);
    uikit::ScrollText(log, "comScrollText", 24.f, 20.f, 992.f, 520.f, 34);
    eng::Node& menu = uikit::Panel(content, "Image_Menu", 20.f, 1180.f, 1040.f, 560.f);
    menu.blocksPointer = true;
    BuildMenuGrid(menu);
    menu.SetActive(false);
}

}  // namespace

eng::Node& BuildPanel_main(eng::Node& canvas) {
    RegisterRows();
    eng::Node& root = uikit::Fill(canvas, "Panel_main");
    eng::Node& inner = uikit::Fill(root, "Canvas");
    eng::Node& content = uikit::Fill(inner, "Image_content");
    eng::Node& area = uikit::Fill(content, "Image_AreaMessage");
    BuildPlayerPanel(area);
    BuildRegionColumn(content);
    BuildMiddleColumn(area);
    BuildPointColumn(area);
    uikit::ButtonNode(area, "btn_changeView", 20.f, 1060.f, 220.f, 100.f, "", 36);
    BuildLogAndMenu(content);
    root.AddComponent<Panel_main>();
    return root;
}
