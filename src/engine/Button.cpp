/*
 * Stores click listeners, ignoring empty ones, and calls them from a copied list.
 */
#include "engine/Button.h"

namespace eng {

void UiEvent::AddListener(std::function<void()> fn) {
    if (fn) listeners_.push_back(std::move(fn));
}

void UiEvent::Invoke() {
    const auto snapshot = listeners_;
    for (const auto& fn : snapshot) fn();
}

}  // namespace eng
