#include "core/ui/Image_close.h"
#include "core/ui/UiKit.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "screens/Panel_ChuanSong.h"
#include "screens/one_select_prefab.h"

eng::Node& BuildPanel_ChuanSong(eng::Node& canvas) {
    RegisterOne_select_prefab();

    eng::Node& root = uikit::Fill(canvas, "Panel_ChuanSong");
    eng::Node& content = uikit::FormBody(root, 90.f, 260.f, 900.f, 1400.f);
    uikit::FormTitle(content, 40.f, 20.f, 700.f, 80.f, "传送卷轴", 48);
    uikit::ScrollList(content, "Scroll View", 40.f, 120.f, 820.f, 1040.f);
    uikit::Label(content, "showMsg", 40.f, 1190.f, 500.f, 160.f, "", 36, eng::TextAnchor::MiddleLeft);
    uikit::ButtonNode(content, "comButton", 580.f, 1215.f, 280.f, 110.f, "飞 行", 44);
    uikit::ButtonNode(root, "Image_close", 890.f, 276.f, 80.f, 80.f, "×", 52).AddComponent<Image_close>();

    root.AddComponent<Panel_ChuanSong>();
    root.SetActive(false);
    return root;
}
