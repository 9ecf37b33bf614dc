// The information dialog with up to two buttons of the caller's choice. A button is shown only
// with both a caption and an action; the buttons do not close the dialog by themselves.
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

class Panel_showMessage_more : public eng::Component {
    ENG_COMPONENT(Panel_showMessage_more)

public:
    Panel_showMessage_more() = default;
    Panel_showMessage_more(const Panel_showMessage_more& other) : Component(other) {}

    eng::ComponentRef<eng::Text> showTitle;
    eng::ComponentRef<comScrollText> text_class;
    eng::ComponentRef<eng::Button> btn1;
    eng::ComponentRef<eng::Text> showBtn1Name;
    eng::ComponentRef<eng::Button> btn2;
    eng::ComponentRef<eng::Text> showBtn2Name;

    void LoadMessageShow(const std::string& msg, const std::string& title, const std::string& btn1Name,
                         std::function<void()> btn1Action, const std::string& btnName2, std::function<void()> btn2Action,
                         int autoCloseSecond);
    // Both buttons hidden.
    void LoadMessageShow(const std::string& msg, const std::string& title, int autoCloaseSecond);
    // "确 定" and "取 消", each hiding the dialog before it answers.
    void LoadSureMessage(const std::string& msg, std::function<void(bool)> callback, const std::string& title);
    void CloseForm();

private:
    void FindWidgets();
};
