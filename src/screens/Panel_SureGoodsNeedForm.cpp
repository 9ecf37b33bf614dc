/*
 * Shows what a deed costs next to what the player owns, and takes the payment when the player
 * confirms. LoadGoodsNeedsMessage turns each need into one coloured text line, and the line
 * helpers record in a Payment what to take and whether anything is short. That Payment is then
 * copied into the confirm button's listener, so the amounts shown are the amounts Confirm takes.
 * Confirm pays only if no line found a shortage.
 */
#include "screens/Panel_SureGoodsNeedForm.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "content/BaseManager.h"
#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "core/ui/UiFind.h"
#include "core/ui/UiKit.h"
#include "core/ui/comScrollText.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "progression/GoodsManager.h"
#include "progression/UserManager.h"

// Works on a copied vector, so sorting leaves the order of the player's own bag alone. With a need
// of level 3 and stacks of levels 5, 2 and 3, the copy becomes 2, 3, 5 and the level 3 stack is
// returned. Higher stacks are spared while a lower one will do.
Ref<Goods> Panel_SureGoodsNeedForm::StackFor(const Goods& need) {
    std::vector<Ref<Goods>> bag;
    if (const auto& list = CunDangManager::currGoodsList)
        for (const auto& g : *list)
            if (g) bag.push_back(g);
    std::stable_sort(bag.begin(), bag.end(), [](const Ref<Goods>& a, const Ref<Goods>& b) { return a->GLevel < b->GLevel; });
    for (const auto& g : bag)
        if (g->GPosition == 0 && g->GName.str() == need.GName.str() && g->GLevel >= need.GLevel) return g;
    return nullptr;
}

namespace {

// The item text of a need. A need given by name alone takes its sort from the catalogue, since
// the item colour follows the sort and an empty one would leave a broken colour tag.
std::string NeedName(const Ref<Goods>& need) {
    if (!need->GSort.IsNullOrEmpty() || !BaseManager::list_GoodsBase)
        return GoodsManager::GetGoodsShowNameByGoodsObj(need, true);
    for (const auto& k : *BaseManager::list_GoodsBase)
        if (k && k->GName.str() == need->GName.str()) {
            // The sort is filled in on a clone, so the opener's need record is not changed by
            // being displayed.
            auto shown = MyTool::CloneObj(need);
            shown->GSort = k->GSort;
            return GoodsManager::GetGoodsShowNameByGoodsObj(shown, true);
        }
    return GoodsManager::GetGoodsShowNameByGoodsObj(need, true);
}

}  // namespace

// A need must be met by the one stack StackFor returns; counts of several stacks are not added up.
// Needing 3 with 5 in the stack shows a green 5 and notes 3 under that stack's GId; needing 5 with
// 3 shows a red 3 and clears bol_has. Nothing here sets bol_has back to true, so one shortage
// blocks the whole payment.
std::string Panel_SureGoodsNeedForm::ItemLine(const Ref<Goods>& need, Payment& pay) const {
    std::string line = NeedName(need);
    const Ref<Goods> stack = StackFor(*need);
    if (!stack) {
        pay.bol_has = false;
        return line + " / <color=red>无</color>";
    }
    if (stack->GCount < need->GCount) {
        pay.bol_has = false;
        return line + " / <color=red>" + std::to_string(stack->GCount) + "</color>";
    }
    // A count below 1 takes nothing; handing it on would put items back in the bag.
    if (need->GCount >= 1) pay.dic_goods->Set(stack->GId, need->GCount);
    return line + " / <color=#006030>" + std::to_string(stack->GCount) + "</color>";
}

// The blue tag opened here is closed in whichever branch follows. Having exactly the amount is
// enough: 20 needed and 20 owned shows green.
std::string Panel_SureGoodsNeedForm::PointsLine(const std::string& what, int need, int have, Payment& pay) {
    std::string line = "<color=#336666>" + what + "</color> <color=blue>" + std::to_string(need);
    if (have >= need) {
        line += "</color> / <color=#006030>";
    } else {
        line += "</color> / <color=red>";
        pay.bol_has = false;
    }
    return line + std::to_string(have) + "</color>";
}

void Panel_SureGoodsNeedForm::LoadGoodsNeedsMessage(const List<Ref<Goods>>& list_goods, std::function<void()> callback,
                                                    int val_nengliang, int val_hunli) {
    // Starts afresh at each load, so nothing from an earlier deed is carried into this payment.
    Payment pay;
    pay.dic_goods = NewDict<int>();
    pay.val_nengliang = val_nengliang;
    pay.val_hunli = val_hunli;
    pay.callback = std::move(callback);
    if (!text_show) {
        const eng::Node& c = uifind::NodeAt(node(), "Canvas/Image_content");
        text_show = uifind::Ref<comScrollText>(c, "comScrollText");
        btn_sure = uifind::Ref<eng::Button>(c, "comButton1");
        btn_canel = uifind::Ref<eng::Button>(c, "comButton2");
    }
    std::vector<std::string> lines;
    if (list_goods)
        for (const auto& need : *list_goods)
            if (need) lines.push_back(ItemLine(need, pay));
    const User* user = CunDangManager::currUserObj.get();
    // A cost of 0 or less gets no line and is not checked; Confirm skips it by the same test.
    // Without a user record the player counts as having 0.
    if (val_nengliang > 0)
        lines.push_back(PointsLine("需要能量", val_nengliang, user ? user->UNengLiang_curr : 0, pay));
    if (val_hunli > 0) lines.push_back(PointsLine("需要魂力", val_hunli, user ? user->UHunLiCount : 0, pay));

    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
    text_show->setCurrTextShow(text);

    // The dialog is reused, so the old listener must go first; otherwise one click would also take
    // the payment of the deed shown before.
    btn_sure->onClick.RemoveAllListeners();
    btn_sure->onClick.AddListener([this, pay] { Confirm(pay); });
    btn_canel->onClick.RemoveAllListeners();
    btn_canel->onClick.AddListener([this] {
        AudioManager::PlayYinXiao(AudioManager::YinXiao::翻书, false);
        node().SetActive(false);
    });
}

void Panel_SureGoodsNeedForm::Confirm(Payment pay) {
    AudioManager::PlayYinXiao(AudioManager::YinXiao::点击, false);
    // On a shortage the dialog stays open and nothing has been taken yet.
    if (!pay.bol_has) {
        OpenWaringForm("需求的物品不满足！", 0, 1.5f);
        return;
    }
    // The costs are positive numbers, so they are negated to be taken off. Both changes come
    // before SaveUserObj, so one save covers them.
    if (pay.val_nengliang > 0) UserManager::AddNengLiang(-pay.val_nengliang);
    if (pay.val_hunli > 0) UserManager::AddHunLi(-pay.val_hunli);
    UserManager::SaveUserObj();
    GoodsManager::DelGoodsList(pay.dic_goods);
    if (pay.callback) pay.callback();
    node().SetActive(false);
}

eng::Node& BuildPanel_SureGoodsNeedForm(eng::Node& canvas) {
    eng::Node& root = uikit::ScrollTextForm(canvas, "Panel_SureGoodsNeedForm", "所需消耗", "确 定", "取 消");

    return uikit::HiddenWith<Panel_SureGoodsNeedForm>(root);
}
