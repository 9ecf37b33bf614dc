/*
 * Puts a title and a text on the information dialog and can schedule its hiding. Showing the node
 * is left to the caller.
 */
#include "core/ui/Panel_showMessage.h"

#include "core/ui/UiFind.h"
#include "core/ui/comScrollText.h"
#include "engine/Node.h"
#include "engine/Text.h"

void Panel_showMessage::LoadMessageShow(const std::string& showText, const std::string& title, int autoCloseSecond) {
    if (!showTitle) {
        showTitle = uifind::Ref<eng::Text>(node(), "Canvas/Image_content/showTitle");
        class_text = uifind::Ref<comScrollText>(node(), "Canvas/Image_content/comScrollText");
    }
    showTitle->text = title.empty() ? "信息显示" : title;
    class_text->setCurrTextShow(showText);
    // Zero or less leaves the dialog up until something else hides it.
    if (autoCloseSecond > 0) Invoke("CloseForm", autoCloseSecond, &Panel_showMessage::CloseForm);
}

void Panel_showMessage::CloseForm() { node().SetActive(false); }
