// A drop-down list of texts on the control's own node.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handles.h"

namespace eng {
class Dropdown;
}

class comDropdown : public eng::Component {
    ENG_COMPONENT(comDropdown)

public:
    comDropdown() = default;
    // Leaves d empty, so a copy needs its own LoadDropdownList before it can be used.
    comDropdown(const comDropdown& other) : Component(other) {}

    // Filled in by LoadDropdownList; while it is empty, setting a value does nothing and reading
    // one gives "".
    eng::ComponentRef<eng::Dropdown> d;

    void LoadDropdownList(const std::vector<std::string>& list_val, std::function<void(const std::string&)> callBackOnSelect);
    void SetCurrDropdownValue(const std::string& currVal);
    std::string GetCurrDropdownValue() const;
};
