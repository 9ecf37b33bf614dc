/*
 * Builds the node tree of the profile and places it with the two screens that belong to it. Node
 * names here are the contract with Panel_MyMessage::FindWidgets, which looks them up by path, so a
 * renamed node must be renamed there too.
 */
#include <string>

#include "core/ui/CommonControls.h"
#include "core/ui/UiKit.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/ui/Slider.h"
#include "screens/Panel_BuJianEdit.h"
#include "screens/Panel_BuJianShuXingSelect.h"
#include "screens/Panel_MyMessage.h"
#include "screens/WideForm.h"
#include "screens/one_bujian_prefab.h"

namespace {

// The load bar shows a percentage; the player reads it, never drags it.
void BuildLoadBar(eng::Node& content) {
    eng::Node& bar = uikit::ShowOnlySliderNode(content, "comSlider_fuhe", 40.f, 870.f, 640.f, 60.f);
    auto* slider = bar.GetComponent<eng::Slider>();
    // The range matches the rounded percentage that LoadBuJianShow writes; the label beside the
    // bar carries the real figures.
    slider->SetMinValue(0.f);
    slider->SetMaxValue(100.f);
    uikit::Label(bar, "comText", 660.f, -5.f, 260.f, 70.f, "", 36, eng::TextAnchor::MiddleLeft);
}

}  // namespace

eng::Node& BuildPanel_MyMessage(eng::Node& canvas) {
    // The row template is registered before a load can ask the pool for kOneBuJianPrefab.
    RegisterOne_bujian_prefab();

    eng::Node& content = BuildWideForm(canvas, "Panel_MyMessage", "灵匣信息", 100.f, 1720.f);
    // The captions are passed on as message types when a tab is pressed, so changing one changes
    // what is looked up.
    BuildcomButtonGroup(content, "comButtonGroup", 40.f, 110.f, 920.f, 90.f, {"综合", "战斗", "技能", "共鸣"});
    uikit::ScrollText(content, "comScrollText", 40.f, 215.f, 920.f, 630.f, 34);
    BuildLoadBar(content);
    uikit::ScrollList(content, "Scroll View", 40.f, 950.f, 920.f, 610.f);
    // The areas are stacked without overlap: the text ends at 845, the bar spans 870 to 930, the
    // list 950 to 1560, and this button 1585 to 1685.
    uikit::ButtonNode(content, "comButton_TiShengNengLi", 300.f, 1585.f, 400.f, 100.f, "<color=#5B00AE>能力提升</color>", 42);

    return uikit::HiddenWith<Panel_MyMessage>(uikit::FormRoot(content));
}

void PlaceProfileScreens(eng::Node& canvas) {
    BuildPanel_MyMessage(canvas);
    BuildPanel_BuJianEdit(canvas);
    BuildPanel_BuJianShuXingSelect(canvas);
}
