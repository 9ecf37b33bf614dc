/*
 * Switches toggles on and off and keeps a group's members exclusive. Group and toggle refer to
 * each other: SetGroup and OnCloned register a toggle, while the destructor or a change of group
 * removes it. A state change runs through Toggle::Set, which calls the group before it changes its
 * own state.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/Node.h"

namespace eng {

void ToggleGroup::RegisterToggle(Toggle& t) {
    for (const auto& ref : toggles_)
        if (ref.get() == &t) return;
    toggles_.emplace_back(&t);
}

void ToggleGroup::UnregisterToggle(const Toggle& t) {
    // Empty references are swept out along with the toggle that leaves.
    toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(),
                                  [&t](const ComponentRef<Toggle>& r) { return !r || r.get() == &t; }),
                   toggles_.end());
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    for (const auto& ref : toggles_)
        if (Toggle* t = ref.get()) out.push_back(t);
    return out;
}

void ToggleGroup::NotifyToggleOn(const Toggle& t) {
    // Loops over the copy from Toggles because SetIsOn runs listeners, which may change toggles_.
    // Switching off does not call the group again, so there is no recursion.
    for (Toggle* other : Toggles())
        if (other != &t && other->isOn()) other->SetIsOn(false);
}

Toggle::Toggle(const Toggle& other) : Selectable(other), graphic(other.graphic), isOn_(other.isOn_), group_(other.group_) {}

Toggle::~Toggle() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(*this);
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.get(); old && old != g) old->UnregisterToggle(*this);
    group_ = ComponentRef<ToggleGroup>(g);
    if (g) {
        g->RegisterToggle(*this);
        // Joining a group that already has a toggle on keeps only that one on.
        if (isOn_) g->NotifyToggleOn(*this);
    }
}

// Registers directly instead of through SetGroup, so joining switches nothing off and no listener
// runs.
void Toggle::OnCloned(const CloneMap& map) {
    graphic = map.Map(graphic);
    ToggleGroup* g = map.Map(group_).get();
    group_.Reset();
    if (g) {
        group_ = ComponentRef<ToggleGroup>(g);
        g->RegisterToggle(*this);
    }
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    if (on) {
        // This also happens with notify off: that silences only this toggle's listeners, not those
        // of the toggles being switched off.
        if (ToggleGroup* g = group_.get()) g->NotifyToggleOn(*this);
    }
    isOn_ = on;
    ShowGraphic();
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowGraphic() const {
    if (Node* n = graphic.get()) n->SetActive(isOn_);
}

void Toggle::OnPointerClick() {
    const ToggleGroup* g = group_.get();
    // Only clicks are held back here; code can still switch the last toggle off with
    // SetIsOn(false).
    if (isOn_ && g && !g->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

}  // namespace eng
