#include "core/ui/Image_close.h"
#include "core/ui/UiKit.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "screens/Panel_FeiXing.h"
#include "screens/one_select_prefab.h"

eng::Node& BuildPanel_FeiXing(eng::Node& canvas) {
    RegisterOne_select_prefab();

    eng::Node& root = uikit::Fill(canvas, "Panel_FeiXing");
    eng::Node& content = uikit::FormBody(root, 90.f, 160.f, 900.f, 1600.f);
    uikit::FormTitle(content, 40.f, 20.f, 720.f, 80.f, "飞行", 46);
    uikit::ScrollList(content, "Scroll View", 40.f, 120.f, 820.f, 1440.f);
    uikit::ButtonNode(root, "Image_close", 890.f, 176.f, 80.f, 80.f, "×", 52).AddComponent<Image_close>();

    root.AddComponent<Panel_FeiXing>();
    root.SetActive(false);
    return root;
}
