// A text box that scrolls: its label is "Viewport/Content" below the control.
#pragma once

#include <string>

#include "engine/Component.h"

class comScrollText : public eng::Component {
    ENG_COMPONENT(comScrollText)

public:
    void setCurrTextShow(const std::string& text);
};
