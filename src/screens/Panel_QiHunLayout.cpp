/*
 * Builds the three spirit screens and registers the row templates their lists use. The node names
 * must agree with the paths that the screens' load code looks up. Titles, labels and bars that
 * depend on a spirit are left blank here and filled at load.
 */
#include "core/ui/UiKit.h"
#include "engine/Text.h"
#include "engine/ui/Slider.h"
#include "screens/Panel_QiHun.h"
#include "screens/WideForm.h"
#include "screens/one_obj_prefab.h"
#include "screens/one_select_prefab.h"

namespace {

constexpr float kRowWidth = 920.f;

// A show-only bar with its "value / max" label on top.
void Bar(eng::Node& parent, float x, float y, float w, float h) {
    // The label is a child of the bar, which gives the path comSlider_onlyshow/comText. The
    // screen's own bar and the one in each row share these names, so both are found the same way.
    eng::Node& bar = uikit::ShowOnlySliderNode(parent, "comSlider_onlyshow", x, y, w, h);
    uikit::Label(bar, "comText", 0.f, 0.f, w, h, "", 30);
}

// One spirit: its name and how many of its slots are lit; the row is the button.
void BuildHunQiRow(eng::Node& root) {
    uikit::RowFrame(root, kRowWidth, 130.f);
    // The name takes 20 to 580 and the bar 600 to 900, which fits the row width of 920.
    uikit::Label(root, "comText", 20.f, 5.f, 560.f, 120.f, "", 38, eng::TextAnchor::MiddleLeft);
    // Kept off the middle of the row, where a press opens the spirit.
    Bar(root, 600.f, 40.f, 300.f, 50.f);
}

}  // namespace

eng::Node& BuildPanel_QiHun(eng::Node& canvas) {
    // The key must be the same kRowPrefab that AddRow asks the pool for, and it must be registered
    // before the first list load.
    uikit::RegisterRow(Panel_QiHun::kRowPrefab, BuildHunQiRow);
    eng::Node& content = BuildWideForm(canvas, "Panel_QiHun", "魂器", 100.f, 1720.f);
    Bar(content, 40.f, 120.f, kRowWidth, 60.f);
    uikit::Label(content, "comText_tishi", 40.f, 200.f, kRowWidth, 60.f, "", 34, eng::TextAnchor::MiddleLeft);
    uikit::ScrollList(content, "Scroll View_qihun", 40.f, 280.f, kRowWidth, 1240.f);
    // Positions inside the box are its own: the buttons span 60 to 420 and 500 to 860, leaving 60
    // free at either end. The box name is part of the path to both buttons.
    eng::Node& btns = uikit::Box(content, "Image_btn", 40.f, 1560.f, kRowWidth, 120.f);
    uikit::ButtonNode(btns, "comButton_yanghun", 60.f, 5.f, 360.f, 110.f, "养 魂", 42);
    uikit::ButtonNode(btns, "comButton_zhuhun", 500.f, 5.f, 360.f, 110.f, "铸 魂", 42);
    return uikit::HiddenWith<Panel_QiHun>(uikit::FormRoot(content));
}

eng::Node& BuildPanel_QiHunOne(eng::Node& canvas) {
    RegisterOne_obj_prefab();
    // The title is blank because LoadQiHunOneMessage writes the spirit's name there.
    eng::Node& content = BuildWideForm(canvas, "Panel_QiHunOne", "", 100.f, 1720.f);
    uikit::ScrollList(content, "Scroll View", 40.f, 120.f, kRowWidth, 1000.f);
    eng::Node& curr = uikit::Panel(content, "Image_curr", 40.f, 1140.f, kRowWidth, 540.f);
    uikit::Label(curr, "comText", 20.f, 10.f, kRowWidth - 40.f, 380.f, "", 32, eng::TextAnchor::UpperLeft);
    // The order fixes the meaning: comButton1 to comButton5 are bound to destroy, put in use,
    // light, clear and rename. Moving a caption alone would put it on the wrong action.
    const char* captions[] = {"<color=red>销 毁</color>", "启 用", "激 活", "消 除", "改 名"};
    // The buttons start at 20, 200, 380, 560 and 740; the last ends at 900 inside the 920 wide
    // panel.
    for (int i = 0; i < 5; ++i)
        uikit::ButtonNode(curr, "comButton" + std::to_string(i + 1), 20.f + 180.f * static_cast<float>(i), 420.f, 160.f,
                          100.f, captions[i], 36);
    return uikit::HiddenWith<Panel_QiHunOne>(uikit::FormRoot(content));
}

eng::Node& BuildPanel_NengLiSelect(eng::Node& canvas) {
    // LoadNengLiSelectList takes its rows from the pool, so their template has to be known before
    // the first load.
    RegisterOne_select_prefab();
    eng::Node& content = BuildWideForm(canvas, "Panel_NengLiSelect", "选择能力", 300.f, 1100.f);
    uikit::ScrollList(content, "Scroll View", 100.f, 120.f, 800.f, 940.f);
    return uikit::HiddenWith<Panel_NengLiSelect>(uikit::FormRoot(content));
}
