/*
 * Fills an information dialog and sets up its two buttons. The full LoadMessageShow does the work:
 * the shorter overload calls it without actions, which hides both buttons, and LoadSureMessage
 * calls it with two actions that report true or false. SetUpButton decides for each button whether
 * it is shown and what a press does.
 */
#include "core/ui/Panel_showMessage_more.h"

#include "core/AudioManager.h"
#include "core/ui/Bind.h"
#include "core/ui/UiFind.h"
#include "core/ui/comScrollText.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Text.h"

namespace {

// A button that is not shown keeps its earlier caption and binding; the next load that shows it
// writes the caption and binds its own action.
void SetUpButton(eng::Button& btn, eng::Text& caption, const std::string& name, std::function<void()> action) {
    const bool shown = !name.empty() && static_cast<bool>(action);
    btn.node().SetActive(shown);
    if (!shown) return;
    caption.text = name;
    uikit::Bind(btn, [action] {
        AudioManager::PlayYinXiao(AudioManager::YinXiao::点击, false);
        action();
    });
}

}  // namespace

void Panel_showMessage_more::FindWidgets() {
    if (showTitle) return;
    const eng::Node& content = uifind::NodeAt(node(), "Canvas/Image_content");
    showTitle = uifind::Ref<eng::Text>(content, "showTitle");
    text_class = uifind::Ref<comScrollText>(content, "comScrollText");
    btn1 = uifind::Ref<eng::Button>(content, "comButton1");
    showBtn1Name = uifind::Ref<eng::Text>(content, "comButton1/Text");
    btn2 = uifind::Ref<eng::Button>(content, "comButton2");
    showBtn2Name = uifind::Ref<eng::Text>(content, "comButton2/Text");
}

void Panel_showMessage_more::LoadMessageShow(const std::string& msg, const std::string& title, const std::string& btn1Name,
                                             std::function<void()> btn1Action, const std::string& btnName2,
                                             std::function<void()> btn2Action, int autoCloseSecond) {
    FindWidgets();
    text_class->setCurrTextShow(msg);
    showTitle->text = title.empty() ? "信息显示" : title;
    SetUpButton(*btn1, *showBtn1Name, btn1Name, std::move(btn1Action));
    SetUpButton(*btn2, *showBtn2Name, btnName2, std::move(btn2Action));
    if (autoCloseSecond > 0) Invoke("CloseForm", autoCloseSecond, &Panel_showMessage_more::CloseForm);
}

void Panel_showMessage_more::LoadMessageShow(const std::string& msg, const std::string& title, int autoCloaseSecond) {
    LoadMessageShow(msg, title, "", nullptr, "", nullptr, autoCloaseSecond);
}

void Panel_showMessage_more::LoadSureMessage(const std::string& msg, std::function<void(bool)> callback,
                                             const std::string& title) {
    // Holds the callback by value, and both button actions hold a copy of this, so they outlive
    // the call. Hiding first lets the callback load and show this same dialog again without it
    // being hidden afterwards.
    auto answer = [this, callback](bool yes) {
        node().SetActive(false);
        if (callback) callback(yes);
    };
    // The final 0 schedules no close, since a question that hid itself would leave the callback
    // without an answer.
    LoadMessageShow(msg, title, "<color=blue>确 定</color>", [answer] { answer(true); }, "<color=red>取 消</color>",
                    [answer] { answer(false); }, 0);
}

void Panel_showMessage_more::CloseForm() { node().SetActive(false); }
