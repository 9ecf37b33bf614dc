// Toggle groups over the direct children of the control, each child a toggle whose value is
// the text of its child "Label": comToggle lets one be on (a toggle group on the control's own
// node), comToggle_duoxuan any number.
#pragma once

#include <vector>

#include "core/ui/FormDecls.h"

// The label of a toggle's node ("" when it has none).
std::string ToggleLabelOf(const eng::Toggle& t);

class comToggle : public BaseFormBehaviour {
    ENG_COMPONENT(comToggle)

public:
    comToggle() = default;
    comToggle(const comToggle& other) : BaseFormBehaviour(other) {}

    std::vector<eng::ComponentRef<eng::Toggle>> itemList;

    void LoadToggleGroup_DanXuan(std::string defaultVal, std::function<void(const std::string&)> callback_onCheck);
    void SetCurrToggleValue(const std::string& currVal_);
    std::string GetCurrToggleValue() const;
};

class comToggle_duoxuan : public eng::Component {
    ENG_COMPONENT(comToggle_duoxuan)

public:
    comToggle_duoxuan() = default;
    comToggle_duoxuan(const comToggle_duoxuan& other) : Component(other) {}

    std::vector<eng::ComponentRef<eng::Toggle>> itemList;

    void LoadToggleGroup_DuoXuan(const std::string& defaultVal, std::function<void(const std::string&)> callback_onCheck);
    // "a,b": the toggles labelled a and b on, the others off; "" changes nothing.
    void SetCurrToggleValue(const std::string& currVal_);
    // The labels of the toggles that are on, joined with "，".
    std::string GetCurrToggleValue() const;
};
