/*
 * Builds the crafting screen as a tree of named nodes: tabs, recipe list, description text and two
 * buttons from top to bottom, with the progress bar laid over them. Panel_ZhiZao_JinDu looks up
 * comText, comSlider_onlyshow and Image_close under its own node, so renaming one here means
 * changing its FindWidgets too.
 */
#include <string>

#include "core/ui/CommonControls.h"
#include "core/ui/UiKit.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/ui/Slider.h"
#include "screens/Panel_ZhiZao.h"
#include "screens/Panel_ZhiZao_JinDu.h"
#include "screens/WideForm.h"
#include "screens/one_obj_prefab.h"

namespace {

// The progress bar covers the whole screen body, so nothing else can be pressed during a craft.
void BuildJinDu(eng::Node& content) {
    eng::Node& bar = uikit::Fill(content, "Image_JinDu");
    bar.AddComponent<eng::Image>(uikit::Colors().dim);
    bar.blocksPointer = true;
    uikit::Panel(bar, "Image_bg", 90.f, 660.f, 820.f, 360.f);
    uikit::Label(bar, "comText", 130.f, 700.f, 740.f, 90.f, "", 40);
    eng::Node& slider = uikit::ShowOnlySliderNode(bar, "comSlider_onlyshow", 130.f, 830.f, 740.f, 70.f);
    // The slider's range ends at kFull, so currVal is shown unscaled: nine steps of 5 put it at 45
    // of 100.
    slider.GetComponent<eng::Slider>()->SetMaxValue(static_cast<float>(Panel_ZhiZao_JinDu::kFull));
    uikit::ButtonNode(bar, "Image_close", 810.f, 676.f, 80.f, 80.f, "×", 52);
    bar.AddComponent<Panel_ZhiZao_JinDu>();
    bar.SetActive(false);
}

}  // namespace

eng::Node& BuildPanel_ZhiZao(eng::Node& canvas) {
    RegisterOne_obj_prefab();

    eng::Node& content = BuildWideForm(canvas, "Panel_ZhiZao", "制造", 100.f, 1720.f, 46);
    // Five tabs share the row: a smaller caption leaves the four-character ones a margin.
    BuildcomButtonGroup(content, "comButtonGroup", 40.f, 115.f, 920.f, 90.f, {"装备", "战斗卷轴", "药品", "传送卷轴", "其它"}, 32);
    uikit::ScrollList(content, "Scroll View", 50.f, 225.f, 900.f, 760.f);
    uikit::ScrollText(content, "comScrollText", 50.f, 1005.f, 900.f, 520.f, 36);
    uikit::ButtonNode(content, "comButton1", 120.f, 1565.f, 340.f, 110.f, "制 造", 44);
    uikit::ButtonNode(content, "comButton2", 540.f, 1565.f, 340.f, 110.f, "分 解", 44);
    // Comes after the list and buttons so that the bar is drawn over them.
    BuildJinDu(content);

    return uikit::HiddenWith<Panel_ZhiZao>(uikit::FormRoot(content));
}
