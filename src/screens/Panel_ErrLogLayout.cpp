#include "core/ui/CommonControls.h"
#include "core/ui/Image_close.h"
#include "core/ui/UiKit.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "screens/MainSideScreens.h"
#include "screens/Panel_ErrLog.h"

eng::Node& BuildPanel_ErrLog(eng::Node& parent) {
    eng::Node& root = uikit::Fill(parent, "Panel_ErrLog");
    eng::Node& content = uikit::FormBody(root, 90.f, 260.f, 900.f, 1400.f);
    uikit::FormTitle(content, 40.f, 24.f, 820.f, 90.f, "错误日志", 50);

    uikit::ScrollText(content, "comScrollText", 50.f, 130.f, 800.f, 960.f, 34);
    uikit::Label(content, "showCount", 50.f, 1110.f, 800.f, 80.f, "", 38);
    uikit::ButtonNode(content, "comButton1", 50.f, 1230.f, 240.f, 110.f, "清 空", 40);
    uikit::ButtonNode(content, "comButton2", 330.f, 1230.f, 240.f, 110.f, "上一条", 40);
    uikit::ButtonNode(content, "comButton3", 610.f, 1230.f, 240.f, 110.f, "下一条", 40);
    eng::Node& close = uikit::ButtonNode(root, "Image_close", 880.f, 276.f, 90.f, 90.f, "×", 56);
    close.AddComponent<Image_close>();

    root.AddComponent<Panel_ErrLog>();
    root.SetActive(false);
    return root;
}
