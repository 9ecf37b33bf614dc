/*
 * Replaces the scrolling label's whole text, looking the label up on each call.
 */
#include "core/ui/comScrollText.h"

#include "core/ui/UiFind.h"
#include "engine/Text.h"

void comScrollText::setCurrTextShow(const std::string& text) {
    uifind::Need<eng::Text>(node(), "Viewport/Content").text = text;
}
