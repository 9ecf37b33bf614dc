// One worn follower-gear piece: its detail and the button that destroys it (the only way a
// piece leaves its slot).
#pragma once

#include "core/records/Records.h"
#include "core/ui/FormDecls.h"

class Panel_GoodsSuiCong : public BaseFormBehaviour {
    ENG_COMPONENT(Panel_GoodsSuiCong)

public:
    Panel_GoodsSuiCong() = default;
    // A copy looks its widgets up again at its first load.
    Panel_GoodsSuiCong(const Panel_GoodsSuiCong& other) : BaseFormBehaviour(other) {}

    eng::ComponentRef<comScrollText> show_content;
    eng::ComponentRef<eng::Button> btn_1;
    Ref<Goods::Goods_SuiCong> currObj;
    std::function<void()> callback;

    void LoadSuiCongGoodsMesage(const Ref<Goods::Goods_SuiCong>& sObj, std::function<void()> callback_);
    void DoCuiHui();
};

// Places the hidden screen (named after its class) under the canvas; before the common dialogs.
eng::Node& BuildPanel_GoodsSuiCong(eng::Node& canvas);
