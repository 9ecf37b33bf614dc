#include "core/ui/UiKit.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "screens/Panel_GoodsSelect_one.h"
#include "screens/one_select_prefab.h"

eng::Node& BuildPanel_GoodsSelect_one(eng::Node& canvas) {
    RegisterOne_select_prefab();

    eng::Node& content = uikit::TitledForm(canvas, "Panel_GoodsSelect_one", {110.f, 360.f, 860.f, 1100.f},
                                           "", {.w = 700.f, .size = 46});
    content.blocksPointer = true;
    eng::Node& root = uikit::FormRoot(content);
    uikit::ScrollList(content, "Scroll View", 40.f, 120.f, 780.f, 940.f);
    // Leaving without a choice: the openers all treat a picker that never calls back as a refusal.
    uikit::FormClose(root, 880.f, 370.f, true);

    return uikit::HiddenWith<Panel_GoodsSelect_one>(root);
}
