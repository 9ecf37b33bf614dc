/*
 * Fills the toast's label with the text wrapped in a colour tag and, for a positive delay,
 * schedules the hiding of its node.
 */
#include "core/ui/Image_Waring.h"

#include "core/ui/UiFind.h"
#include "engine/Node.h"
#include "engine/Text.h"

std::string Image_Waring::ColorOfType(int colorType) {
    switch (colorType) {
        case 0: return "red";
        case 1: return "black";
        case 2: return "blue";
        case 3: return "#A020F0";
        default: return "";
    }
}

void Image_Waring::LoadWaringMessage(const std::string& text, int colorType, float autoCloseSeconds) {
    // The label is looked up on the first load and kept.
    if (!text_show) text_show = uifind::Ref<eng::Text>(node(), "comText");
    text_show->text = "<color=" + ColorOfType(colorType) + ">" + text + "</color>";
    // A delay of zero or less schedules nothing, so the toast stays until something else hides it.
    if (autoCloseSeconds > 0) Invoke("CloseForm", autoCloseSeconds, &Image_Waring::CloseForm);
}

void Image_Waring::CloseForm() { node().SetActive(false); }
