// The difficulty dialog of a training: three buttons, difficulty 1 to 3; a press hands the
// difficulty to the opener and hides the dialog.
#pragma once

#include "core/ui/FormDecls.h"

class Panel_NanDuSelect : public BaseFormBehaviour {
    ENG_COMPONENT(Panel_NanDuSelect)

public:
    Panel_NanDuSelect() = default;
    // A copy looks its buttons up again at its first load.
    Panel_NanDuSelect(const Panel_NanDuSelect& other) : BaseFormBehaviour(other) {}

    eng::ComponentRef<eng::Button> btn1, btn2, btn3;

    void LoadNanDuXuanZeMessage(std::function<void(int)> callback);
};

// Places the hidden dialog (named after its class) under the canvas. Place it before the
// common dialogs.
eng::Node& BuildPanel_NanDuSelect(eng::Node& canvas);
