// The item detail: one bag entry's full description, and devouring that entry for energy. It is
// opened from the bag with a refresh callback (devouring allowed) and read-only, without one,
// from the item pickers of the main scene and the battle scenes.
#pragma once

#include "core/records/Records.h"
#include "core/ui/FormDecls.h"

class Panel_Goods : public BaseFormBehaviour {
    ENG_COMPONENT(Panel_Goods)

public:
    Panel_Goods() = default;
    // A copy looks its widgets up again at its first load.
    Panel_Goods(const Panel_Goods& other) : BaseFormBehaviour(other) {}

    eng::ComponentRef<eng::Text> showTitle;
    eng::ComponentRef<comScrollText> showContent;
    eng::ComponentRef<eng::Button> btn1;

    Ref<Goods> gObj;
    Ref<BuJian> bujianObj;
    // Empty for a read-only opening.
    std::function<void()> callback;

    void LoadGoodsMessage(const Ref<Goods>& gObj_, const Ref<BuJian>& bujianObj_, std::function<void()> callback_);
    // The devour button: refused on a read-only opening, else asks first.
    void DoTunShi();
    // Takes the shown entry out for energy, then refreshes the opener and hides the detail.
    void TunShiGoods();

    // Energy a devoured entry gives: count × (level / 10 + 5), whole-number division.
    static int TunShiNengLiang(const Goods& g);

private:
    void FindWidgets();
    void TakeOut(const Goods& g);
};

// Places the hidden detail (named after its class) under the canvas. Place it before the common
// dialogs; scenes "Main", "Fire" and "Fire_TanSuo" all place one.
eng::Node& BuildPanel_Goods(eng::Node& canvas);
