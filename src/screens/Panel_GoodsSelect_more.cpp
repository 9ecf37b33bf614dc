/*
 * Moves entries between an available list below and a chosen list above, then hands the choice to
 * the opener. Loading gathers the entries in list_has, and the lower list is filled from it page
 * by page as it is scrolled. A row press records its list and entry, and MoveRule moves the whole
 * stack or asks for a count. The chosen counts live in dic_select; a lower row shows the stack
 * less that count, so the map and both lists must change together.
 */
#include "screens/Panel_GoodsSelect_more.h"

#include <algorithm>
#include <utility>

#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "core/ui/Bind.h"
#include "core/ui/UiFind.h"
#include "core/ui/comToggle.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/ui/ScrollRect.h"
#include "progression/GoodsManager.h"
#include "screens/BagPages.h"
#include "screens/one_obj_prefab.h"

namespace {

constexpr const char* kFollowerGear = "随从装备";

// A row of that entry still in the list (a removed row lingers until the frame ends).
eng::Node* RowOf(eng::Node& list, const std::string& gId) {
    for (int i = 0; i < list.ChildCount(); ++i) {
        eng::Node* row = list.GetChild(i);
        if (row && row->name() == gId && !row->IsDestroyPending()) return row;
    }
    return nullptr;
}

}  // namespace

void Panel_GoodsSelect_more::LoadGoodsSelectMoreMessage(const List<Str>& goodsBaseNamelist,
                                                        std::function<void(const IntDict&)> callback_) {
    currSelectWay = kQuick;
    callback = std::move(callback_);
    // A new map instead of emptying the old one, which DoTiJiao may have handed to an opener that
    // still holds it.
    dic_select = NewDict<int>();
    list_has.clear();
    if (const auto bag = GoodsManager::GetGoodsListByTiaoJian(0, "", ""))
        for (const auto& g : *bag)
            if (g && ListHolds(goodsBaseNamelist, g->GName_base)) list_has.push_back(g);
    // Follower gear comes from a separate list and is wrapped as Goods, so the paging and moving
    // code treats both kinds alike.
    if (ListHolds(goodsBaseNamelist, kFollowerGear))
        if (const auto pieces = GoodsManager::GetGoods_SuiCongListByTiaoJian(0, ""))
            for (const auto& p : *pieces)
                if (p)
                    if (auto view = GoodsManager::GetGoodsObjByGoods_SuiCong(p)) list_has.push_back(view);

    if (!btn_tijiao) FindAndBindWidgets();
    class_toggle->LoadToggleGroup_DanXuan(kQuick, [this](const std::string& way) { currSelectWay = way; });
    uikit::Bind(*btn_tijiao, [this] { DoTiJiao(); });

    currIndex_search = 0;
    const int n = static_cast<int>(list_has.size());
    // Rounds up: 41 entries at 20 a page give 60 / 20 = 3 pages, and none give 0. The test also
    // avoids dividing by zero.
    totPage = pageCount > 0 ? (n + pageCount - 1) / pageCount : 0;
    XiaoHuiAllChildObj_fromPool(*tran_content_up);
    XiaoHuiAllChildObj_fromPool(*tran_content_down);
    // A new list starts at its top, so a view left at the bottom does not page on by itself.
    scrollrect->ScrollTo({0.f, 0.f});
    LoadGoodsPage();
}

void Panel_GoodsSelect_more::FindAndBindWidgets() {
    const eng::Node& c = uifind::NodeAt(node(), "Canvas/Image_content");
    tran_content_up = eng::NodeRef(uifind::NodeAt(c, "Scroll View_to/Viewport/Content"));
    class_toggle = uifind::Ref<comToggle>(c, "comToggle");
    tran_content_down = eng::NodeRef(uifind::NodeAt(c, "Scroll View_from/Viewport/Content"));
    btn_tijiao = uifind::Ref<eng::Button>(c, "comButton_tijiao");
    scrollrect = uifind::Ref<eng::ScrollRect>(c, "Scroll View_from");
    // Added with the widget lookup, not at each load; otherwise every reopening would add a
    // listener and one scroll would be handled several times.
    scrollrect->onValueChanged.AddListener([this](eng::Vec2 n) { OnScrollChanged(n); });
}

void Panel_GoodsSelect_more::LoadGoodsPage() {
    // An entry cannot be chosen before its row has appeared, so a newly paged row starts with the
    // full count.
    LoadPage(*this, list_has.size(),
             [this](std::size_t i) { ShowRow(*tran_content_down, list_has[i], list_has[i]->GCount); });
}

void Panel_GoodsSelect_more::OnScrollChanged(eng::Vec2 normalized) { LoadNextPageAtEnd(*this, normalized); }

Ref<Goods> Panel_GoodsSelect_more::Entry(const std::string& gId) const {
    for (const auto& g : list_has)
        if (g->GId.str() == gId) return g;
    return nullptr;
}

