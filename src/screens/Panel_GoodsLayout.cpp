#include "core/ui/Image_close.h"
#include "core/ui/UiKit.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "screens/Panel_Goods.h"

eng::Node& BuildPanel_Goods(eng::Node& canvas) {
    eng::Node& root = uikit::Fill(canvas, "Panel_Goods");
    eng::Node& content = uikit::FormBody(root, 90.f, 360.f, 900.f, 1200.f);
    uikit::FormTitle(content, 40.f, 20.f, 720.f, 80.f, "物品信息", 48);
    uikit::ScrollText(content, "comScrollText", 40.f, 120.f, 820.f, 900.f);
    uikit::ButtonNode(content, "comButton1", 270.f, 1060.f, 360.f, 110.f, "吞 噬", 42);
    // The close button hides the node it sits in, so it sits in the screen itself.
    eng::Node& close = uikit::ButtonNode(root, "Image_close", 890.f, 376.f, 80.f, 80.f, "×", 52);
    close.AddComponent<Image_close>();

    root.AddComponent<Panel_Goods>();
    root.SetActive(false);
    return root;
}
