/*
 * Builds the node tree of the walk screen. Panel_move::FindWidgets looks the nodes up by the names
 * given here, so a rename has to be made in both places.
 */
#include "core/ui/UiKit.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/ui/Slider.h"
#include "screens/Panel_move.h"

eng::Node& BuildPanel_move(eng::Node& canvas) {
    eng::Node& content = uikit::TitledForm(canvas, "Panel_move", {90.f, 560.f, 900.f, 800.f},
                                           "区域移动", {.w = 700.f, .size = 46});
    // The close control is placed from the root: 890 is 100 left of the panel's right edge (90 +
    // 900), and 576 is 16 below its top at 560.
    eng::Node& root = uikit::FormRoot(content);
    uikit::ScrollText(content, "comScrollText", 40.f, 120.f, 820.f, 400.f, 36);
    eng::Node& bar = uikit::ShowOnlySliderNode(content, "comSlider_jindu", 60.f, 550.f, 780.f, 60.f);
    bar.GetComponent<eng::Slider>()->SetMaxValue(static_cast<float>(Panel_move::kFull));
    uikit::ButtonNode(content, "comButton", 290.f, 650.f, 320.f, 110.f, "出 发", 44);
    // Drawn over the body, so it sits at the body's corner.
    uikit::FormClose(root, 890.f, 576.f, true);

    return uikit::HiddenWith<Panel_move>(root);
}
