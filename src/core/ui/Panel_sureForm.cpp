/*
 * Puts a question with two buttons on the dialog and reports the choice as a bool. Both buttons
 * share one routine, which hides the dialog before it calls back, so a callback that shows the
 * dialog again keeps it up.
 */
#include "core/ui/Panel_sureForm.h"

#include "core/ui/Bind.h"
#include "core/ui/UiFind.h"
#include "core/ui/comScrollText.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Text.h"

void Panel_sureForm::FindWidgets() {
    if (showTitle) return;
    const eng::Node& content = uifind::NodeAt(node(), "Canvas/Image_content");
    showTitle = uifind::Ref<eng::Text>(content, "showTitle");
    class_text = uifind::Ref<comScrollText>(content, "comScrollText");
    btn1 = uifind::Ref<eng::Button>(content, "comButton1");
    btn2 = uifind::Ref<eng::Button>(content, "comButton2");
}

void Panel_sureForm::openSureForm(const std::string& showText, std::function<void(bool)> callback, const std::string& title) {
    FindWidgets();
    // Holds the callback by value, so it outlives this call; with an empty callback a press only
    // hides the dialog.
    auto answer = [this, callback](bool yes) {
        node().SetActive(false);
        if (callback) callback(yes);
    };
    uikit::Bind(*btn1, [answer] { answer(true); });
    uikit::Bind(*btn2, [answer] { answer(false); });
    showTitle->text = title.empty() ? "操作确认" : title;
    class_text->setCurrTextShow(showText);
}
