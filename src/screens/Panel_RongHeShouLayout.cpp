/*
 * Builds the hidden node trees of both fusion-beast screens and registers the row prefabs they
 * pool. The child names given here are the ones each screen's FindWidgets looks up, so a rename
 * has to be made on both sides.
 */
#include "core/ui/UiKit.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "screens/Panel_RongHeShou.h"
#include "screens/WideForm.h"
#include "screens/one_bujian_prefab.h"
#include "screens/one_select_prefab.h"

namespace {

constexpr float kRowWidth = 920.f;

}  // namespace

eng::Node& BuildPanel_RongHeShou(eng::Node& canvas) {
    RegisterOne_bujian_prefab();
    eng::Node& content = BuildWideForm(canvas, "Panel_RongHeShou", "融合兽", 100.f, 1720.f);
    uikit::ScrollText(content, "comScrollText", 40.f, 120.f, kRowWidth, 700.f, 32);
    uikit::ScrollList(content, "Scroll View", 40.f, 840.f, kRowWidth, 840.f);
    return uikit::HiddenWith<Panel_RongHeShou>(uikit::FormRoot(content));
}

eng::Node& BuildPanel_RongHeShouJiHuo(eng::Node& canvas) {
    RegisterOne_select_prefab();
    eng::Node& content = BuildWideForm(canvas, "Panel_RongHeShouJiHuo", "融合兽技能", 200.f, 1500.f);
    uikit::ScrollText(content, "comScrollText", 40.f, 120.f, kRowWidth, 560.f, 32);
    // Sits between the text, which ends at 120 + 560 = 680, and the list starting at 840: the
    // button covers 700 to 810.
    uikit::ButtonNode(content, "comButton", 320.f, 700.f, 360.f, 110.f, "刷新技能", 42);
    uikit::ScrollList(content, "Scroll View", 100.f, 840.f, 800.f, 620.f);
    return uikit::HiddenWith<Panel_RongHeShouJiHuo>(uikit::FormRoot(content));
}
