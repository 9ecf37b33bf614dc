// The toast: a short coloured line that hides itself after a delay. Every opening schedules
// its own close and withdraws none, so a toast opened while an earlier one is still up is
// hidden at the earlier deadline.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handles.h"

namespace eng {
class Text;
}

class Image_Waring : public eng::Component {
    ENG_COMPONENT(Image_Waring)

public:
    Image_Waring() = default;
    Image_Waring(const Image_Waring& other) : Component(other) {}

    eng::ComponentRef<eng::Text> text_show;

    // Colour types: 0 "red", 1 "black", 2 "blue", 3 "#A020F0"; others an empty colour value.
    static std::string ColorOfType(int colorType);
    void LoadWaringMessage(const std::string& text, int colorType, float autoCloseSeconds);
    void CloseForm();
};
