// The multi-item picker: the entries on offer below, the chosen ones above. Rows move whole
// stacks ("快速") or counted parts of stacks between the lists; submitting hands the opener a
// map from entry identifier to chosen count. It takes nothing itself.
#pragma once

#include <vector>

#include "core/records/Records.h"
#include "core/ui/FormDecls.h"

class Panel_GoodsSelect_more : public BaseFormBehaviour {
    ENG_COMPONENT(Panel_GoodsSelect_more)

public:
    static constexpr const char* kQuick = "快速";
    static constexpr const char* kCounted = "数量";
    static constexpr const char* kUp = "上";
    static constexpr const char* kDown = "下";

    Panel_GoodsSelect_more() { pageCount = 20; }
    Panel_GoodsSelect_more(const Panel_GoodsSelect_more& other) : BaseFormBehaviour(other), pageCount(other.pageCount) {}

    eng::NodeRef tran_content_up;
    eng::ComponentRef<comToggle> class_toggle;
    eng::NodeRef tran_content_down;
    eng::ComponentRef<eng::Button> btn_tijiao;
    eng::ComponentRef<eng::ScrollRect> scrollrect;

    IntDict dic_select;
    std::vector<Ref<Goods>> list_has;
    std::function<void(const IntDict&)> callback;
    std::string currSelectWay = kQuick;
    std::string currSelectGoodsPosition;
    std::string currSelectGoodsId;
    int currIndex_search = 0;
    int totPage = 0;
    bool isLoading = false;
    int pageCount = 20;

    // goodsBaseNamelist: the item kinds on offer; the word "随从装备" adds unworn follower gear.
    void LoadGoodsSelectMoreMessage(const List<Str>& goodsBaseNamelist, std::function<void(const IntDict&)> callback_);
    // Appends the rows of page currIndex_search to the available list.
    void LoadGoodsPage();
    void OnScrollChanged(eng::Vec2 normalized);
    // A press on a row of that list ("上" or "下") for that entry.
    void PressRow(const std::string& position, const std::string& gId);
    void DoTiJiao();

private:
    void FindAndBindWidgets();
    Ref<Goods> Entry(const std::string& gId) const;
    int Chosen(const std::string& gId) const;
    // Shows the entry in a list with that count: updates its row there, or appends one.
    void ShowRow(eng::Node& list, const Ref<Goods>& g, int count);
    void RemoveRow(eng::Node& list, const std::string& gId);
    void ReturnAll(const Ref<Goods>& g);
    void ChooseMore(const Ref<Goods>& g, int n);
    void GiveBack(const Ref<Goods>& g, int n);
    void MoveRule();
};

// Places the hidden picker (named after its class) under the canvas and registers its row.
eng::Node& BuildPanel_GoodsSelect_more(eng::Node& canvas);
