// The cost confirmation: the items, energy and soul power a deed needs against what the
// player has. Confirming takes all of it, saves, and runs the opener's callback; cancelling
// takes nothing.
#pragma once

#include "core/records/Records.h"
#include "core/ui/FormDecls.h"

class Panel_SureGoodsNeedForm : public BaseFormBehaviour {
    ENG_COMPONENT(Panel_SureGoodsNeedForm)

public:
    Panel_SureGoodsNeedForm() = default;
    Panel_SureGoodsNeedForm(const Panel_SureGoodsNeedForm& other) : BaseFormBehaviour(other) {}

    eng::ComponentRef<comScrollText> text_show;
    eng::ComponentRef<eng::Button> btn_sure;
    eng::ComponentRef<eng::Button> btn_canel;

    // list_goods: GName, GCount (needed) and GLevel (lowest acceptable) of each needed item.
    void LoadGoodsNeedsMessage(const List<Ref<Goods>>& list_goods, std::function<void()> callback, int val_nengliang,
                               int val_hunli);

    // The stack a need is met from: the lowest-level unfused bag entry of that name at or above
    // the level (bag order among equal levels); null when there is none.
    static Ref<Goods> StackFor(const Goods& need);

private:
    struct Payment {
        bool bol_has = true;
        int val_nengliang = 0;
        int val_hunli = 0;
        IntDict dic_goods;
        std::function<void()> callback;
    };
    std::string ItemLine(const Ref<Goods>& need, Payment& pay) const;
    static std::string PointsLine(const std::string& what, int need, int have, Payment& pay);
    void Confirm(Payment pay);  // by value: the callback may load the dialog again
};

// Places the hidden dialog (named after its class) under the canvas.
eng::Node& BuildPanel_SureGoodsNeedForm(eng::Node& canvas);
