// The information dialog: a title and a text, closed by its close button or after a delay.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handles.h"

namespace eng {
class Text;
}
class comScrollText;

class Panel_showMessage : public eng::Component {
    ENG_COMPONENT(Panel_showMessage)

public:
    Panel_showMessage() = default;
    Panel_showMessage(const Panel_showMessage& other) : Component(other) {}

    eng::ComponentRef<eng::Text> showTitle;
    eng::ComponentRef<comScrollText> class_text;

    // With autoCloseSecond above 0 the dialog hides itself that many seconds later.
    void LoadMessageShow(const std::string& showText, const std::string& title, int autoCloseSecond);
    void CloseForm();
};
