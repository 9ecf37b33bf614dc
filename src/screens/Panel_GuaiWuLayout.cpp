/*
 * Builds the hidden follower screen: a dialog frame with two gear slots, a scrolling text and a
 * row of action buttons. Captions that depend on the follower start empty, and no click is bound
 * here. The child names matter as much as the positions, because widgets in this program are
 * looked up by name.
 */
#include <string>

#include "core/ui/UiKit.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "runs/LiLianLayoutKit.h"
#include "screens/Panel_GuaiWu.h"

namespace {

// A gear slot: a button whose caption is the child "comText".
void Slot(eng::Node& content, const std::string& name, float x) {
    eng::Node& b = uikit::Box(content, name, x, 120.f, 440.f, 100.f);
    b.AddComponent<eng::Image>(uikit::Colors().button, "button");
    b.AddComponent<eng::Button>();
    uikit::Fill(b, "comText").AddComponent<eng::Text>("", 36, uikit::Colors().ink, eng::TextAnchor::MiddleCenter);
}

}  // namespace

eng::Node& BuildPanel_GuaiWu(eng::Node& canvas) {
    eng::Node& content = lilian::DialogFrame(canvas, "Panel_GuaiWu", 40.f, 100.f, 1000.f, 1720.f, "随从信息");
    Slot(content, "Image_huju", 40.f);
    Slot(content, "Image_wuqi", 520.f);
    uikit::ScrollText(content, "comScrollText", 40.f, 240.f, 920.f, 1290.f, 34);
    // At most three buttons show at once: feed or reset, the trial or the training, the exchange.
    constexpr float kRow = 1570.f, kW = 280.f, kH = 110.f;
    // Buttons 1 and 5 occupy the same rectangle, and so do 2 and 3, so showing both of a pair
    // would stack them.
    uikit::ButtonNode(content, "comButton1", 40.f, kRow, kW, kH, "<color=#006030>喂 养</color>", 42);
    uikit::ButtonNode(content, "comButton5", 40.f, kRow, kW, kH, "<color=#842B00>回归初始</color>", 42);
    uikit::ButtonNode(content, "comButton2", 360.f, kRow, kW, kH, Panel_GuaiWu::kKaiQi, 42);
    uikit::ButtonNode(content, "comButton3", 360.f, kRow, kW, kH, "<color=blue>历 练</color>", 42);
    uikit::ButtonNode(content, "comButton4", 680.f, kRow, kW, kH, "<color=#5B00AE>历练币兑换</color>", 42);
    lilian::DialogClose(content);
    // The frame returns its inner content node, while the screen component belongs on the root two
    // parents up; a change in the frame's nesting must be matched here.
    eng::Node& root = *content.parent()->parent();
    return uikit::HiddenWith<Panel_GuaiWu>(root);
}
