// An on/off switch and the group that keeps at most one of its toggles on. Switching a toggle
// of a group on first switches the others off (each telling its own listeners), and only then
// tells the listeners of the one switched on.
#pragma once

#include <vector>

#include "engine/Handles.h"
#include "engine/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Toggle;

class ToggleGroup : public Component {
    ENG_COMPONENT(ToggleGroup)

public:
    ToggleGroup() = default;
    // Membership is kept by the toggles; a copied group starts empty and its copied toggles
    // join it again.
    ToggleGroup(const ToggleGroup& other) : Component(other), allowSwitchOff(other.allowSwitchOff) {}

    // Whether a click may switch the group's only toggle that is on off again.
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle& t);
    void UnregisterToggle(const Toggle& t);
    // Switches every other member off, telling their listeners.
    void NotifyToggleOn(const Toggle& t);
    std::vector<Toggle*> Toggles() const;

private:
    std::vector<ComponentRef<Toggle>> toggles_;
};

class Toggle : public Selectable {
    ENG_COMPONENT(Toggle)

public:
    Toggle() = default;
    // Listeners are bound by the code that owns a screen, so a copy starts with none.
    Toggle(const Toggle& other);
    ~Toggle() override;

    UiEventOf<bool> onValueChanged;
    // The node shown while the toggle is on (a check mark); may be empty.
    NodeRef graphic;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* g);

    void OnPointerClick() override;
    void OnCloned(const CloneMap& map) override;
    std::string DumpValue() const override { return isOn_ ? "toggle=on" : "toggle=off"; }

private:
    void Set(bool on, bool notify);
    void ShowGraphic() const;

    bool isOn_ = false;
    ComponentRef<ToggleGroup> group_;
};

}  // namespace eng
