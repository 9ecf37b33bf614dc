#include "core/ui/UiKit.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "screens/Panel_Goods.h"

eng::Node& BuildPanel_Goods(eng::Node& canvas) {
    eng::Node& content = uikit::TitledForm(canvas, "Panel_Goods", {90.f, 360.f, 900.f, 1200.f}, "物品信息", {.w = 720.f});
    eng::Node& root = uikit::FormRoot(content);
    uikit::ScrollText(content, "comScrollText", 40.f, 120.f, 820.f, 900.f);
    uikit::ButtonNode(content, "comButton1", 270.f, 1060.f, 360.f, 110.f, "吞 噬", 42);
    // The close button hides the node it sits in, so it sits in the screen itself.
    uikit::FormClose(root, 890.f, 376.f, true);

    return uikit::HiddenWith<Panel_Goods>(root);
}
