// The bag: the item stacks and loose parts the player carries and the follower equipment no
// follower wears, filtered by tabs and shown a page at a time as the list is scrolled. A
// footer names the stacks held and the stamina penalty they cost in battle; one button
// recycles every white loose part and white unworn piece for energy; a row opens the detail.
#pragma once

#include <vector>

#include "core/records/Records.h"
#include "core/ui/FormDecls.h"
#include "engine/RectTransform.h"
#include "screens/one_obj_prefab.h"

class Panel_BaoGuo : public BaseFormBehaviour {
    ENG_COMPONENT(Panel_BaoGuo)

public:
    static constexpr const char* kRowPrefab = kOneObjPrefab;
    static constexpr const char* kQuanBu = "全部";
    static constexpr const char* kZhuangBei = "装备";

    Panel_BaoGuo() = default;
    // A copy looks its widgets up and binds them again at its first load.
    Panel_BaoGuo(const Panel_BaoGuo& other) : BaseFormBehaviour(other), pageCount(other.pageCount) {}

    eng::ComponentRef<comButtonGroup> class_btnGroup;
    eng::ComponentRef<eng::ScrollRect> scrollrect;
    eng::NodeRef tran_content;
    eng::ComponentRef<eng::Text> showChengFa;
    eng::ComponentRef<eng::Button> btn_huishou;

    std::vector<Ref<Goods>> list_Goods;
    int currIndex_search = 0;
    int totPage = 0;
    int pageCount = 32;
    std::string currSelectBtnName = kQuanBu;
    // The opener's refresh, run after every devour or recycle.
    std::function<void()> callback;
    bool isLoading = false;

    // Opens the bag on tab "全部", page 0.
    void LoadBaoGuoMessage(std::function<void()> callback_);
    // Rebuilds the current tab's list from the live bag and empties the rows.
    void LoadGoodsList();
    // Adds the rows of page currIndex_search.
    void LoadGoodsPage();
    void LoadChengFa();
    // The paging rule, as the scroll view reports its position.
    void OnScrollChanged(eng::Vec2 normalized);
    // The recycle button: asks, then recycles.
    void DoHuiShou();
    void HuiShou();

private:
    void FindAndBindWidgets();
    void AddRow(const Ref<Goods>& g);
    void OpenGoods(const Ref<Goods>& g);
    void AfterTunShi();
};

// Places the hidden bag (named after its class) under the canvas and registers the row
// template it pools. Place it before the common dialogs, beside a Panel_Goods.
eng::Node& BuildPanel_BaoGuo(eng::Node& canvas);
