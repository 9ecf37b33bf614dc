#include "core/ui/UiKit.h"
#include "engine/Text.h"
#include "runs/LiLianLayoutKit.h"
#include "runs/Panel_GetJiangLi.h"

namespace {

// Just below the training screen's title, so the title behind the dialog stays whole.
constexpr float kTop = 110.f;

// One reward or one skill: its label and, on the right, the button that takes or removes it.
void BuildJiangLiRow(eng::Node& root) {
    uikit::RowFrame(root, 440.f, 96.f, false);
    lilian::RowLabel(root, "comText", 16.f, 160.f, 32);
    lilian::RightButton(root, "comButton", 140.f, 72.f, "");
}

eng::Node& Heading(eng::Node& parent, const std::string& name, float x, float y, float w, const std::string& text) {
    return uikit::Label(parent, name, x, y, w, 60.f, text, 34, eng::TextAnchor::MiddleLeft);
}

}  // namespace

eng::Node& BuildPanel_GetJiangLi(eng::Node& canvas) {
    uikit::RegisterRow(Panel_GetJiangLi::kRowPrefab, BuildJiangLiRow);
    // No close button: the dialog is left only through its confirm button.
    eng::Node& c = lilian::DialogFrame(canvas, "Panel_GetJiangLi", 30.f, kTop, 1020.f, 1760.f, "战斗奖励");
    uikit::Label(c, "comText", 40.f, 110.f, 940.f, 60.f, "", 36, eng::TextAnchor::MiddleLeft);
    uikit::Label(c, "showCurrMoney", 40.f, 175.f, 940.f, 60.f, "", 36, eng::TextAnchor::MiddleLeft);
    Heading(c, "showJiangLi", 40.f, 245.f, 940.f, "选择一项奖励：");
    uikit::ScrollList(c, "Scroll View", 40.f, 310.f, 940.f, 540.f);
    Heading(c, "showLeft", 40.f, 870.f, 220.f, "可获取技能");
    uikit::Label(c, "showHuaFei", 260.f, 870.f, 210.f, 60.f, "", 32, eng::TextAnchor::MiddleRight);
    Heading(c, "showRight", 530.f, 870.f, 220.f, "当前技能");
    uikit::Label(c, "showCount", 750.f, 870.f, 230.f, 60.f, "", 32, eng::TextAnchor::MiddleRight);
    uikit::ScrollList(c, "Scroll View_buttomLeft", 40.f, 940.f, 440.f, 640.f);
    uikit::ScrollList(c, "Scroll View_buttomRight", 540.f, 940.f, 440.f, 640.f);
    uikit::ButtonNode(c, "Image_close", 330.f, 1615.f, 360.f, 115.f, "<color=blue>确 定</color>", 46);
    eng::Node& root = uikit::FormRoot(c);
    return uikit::HiddenWith<Panel_GetJiangLi>(root);
}
