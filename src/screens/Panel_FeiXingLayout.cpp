/*
 * Builds the flight form, whose scroll list receives the destination rows from Panel_FeiXing. The
 * row prefab is registered first, so it is known before a load asks the pool for it.
 */
#include "core/ui/UiKit.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "screens/Panel_FeiXing.h"
#include "screens/one_select_prefab.h"

eng::Node& BuildPanel_FeiXing(eng::Node& canvas) {
    RegisterOne_select_prefab();

    eng::Node& content = uikit::TitledForm(canvas, "Panel_FeiXing", {90.f, 160.f, 900.f, 1600.f},
                                           "飞行", {.w = 720.f, .size = 46});
    eng::Node& root = uikit::FormRoot(content);
    uikit::ScrollList(content, "Scroll View", 40.f, 120.f, 820.f, 1440.f);
    uikit::FormClose(root, 890.f, 176.f, true);

    return uikit::HiddenWith<Panel_FeiXing>(root);
}
