/*
 * Builds the hidden scroll screen: the row list on top, the wing message and flight button below,
 * and a close control. The child names must match the paths in Panel_ChuanSong::FindWidgets.
 */
#include "core/ui/UiKit.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "screens/Panel_ChuanSong.h"
#include "screens/one_select_prefab.h"

eng::Node& BuildPanel_ChuanSong(eng::Node& canvas) {
    RegisterOne_select_prefab();

    eng::Node& content = uikit::TitledForm(canvas, "Panel_ChuanSong", {90.f, 260.f, 900.f, 1400.f},
                                           "传送卷轴", {.w = 700.f});
    eng::Node& root = uikit::FormRoot(content);
    uikit::ScrollList(content, "Scroll View", 40.f, 120.f, 820.f, 1040.f);
    // Wide enough for "如果装备了翅膀，就可以飞过去" on one line.
    uikit::Label(content, "showMsg", 40.f, 1190.f, 540.f, 160.f, "", 36, eng::TextAnchor::MiddleLeft);
    // The message ends at x = 580, which leaves 20 before this button.
    uikit::ButtonNode(content, "comButton", 600.f, 1215.f, 260.f, 110.f, "飞 行", 44);
    uikit::FormClose(root, 890.f, 276.f, true);

    return uikit::HiddenWith<Panel_ChuanSong>(root);
}
