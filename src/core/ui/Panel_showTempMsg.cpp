/*
 * Counts a banner's time down frame by frame, then runs its callback once and hides the node.
 */
#include "core/ui/Panel_showTempMsg.h"

#include "core/ui/UiFind.h"
#include "engine/Node.h"
#include "engine/Text.h"

void Panel_showTempMsg::LoadTempMessage(const std::string& showText, float closeTime_, std::function<void()> callback_) {
    if (!text_showText) text_showText = uifind::Ref<eng::Text>(node(), "Image_content/comText");
    text_showText->text = showText;
    closeTime = closeTime_;
    callback = std::move(callback_);
    loaded_ = true;
    ++loads_;
}

void Panel_showTempMsg::Update(float dt) {
    if (!loaded_) return;
    closeTime -= dt;
    if (closeTime > 0) return;
    // Cleared before the callback runs, because a load made inside the callback sets it again for
    // the next countdown.
    loaded_ = false;
    const unsigned before = loads_;
    // Taken out of the field first, so a callback stored by such a load is not overwritten.
    std::function<void()> cb = std::move(callback);
    callback = nullptr;
    if (cb) cb();
    // A callback that loaded the banner again keeps it up for its own time.
    if (loads_ == before) node().SetActive(false);
}
