#include "core/ui/Image_close.h"
#include "core/ui/UiKit.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "screens/Panel_GoodsSelect_one.h"
#include "screens/one_select_prefab.h"

eng::Node& BuildPanel_GoodsSelect_one(eng::Node& canvas) {
    RegisterOne_select_prefab();

    eng::Node& root = uikit::Fill(canvas, "Panel_GoodsSelect_one");
    eng::Node& content = uikit::FormBody(root, 110.f, 360.f, 860.f, 1100.f);
    content.blocksPointer = true;
    uikit::FormTitle(content, 40.f, 20.f, 700.f, 80.f, "", 46);
    uikit::ScrollList(content, "Scroll View", 40.f, 120.f, 780.f, 940.f);
    // Leaving without a choice: the openers all treat a picker that never calls back as a refusal.
    eng::Node& close = uikit::ButtonNode(root, "Image_close", 880.f, 370.f, 80.f, 80.f, "×", 52);
    close.AddComponent<Image_close>();

    root.AddComponent<Panel_GoodsSelect_one>();
    root.SetActive(false);
    return root;
}
