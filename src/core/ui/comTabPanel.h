// A button group over five content panels: choosing the n-th caption shows panel n.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Handles.h"

class comButtonGroup;

class comTabPanel : public eng::Component {
    ENG_COMPONENT(comTabPanel)

public:
    comTabPanel() = default;
    comTabPanel(const comTabPanel& other) : Component(other) {}

    eng::ComponentRef<comButtonGroup> class_btnGroup;
    // "Image_content1".."Image_content5".
    std::array<eng::NodeRef, 5> tran_content;

    void LoadTabPanel(std::function<void(const std::string&)> callback);
};
