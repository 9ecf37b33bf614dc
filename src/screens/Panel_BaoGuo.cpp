/*
 * Shows the bag as a filtered list whose rows are added page by page. LoadGoodsList gathers the
 * entries of the current tab, resets the paging and clears the rows; LoadGoodsPage then adds rows,
 * so the two are called in that order on opening, on a tab change and after a devour. Scrolling
 * only adds further pages from the list already gathered. The footer does not depend on the tab
 * and is refreshed on opening and after a devour.
 */
#include "screens/Panel_BaoGuo.h"

#include <string>

#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "core/ui/Bind.h"
#include "core/ui/UiFind.h"
#include "core/ui/comButtonGroup.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/ui/ScrollRect.h"
#include "progression/GoodsManager.h"
#include "progression/UserManager.h"
#include "screens/BagPages.h"
#include "screens/Panel_Goods.h"

namespace {

// Follower equipment is wrapped into Goods objects here so that rows and paging can treat it like
// the stacks.
void AppendUnwornSuiCong(std::vector<Ref<Goods>>& out) {
    if (const auto pieces = GoodsManager::GetGoods_SuiCongListByTiaoJian(0, ""))
        for (const auto& p : *pieces)
            if (p) out.push_back(GoodsManager::GetGoodsObjByGoods_SuiCong(p));
}

// The tab "装备" takes two sorts, "部件" and "装备"; apart from "全部", the other captions must equal
// GSort exactly, so a stack of sort "材料" shows under "全部" and "材料".
bool OnTab(const Goods& g, const std::string& tab) {
    if (tab == Panel_BaoGuo::kQuanBu) return true;
    if (tab == Panel_BaoGuo::kZhuangBei) return g.GSort == "部件" || g.GSort == "装备";
    return g.GSort == tab;
}

}  // namespace

void Panel_BaoGuo::FindAndBindWidgets() {
    const eng::Node& c = uifind::NodeAt(node(), "Canvas/Image_content");
    class_btnGroup = uifind::Ref<comButtonGroup>(c, "comButtonGroup");
    scrollrect = uifind::Ref<eng::ScrollRect>(c, "Scroll View");
    tran_content = eng::NodeRef(uifind::NodeAt(c, "Scroll View/Viewport/Content"));
    showChengFa = uifind::Ref<eng::Text>(c, "showChengFa");
    btn_huishou = uifind::Ref<eng::Button>(c, "Image_huishou");

    class_btnGroup->LoadButtonGroup([this](const std::string& caption) {
        currSelectBtnName = caption;
        LoadGoodsList();
        LoadGoodsPage();
    });
    scrollrect->onValueChanged.AddListener([this](eng::Vec2 n) { OnScrollChanged(n); });
    uikit::Bind(*btn_huishou, [this] { DoHuiShou(); });
}

void Panel_BaoGuo::LoadBaoGuoMessage(std::function<void()> callback_) {
    currSelectBtnName = kQuanBu;
    callback = std::move(callback_);
    // The recycle button is the last widget looked up, so once it is set the lookups are done, and
    // the scroll listener is not added a second time on later openings.
    if (!btn_huishou) FindAndBindWidgets();
    class_btnGroup->currSelectBtnText = kQuanBu;
    class_btnGroup->SetBtnActive(kQuanBu);
    LoadGoodsList();
    LoadGoodsPage();
    LoadChengFa();
}

void Panel_BaoGuo::LoadGoodsList() {
    list_Goods.clear();
    if (const auto& bag = CunDangManager::currGoodsList)
        for (const auto& g : *bag)
            if (g && g->GPosition == 0 && OnTab(*g, currSelectBtnName)) list_Goods.push_back(g);
    // These pieces do not pass through OnTab, so the two tabs that show them are named here; they
    // follow the stacks in the list.
    if (currSelectBtnName == kQuanBu || currSelectBtnName == kZhuangBei) AppendUnwornSuiCong(list_Goods);

    currIndex_search = 0;
    const int n = static_cast<int>(list_Goods.size());
    // Rounds up: with 32 rows a page, 33 entries give (33 + 31) / 32 = 2 pages and an empty list
    // gives 0. The guard keeps a page size of 0 from dividing by zero.
    totPage = pageCount > 0 ? (n + pageCount - 1) / pageCount : 0;
    XiaoHuiAllChildObj_fromPool(*tran_content);
    // A rebuilt list starts at its top, so a view left at the bottom of a longer list does
    // not page on by itself.
    scrollrect->ScrollTo({0.f, 0.f});
}

void Panel_BaoGuo::LoadGoodsPage() {
    LoadPage(*this, list_Goods.size(), [this](std::size_t i) { AddRow(list_Goods[i]); });
}

void Panel_BaoGuo::OnScrollChanged(eng::Vec2 normalized) { LoadNextPageAtEnd(*this, normalized); }

void Panel_BaoGuo::LoadChengFa() {
    showChengFa->text = "总数量 <color=blue>" + std::to_string(UserManager::GetBeiBaoUsingCount()) +
                        "</color>，气力惩罚：<color=red>" + std::to_string(UserManager::GetQiLiChengFaForBeiBao()) +
                        "</color>";
}

void Panel_BaoGuo::AddRow(const Ref<Goods>& g) {
    eng::Node& row = CreateGameObj_fromPool(kRowPrefab, *tran_content);
    uifind::Need<eng::Text>(row, "comText").text = GoodsManager::GetGoodsShowNameByGoodsObj(g, true);
    auto& btn = uifind::Need<eng::Button>(row, "");
    // The row holds its own reference to the item, not an index, so a rebuilt list_Goods cannot
    // make the click open a different item.
    uikit::Bind(btn, [this, g] { OpenGoods(g); });
}

void Panel_BaoGuo::OpenGoods(const Ref<Goods>& g) {
    AudioManager::PlayYinXiao(AudioManager::YinXiao::翻书, false);
    OpenAndGetFormClass<Panel_Goods>("Panel_Goods").LoadGoodsMessage(g, nullptr, [this] { AfterTunShi(); });
}

void Panel_BaoGuo::AfterTunShi() {
    // The current tab is kept, though the list goes back to its top.
    LoadGoodsList();
    LoadGoodsPage();
    LoadChengFa();
    // A local copy is called because the opener's refresh may load the bag again, which would
    // replace the member while it is still running.
    if (const auto cb = callback) cb();
}
