// The timed banner: a text shown for a number of seconds of shown time, after which the
// callback of the latest load runs once and the banner hides.
#pragma once

#include "core/ui/FormDecls.h"

class Panel_showTempMsg : public BaseFormBehaviour {
    ENG_COMPONENT(Panel_showTempMsg)

public:
    Panel_showTempMsg() = default;
    Panel_showTempMsg(const Panel_showTempMsg& other) : BaseFormBehaviour(other) {}

    eng::ComponentRef<eng::Text> text_showText;
    std::function<void()> callback;
    float closeTime = 0;

    void LoadTempMessage(const std::string& showText, float closeTime_, std::function<void()> callback_);

protected:
    void Update(float dt) override;

private:
    bool loaded_ = false;
    unsigned loads_ = 0;
};
