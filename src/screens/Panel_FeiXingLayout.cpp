#include "core/ui/Image_close.h"
#include "core/ui/UiKit.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "screens/Panel_FeiXing.h"
#include "screens/one_select_prefab.h"

eng::Node& BuildPanel_FeiXing(eng::Node& canvas) {
    RegisterOne_select_prefab();

    eng::Node& root = uikit::Fill(canvas, "Panel_FeiXing");
    root.AddComponent<eng::Image>(uikit::Colors().dim);
    root.blocksPointer = true;
    eng::Node& inner = uikit::Fill(root, "Canvas");
    eng::Node& content = uikit::Panel(inner, "Image_content", 90.f, 160.f, 900.f, 1600.f);
    eng::Node& title = uikit::Label(content, "showTitle", 40.f, 20.f, 720.f, 80.f, "飞行", 46);
    title.GetComponent<eng::Text>()->color = uikit::Colors().title;
    uikit::ScrollList(content, "Scroll View", 40.f, 120.f, 820.f, 1440.f);
    uikit::ButtonNode(root, "Image_close", 890.f, 176.f, 80.f, 80.f, "×", 52).AddComponent<Image_close>();

    root.AddComponent<Panel_FeiXing>();
    root.SetActive(false);
    return root;
}
