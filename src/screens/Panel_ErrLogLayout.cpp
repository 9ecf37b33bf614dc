/*
 * Builds the error-log form: a scroll text for the entry, an initially empty count label, three
 * buttons and a close button, handed back through uikit::HiddenWith as a Panel_ErrLog.
 */
#include "core/ui/CommonControls.h"
#include "core/ui/UiKit.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "screens/MainSideScreens.h"
#include "screens/Panel_ErrLog.h"

eng::Node& BuildPanel_ErrLog(eng::Node& parent) {
    eng::Node& content = uikit::TitledForm(parent, "Panel_ErrLog", {90.f, 260.f, 900.f, 1400.f},
                                           "错误日志", {.y = 24.f, .h = 90.f, .size = 50});
    eng::Node& root = uikit::FormRoot(content);

    uikit::ScrollText(content, "comScrollText", 50.f, 130.f, 800.f, 960.f, 34);
    uikit::Label(content, "showCount", 50.f, 1110.f, 800.f, 80.f, "", 38);
    uikit::ButtonNode(content, "comButton1", 50.f, 1230.f, 240.f, 110.f, "清 空", 40);
    uikit::ButtonNode(content, "comButton2", 330.f, 1230.f, 240.f, 110.f, "上一条", 40);
    uikit::ButtonNode(content, "comButton3", 610.f, 1230.f, 240.f, 110.f, "下一条", 40);
    // Goes into the root, not the content, so its offsets differ: 276 is the form's top 260 plus
    // 16.
    uikit::FormClose(root, 880.f, 276.f);

    return uikit::HiddenWith<Panel_ErrLog>(root);
}
