/*
 * Connects a button press to hiding the parent node, with no callback on that path.
 */
#include "core/ui/Image_close.h"

#include "core/ui/Bind.h"
#include "core/ui/UiFind.h"
#include "engine/Button.h"
#include "engine/Node.h"

void Image_close::Awake() {
    auto& btn = uifind::Need<eng::Button>(node(), "");
    uikit::Bind(btn, [this] { doCloseEvent(nullptr); });
}

void Image_close::doCloseEvent(const std::function<void()>& callback) {
    // Without a parent nothing is hidden, yet the callback still runs.
    if (eng::Node* above = node().parent()) above->SetActive(false);
    if (callback) callback();
}
