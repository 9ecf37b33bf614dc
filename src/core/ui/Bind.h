// Giving a button its one click action. Screens bind their buttons again each time they load,
// so the new action replaces whatever the button did before.
#pragma once

#include <functional>
#include <utility>

#include "engine/Button.h"

namespace uikit {

inline void Bind(eng::Button& b, std::function<void()> action) {
    b.onClick.RemoveAllListeners();
    b.onClick.AddListener(std::move(action));
}

}  // namespace uikit
