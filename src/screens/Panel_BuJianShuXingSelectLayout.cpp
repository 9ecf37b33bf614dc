/*
 * Builds the hidden candidate list as a titled form around one scroll list. The row prefab is
 * registered first, since loading takes its rows from the pool by that name.
 */
#include "core/ui/UiKit.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "screens/Panel_BuJianShuXingSelect.h"
#include "screens/one_select_prefab.h"

eng::Node& BuildPanel_BuJianShuXingSelect(eng::Node& canvas) {
    RegisterOne_select_prefab();

    eng::Node& content = uikit::TitledForm(canvas, "Panel_BuJianShuXingSelect", {110.f, 420.f, 860.f, 900.f},
                                           "选择第二属性", {.w = 780.f, .size = 46});
    content.blocksPointer = true;
    eng::Node& root = uikit::FormRoot(content);
    uikit::ScrollList(content, "Scroll View", 40.f, 120.f, 780.f, 740.f);

    return uikit::HiddenWith<Panel_BuJianShuXingSelect>(root);
}
