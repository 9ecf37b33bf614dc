/*
 * Puts together dialogs, bars and row pieces out of the uikit builders. The dialog helpers pass
 * the panel around while they work; TextActionDialog fills it, adds the close button and only then
 * steps up to the root it returns.
 */
#include "runs/LiLianLayoutKit.h"

#include "core/ui/UiKit.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/ui/Slider.h"

namespace lilian {

eng::Node& DialogFrame(eng::Node& canvas, const std::string& name, float x, float y, float w, float h,
                       const std::string& title) {
    return uikit::TitledForm(canvas, name, {x, y, w, h}, title, {.w = w - 160.f});
}

void DialogClose(eng::Node& panel) {
    // The panel is pinned by its top-left corner in a root that fills the canvas as it does.
    const eng::Vec2 at = panel.rect().anchoredPosition, size = panel.rect().sizeDelta;
    // The button's place is worked out from the panel's rect: a panel at x 100 with width 800 puts
    // it at x 804, 96 short of the right edge.
    uikit::FormClose(uikit::FormRoot(panel), at.x + size.x - 96.f, at.y + 16.f, true);
}

eng::Node& TextActionDialog(eng::Node& canvas, const std::string& name, const TextActionLayout& l) {
    eng::Node& content = DialogFrame(canvas, name, l.panel.x, l.panel.y, l.panel.w, l.panel.h, l.title);
    uikit::ScrollText(content, "comScrollText", l.text.x, l.text.y, l.text.w, l.text.h, l.textSize);
    uikit::ButtonNode(content, l.button, l.buttonRect.x, l.buttonRect.y, l.buttonRect.w, l.buttonRect.h, l.caption, 42);
    DialogClose(content);
    return uikit::FormRoot(content);
}

eng::Node& Bar(eng::Node& parent, float x, float y, float w, float h) {
    eng::Node& bar = uikit::ShowOnlySliderNode(parent, "comSlider_onlyshow", x, y, w, h);
    uikit::Label(bar, "comText", 0.f, 0.f, w, h, "", 32);
    return bar;
}

eng::Node& RightButton(eng::Node& row, const std::string& name, float w, float h, const std::string& caption) {
    eng::Node& b = uikit::ButtonNode(row, name, 0.f, 0.f, w, h, caption, 34);
    b.rect().PinTo({1.f, 0.5f}, {w, h}, {-12.f, 0.f});
    return b;
}

eng::Node& RowLabel(eng::Node& row, const std::string& name, float left, float right, int size) {
    eng::Node& n = row.AddChild(name);
    n.rect().anchorMin = {0.f, 0.f};
    n.rect().anchorMax = {1.f, 1.f};
    n.rect().pivot = {0.f, 0.f};
    // With stretched anchors the size is relative to the row: insets of 20 and 180 in a row 600
    // wide leave a label 400 wide.
    n.rect().sizeDelta = {-(left + right), 0.f};
    n.rect().anchoredPosition = {left, 0.f};
    n.AddComponent<eng::Text>("", size, uikit::Colors().ink, eng::TextAnchor::MiddleLeft);
    return n;
}

}  // namespace lilian
