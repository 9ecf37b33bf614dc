// A clickable widget with its list of click listeners.
#pragma once

#include <functional>
#include <vector>

#include "engine/Selectable.h"

namespace eng {

// Listeners run in the order added; a listener may clear or extend the list while it runs,
// which takes effect from the next invocation.
class UiEvent {
public:
    void AddListener(std::function<void()> fn);
    void RemoveAllListeners() { listeners_.clear(); }
    void Invoke();
    std::size_t ListenerCount() const { return listeners_.size(); }

private:
    std::vector<std::function<void()>> listeners_;
};

class Button : public Selectable {
    ENG_COMPONENT(Button)

public:
    Button() = default;
    // Listeners are bound by the code that owns a screen, so a copy starts with none.
    Button(const Button& other) : Selectable(other) {}

    UiEvent onClick;

    void OnPointerClick() override { onClick.Invoke(); }
    std::string DumpValue() const override { return interactable ? "button" : "button(not interactable)"; }
};

}  // namespace eng
