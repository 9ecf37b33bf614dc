/*
 * Builds the form for choosing several goods at once. The list of chosen entries sits above the
 * list of available ones, with a quick/counted toggle between them and a submit button at the
 * bottom. The row prefab is registered before any widget is made. The form is handed back hidden,
 * so it appears once something opens it.
 */
#include "core/ui/CommonControls.h"
#include "core/ui/UiKit.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "screens/Panel_GoodsSelect_more.h"
#include "screens/one_obj_prefab.h"

eng::Node& BuildPanel_GoodsSelect_more(eng::Node& canvas) {
    RegisterOne_obj_prefab();

    eng::Node& content = uikit::TitledForm(canvas, "Panel_GoodsSelect_more", {60.f, 140.f, 960.f, 1640.f},
                                           "选择物品", {.w = 780.f, .size = 46});
    content.blocksPointer = true;
    eng::Node& root = uikit::FormRoot(content);
    uikit::Label(content, "showTo", 40.f, 100.f, 400.f, 60.f, "已选中", 34, eng::TextAnchor::MiddleLeft);
    uikit::ScrollList(content, "Scroll View_to", 40.f, 160.f, 880.f, 500.f);
    // The toggle captions come from the form class's own constants, so the layout and the class
    // share one spelling of the two modes.
    BuildcomToggle(content, "comToggle", 40.f, 680.f, 600.f, 80.f,
                   {Panel_GoodsSelect_more::kQuick, Panel_GoodsSelect_more::kCounted});
    uikit::Label(content, "showFrom", 40.f, 770.f, 400.f, 60.f, "可选择", 34, eng::TextAnchor::MiddleLeft);
    uikit::ScrollList(content, "Scroll View_from", 40.f, 830.f, 880.f, 660.f);
    uikit::ButtonNode(content, "comButton_tijiao", 330.f, 1520.f, 300.f, 100.f, "提 交", 40);
    // Leaving without a choice hands the opener nothing, which every opener reads as a refusal.
    uikit::FormClose(root, 930.f, 150.f, true);

    return uikit::HiddenWith<Panel_GoodsSelect_more>(root);
}
