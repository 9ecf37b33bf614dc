#include "core/ui/CommonControls.h"
#include "core/ui/Image_close.h"
#include "core/ui/UiKit.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "screens/Panel_GoodsSelect_more.h"
#include "screens/one_obj_prefab.h"

eng::Node& BuildPanel_GoodsSelect_more(eng::Node& canvas) {
    RegisterOne_obj_prefab();

    eng::Node& root = uikit::Fill(canvas, "Panel_GoodsSelect_more");
    eng::Node& content = uikit::FormBody(root, 60.f, 140.f, 960.f, 1640.f);
    content.blocksPointer = true;
    uikit::FormTitle(content, 40.f, 20.f, 780.f, 80.f, "选择物品", 46);
    uikit::Label(content, "showTo", 40.f, 100.f, 400.f, 60.f, "已选中", 34, eng::TextAnchor::MiddleLeft);
    uikit::ScrollList(content, "Scroll View_to", 40.f, 160.f, 880.f, 500.f);
    BuildcomToggle(content, "comToggle", 40.f, 680.f, 600.f, 80.f,
                   {Panel_GoodsSelect_more::kQuick, Panel_GoodsSelect_more::kCounted});
    uikit::Label(content, "showFrom", 40.f, 770.f, 400.f, 60.f, "可选择", 34, eng::TextAnchor::MiddleLeft);
    uikit::ScrollList(content, "Scroll View_from", 40.f, 830.f, 880.f, 660.f);
    uikit::ButtonNode(content, "comButton_tijiao", 330.f, 1520.f, 300.f, 100.f, "提 交", 40);
    // Leaving without a choice hands the opener nothing, which every opener reads as a refusal.
    eng::Node& close = uikit::ButtonNode(root, "Image_close", 930.f, 150.f, 80.f, 80.f, "×", 52);
    close.AddComponent<Image_close>();

    root.AddComponent<Panel_GoodsSelect_more>();
    root.SetActive(false);
    return root;
}
