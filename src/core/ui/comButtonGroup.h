// A row of buttons used as tabs or filters: the selected caption is drawn red, the others
// grey, and a click reports the caption (without its colour tags) to the loader's callback.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Handles.h"

namespace eng {
class Text;
}

class comButtonGroup : public eng::Component {
    ENG_COMPONENT(comButtonGroup)

public:
    comButtonGroup() = default;
    // Bindings are made by a load, so a copy starts unloaded.
    comButtonGroup(const comButtonGroup& other) : Component(other) {}

    // Caption -> its label, in the order the buttons were found.
    std::vector<std::pair<std::string, eng::ComponentRef<eng::Text>>> dic_text;
    std::string currSelectBtnText;
    int currSelectBtnIndex = 0;

    void LoadButtonGroup(std::function<void(const std::string&)> callback);
    void SetBtnActive(const std::string& btnText);
    void SaveCurrActiveBtnIndex();
    std::string getCurrActionBtnText() const { return currSelectBtnText; }
    int getCurrActionBtnIndex() const { return currSelectBtnIndex; }
};
