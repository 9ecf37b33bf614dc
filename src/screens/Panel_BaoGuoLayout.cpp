/*
 * Builds the hidden bag screen with its tabs, list, footer and recycle button, under the node
 * names that Panel_BaoGuo looks up at its first load.
 */
#include "core/ui/CommonControls.h"
#include "core/ui/UiKit.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "screens/Panel_BaoGuo.h"
#include "screens/WideForm.h"
#include "screens/one_obj_prefab.h"

eng::Node& BuildPanel_BaoGuo(eng::Node& canvas) {
    RegisterOne_obj_prefab();

    eng::Node& content = BuildWideForm(canvas, "Panel_BaoGuo", "背 包", 100.f, 1720.f);
    // The captions double as filter keys: OnTab compares them with its two constants and with
    // GSort, so a changed caption changes what its tab lists.
    BuildcomButtonGroup(content, "comButtonGroup", 40.f, 110.f, 920.f, 90.f,
                        {"全部", "装备", "消耗", "材料", "任务", "其它"});
    uikit::ScrollList(content, "Scroll View", 50.f, 220.f, 900.f, 1280.f);
    uikit::Label(content, "showChengFa", 40.f, 1520.f, 560.f, 80.f, "", 34, eng::TextAnchor::MiddleLeft);
    uikit::ButtonNode(content, "Image_huishou", 620.f, 1510.f, 340.f, 100.f, "回收白色部件", 36);
    // The close button hides the node it sits in, so it sits in the screen itself.

    return uikit::HiddenWith<Panel_BaoGuo>(uikit::FormRoot(content));
}