int Panel_GoodsSelect_more::Chosen(const std::string& gId) const {
    const int* s = dic_select ? dic_select->find(gId) : nullptr;
    return s ? *s : 0;
}

void Panel_GoodsSelect_more::ShowRow(eng::Node& list, const Ref<Goods>& g, int count) {
    // A row removed earlier in this frame is not found, so an entry that returns at once gets a
    // new row.
    eng::Node* row = RowOf(list, g->GId);
    if (!row) {
        row = &CreateGameObj_fromPool(kOneObjPrefab, list);
        row->SetName(g->GId);
        auto& btn = uifind::Need<eng::Button>(*row, "");
        // A pooled row may still carry the handler of the entry it showed before.
        btn.onClick.RemoveAllListeners();
        const std::string position = &list == tran_content_up.get() ? kUp : kDown;
        const std::string gId = g->GId;
        // Keeps the identifier, not the entry: MoveRule looks it up again and ignores a press
        // whose entry is no longer in list_has.
        btn.onClick.AddListener([this, position, gId] { PressRow(position, gId); });
    }
    // A part of a stack is shown through a copy: the entry itself is the opener's and stays whole.
    Ref<Goods> shown = g;
    if (count != g->GCount) {
        shown = MyTool::CloneObj(g);
        shown->GCount = count;
    }
    uifind::Need<eng::Text>(*row, "comText").text = GoodsManager::GetGoodsShowNameByGoodsObj(shown, true);
}

void Panel_GoodsSelect_more::RemoveRow(eng::Node& list, const std::string& gId) {
    if (eng::Node* row = RowOf(list, gId)) eng::Destroy(row);
}

void Panel_GoodsSelect_more::PressRow(const std::string& position, const std::string& gId) {
    AudioManager::PlayYinXiao(AudioManager::YinXiao::翻书, false);
    currSelectGoodsPosition = position;
    currSelectGoodsId = gId;
    MoveRule();
}

void Panel_GoodsSelect_more::ReturnAll(const Ref<Goods>& g) {
    RemoveRow(*tran_content_up, g->GId);
    // Dropped, not set to 0, so that DoTiJiao sees an empty map once everything has been returned.
    dic_select->Remove(g->GId);
    ShowRow(*tran_content_down, g, g->GCount);
}

void Panel_GoodsSelect_more::ChooseMore(const Ref<Goods>& g, int n) {
    // With 4 of 10 chosen, 3 more make 7 above and leave 3 below; 6 or more make 10, and the lower
    // row goes.
    const int s = std::min(Chosen(g->GId) + n, g->GCount);
    dic_select->Set(g->GId, s);
    ShowRow(*tran_content_up, g, s);
    if (s >= g->GCount) RemoveRow(*tran_content_down, g->GId);
    else ShowRow(*tran_content_down, g, g->GCount - s);
}

void Panel_GoodsSelect_more::GiveBack(const Ref<Goods>& g, int n) {
    const int s = Chosen(g->GId);
    // With 7 of 10 chosen, giving back 3 leaves 4 above and 6 below; giving back 7 or more returns
    // the whole stack.
    if (n >= s) {
        ReturnAll(g);
        return;
    }
    dic_select->Set(g->GId, s - n);
    ShowRow(*tran_content_up, g, s - n);
    ShowRow(*tran_content_down, g, g->GCount - (s - n));
}

void Panel_GoodsSelect_more::MoveRule() {
    if (currSelectGoodsPosition.empty() || currSelectGoodsId.empty()) return;
    const Ref<Goods> g = Entry(currSelectGoodsId);
    if (!g || !dic_select) return;
    const bool up = currSelectGoodsPosition == kUp;
    const int s = Chosen(g->GId);
    // Quick mode moves all that is left: with 4 of 10 chosen, a press below takes the other 6 and
    // a press above returns the 4.
    if (currSelectWay == kQuick) {
        if (up) ReturnAll(g);
        else ChooseMore(g, g->GCount - s);
        return;
    }
    const int most = up ? s : g->GCount - s;
    // Nothing left to move that way: a count dialog of range 1..0 would only stall the player.
    if (most < 1) return;
    // The answer works on the captured entry and direction, so a later change of the current
    // selection cannot redirect it.
    OpenCountSetForm(1, most, [this, g, up](int n) {
        if (n < 1) return;
        if (up) GiveBack(g, n);
        else ChooseMore(g, n);
    }, 1);
}

void Panel_GoodsSelect_more::DoTiJiao() {
    AudioManager::PlayYinXiao(AudioManager::YinXiao::点击, false);
    if (!dic_select || dic_select->empty()) {
        OpenWaringForm("没选中任何物品", 0, 1.5f);
        return;
    }
    // Local copies keep the function and the map alive through the call, even if it changes the
    // members.
    const auto cb = callback;
    const IntDict result = dic_select;
    if (cb) cb(result);
    node().SetActive(false);
}
