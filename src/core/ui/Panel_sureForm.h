// The confirmation dialog: a title, a question and two buttons; either button hides the
// dialog and then answers the caller (true for "comButton1", false for "comButton2").
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Handles.h"

namespace eng {
class Button;
class Text;
}
class comScrollText;

class Panel_sureForm : public eng::Component {
    ENG_COMPONENT(Panel_sureForm)

public:
    Panel_sureForm() = default;
    Panel_sureForm(const Panel_sureForm& other) : Component(other) {}

    eng::ComponentRef<eng::Text> showTitle;
    eng::ComponentRef<comScrollText> class_text;
    eng::ComponentRef<eng::Button> btn1, btn2;

    void openSureForm(const std::string& showText, std::function<void(bool)> callback, const std::string& title);

private:
    void FindWidgets();
};
