// The text-input dialog: a field starting with a default, a button that empties it and a
// button that hands the text (exactly as typed) to the caller; an empty text is refused with
// a toast and the dialog stays open.
#pragma once

#include "core/ui/FormDecls.h"

class Panel_GetInputMsg : public BaseFormBehaviour {
    ENG_COMPONENT(Panel_GetInputMsg)

public:
    Panel_GetInputMsg() = default;
    Panel_GetInputMsg(const Panel_GetInputMsg& other) : BaseFormBehaviour(other) {}

    eng::ComponentRef<eng::Text> text_title;
    eng::ComponentRef<eng::InputField> input_ctr;
    eng::ComponentRef<eng::Button> btn_clear, btn_sure;

    void LoadGetInputMsg(std::function<void(const std::string&)> callback_, const std::string& val_default,
                         const std::string& title);
};
