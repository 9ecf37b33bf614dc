// The single-item picker: bag entries (or unworn follower gear) of one kind; choosing a row
// hands that entry to the opener and hides the picker. It takes nothing itself: the opener
// consumes what was chosen. Scenes "Main", "Fire" and "Fire_TanSuo" each place one beside the
// item detail its rows open.
#pragma once

#include <vector>

#include "core/records/Records.h"
#include "core/ui/FormDecls.h"

class Panel_GoodsSelect_one : public BaseFormBehaviour {
    ENG_COMPONENT(Panel_GoodsSelect_one)

public:
    Panel_GoodsSelect_one() = default;
    Panel_GoodsSelect_one(const Panel_GoodsSelect_one& other) : BaseFormBehaviour(other) {}

    eng::ComponentRef<eng::Text> showTitle;
    eng::NodeRef tran_content;
    std::function<void(const Ref<Goods>&)> callback;

    // sType is one of the six picker kinds; a level bound below 1 is no bound.
    void LoadGoodsSelectMessage(const std::string& sType, const std::string& key, int getCount,
                                std::function<void(const Ref<Goods>&)> callback_, int minLevel, int maxLevel);

    // The entries a kind offers, before the level bounds; an unknown kind offers nothing.
    static std::vector<Ref<Goods>> EntriesOfKind(const std::string& sType, const std::string& key);
    // The title of a kind ("" for an unknown one).
    static std::string TitleOfKind(const std::string& sType);

private:
    void AddRow(const Ref<Goods>& g, int getCount);
    void Choose(const Ref<Goods>& g, int getCount);
};

// Places the hidden picker (named after its class) under the canvas and registers its row.
// Place it beside a Panel_Goods, before the common dialogs.
eng::Node& BuildPanel_GoodsSelect_one(eng::Node& canvas);
