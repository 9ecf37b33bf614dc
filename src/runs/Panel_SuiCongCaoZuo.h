// The party-member pop-up of a training: the member's sheet and the button that sends it away
// for good (nothing is paid back).
#pragma once

#include "core/records/Records.h"
#include "core/ui/FormDecls.h"

class Panel_SuiCongCaoZuo : public BaseFormBehaviour {
    ENG_COMPONENT(Panel_SuiCongCaoZuo)

public:
    Panel_SuiCongCaoZuo() = default;
    // A copy looks its widgets up again at its first load.
    Panel_SuiCongCaoZuo(const Panel_SuiCongCaoZuo& other) : BaseFormBehaviour(other) {}

    eng::ComponentRef<comScrollText> class_text;
    eng::ComponentRef<eng::Button> btn;
    std::function<void()> callback;
    Ref<GuaiWu> currGuaiWuObj;

    void LoadSuiCongCaoZuoMessage(std::function<void()> callback_, const Ref<GuaiWu>& currGuaiWuObj_);
    void DoRemove();
};

eng::Node& BuildPanel_SuiCongCaoZuo(eng::Node& canvas);
