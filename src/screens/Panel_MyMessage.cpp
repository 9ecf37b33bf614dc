/*
 * Fills the player's profile from the current user and bag and reacts to its buttons.
 * LoadMyMessage is both the entry point and the refresh: it resets the tab, then redraws the
 * status text, the load bar with the part rows, and the crystal button. Rows open the part editor,
 * which reports back through OnEdited; the crystal button runs DoTiShengNengLi. After a change
 * both paths call the stored callback and then load again. The other Load methods use widgets that
 * FindWidgets must have found first.
 */
#include "screens/Panel_MyMessage.h"

#include <algorithm>
#include <stdexcept>

#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "core/GameMath.h"
#include "core/ui/Bind.h"
#include "core/ui/UiFind.h"
#include "core/ui/comButtonGroup.h"
#include "core/ui/comScrollText.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/ui/Slider.h"
#include "progression/BuJianManager.h"
#include "progression/GoodsManager.h"
#include "progression/UserManager.h"
#include "screens/Panel_BuJianEdit.h"
#include "screens/one_bujian_prefab.h"

namespace {

// Throws with the node's name when the component is absent, so a wrongly built row fails here and
// not through a null dereference.
eng::Button& ButtonOn(eng::Node& n) {
    eng::Button* b = n.GetComponent<eng::Button>();
    if (!b) throw std::runtime_error(n.name() + ": the row is no button");
    return *b;
}

// A null entry or a bag that is not loaded counts as not in the bag.
bool InBag(const Ref<Goods>& g) {
    const auto& bag = CunDangManager::currGoodsList;
    return g && bag && std::find(bag->begin(), bag->end(), g) != bag->end();
}

}  // namespace

void Panel_MyMessage::FindWidgets() {
    const eng::Node& c = uifind::NodeAt(node(), "Canvas/Image_content");
    class_btn = uifind::Ref<comButtonGroup>(c, "comButtonGroup");
    class_show = uifind::Ref<comScrollText>(c, "comScrollText");
    slider_fuhe = uifind::Ref<eng::Slider>(c, "comSlider_fuhe");
    slider_fuhe_text = uifind::Ref<eng::Text>(c, "comSlider_fuhe/comText");
    tran_content = eng::NodeRef(uifind::NodeAt(c, "Scroll View/Viewport/Content"));
    tran_btn_tiShengNengLi = eng::NodeRef(uifind::NodeAt(c, "comButton_TiShengNengLi"));
}

void Panel_MyMessage::LoadMyMessage(std::function<void()> callback_) {
    // The parameter is a copy, so the reloads can pass the member callback itself and have it
    // moved back in here.
    callback = std::move(callback_);
    // Each load returns to this tab, which is also the first caption in the layout; a caption
    // doubles as the key for GetUserMessageByType.
    currBtnName = "综合";
    if (!class_btn) FindWidgets();
    class_btn->LoadButtonGroup([this](const std::string& caption) {
        currBtnName = caption;
        LoadTextShow();
    });
    LoadTextShow();
    LoadBuJianShow();
    LoadTiShengButton();
}

void Panel_MyMessage::LoadTextShow() { class_show->setCurrTextShow(UserManager::GetUserMessageByType(currBtnName)); }

void Panel_MyMessage::LoadBuJianShow() {
    const int max = UserManager::GetMaxFuHe();
    const int curr = UserManager::GetCurrFuHe();
    // The bar runs from 0 to 100, so 37 of 120 becomes 30.8 and shows as 31. A maximum of zero or
    // less gives 0 and avoids the division.
    const int percent = max <= 0 ? 0 : GameMath::RoundToInt(static_cast<double>(curr) * 100.0 / static_cast<double>(max));
    slider_fuhe->SetValueWithoutNotify(static_cast<float>(percent));
    slider_fuhe_text->text = std::to_string(curr) + " / " + std::to_string(max);

    // Rows go back to the pool before the early return, so a missing user or unlock list leaves no
    // rows of an earlier load.
    XiaoHuiAllChildObj_fromPool(*tran_content);
    const Ref<User>& user = CunDangManager::currUserObj;
    if (!user || !user->UJieSuoBuJianList) return;
    for (const auto& jieSuo : *user->UJieSuoBuJianList)
        if (jieSuo && jieSuo->IsJieSuo) AddBuJianRow(jieSuo->BType);
}

void Panel_MyMessage::AddBuJianRow(const std::string& bType) {
    eng::Node& row = CreateGameObj_fromPool(kOneBuJianPrefab, *tran_content);
    const Ref<BuJian> fused = BuJianManager::GetBuJianByTypeHasZhuangBei(bType);
    std::string up = "<color=#28004D>" + bType + "</color>";
    // The red number appears only above zero; with no fused part the name stands alone and the
    // lower line reads 未融合.
    if (fused && fused->BPaiYiValue > 0) up += " <color=red>" + std::to_string(fused->BPaiYiValue) + "</color>";
    uifind::Need<eng::Text>(row, "Text_up").text = up;
    uifind::Need<eng::Text>(row, "Text_down").text =
        fused ? BuJianManager::GetBuJianShowNameByBuJianObj(fused) : "<color=#5B5B5B>未融合</color>";
    // bType is captured by value because the click comes long after the caller's string reference
    // has ended.
    uikit::Bind(ButtonOn(row), [this, bType] {
        AudioManager::PlayYinXiao(AudioManager::YinXiao::翻书, false);
        OpenAndGetFormClass<Panel_BuJianEdit>("Panel_BuJianEdit").LoadBuJianMessage(bType, [this] { OnEdited(); });
    });
}

// The editor keeps this notification for the rest of the visit, so it must reach the callback
// the profile holds now, not the one it held when the editor was opened.
void Panel_MyMessage::OnEdited() {
    if (callback) callback();
    LoadMyMessage(callback);
}

void Panel_MyMessage::LoadTiShengButton() {
    const List<Ref<Goods>> found = GoodsManager::GetGoodsListByTiaoJian(0, "", kNengLiShuiJing);
    Ref<Goods> first;
    // An empty stack (a damaged file may hold one) is no crystal to spend.
    if (found)
        for (const auto& g : *found)
            if (g && g->GCount >= 1) {
                first = g;
                break;
            }
    tran_btn_tiShengNengLi->SetActive(first != nullptr);
    if (first) uikit::Bind(ButtonOn(*tran_btn_tiShengNengLi), [this, first] { DoTiShengNengLi(first); });
}

void Panel_MyMessage::DoTiShengNengLi(const Ref<Goods>& shuiJing) {
    AudioManager::PlayYinXiao(AudioManager::YinXiao::打造, false);
    // A stack that left the bag since the load pays for nothing.
    if (!InBag(shuiJing) || shuiJing->GCount < 1) {
        // Reloading binds the button to a stack that is still there, or hides it when none is
        // left.
        LoadMyMessage(callback);
        return;
    }
    // A stack of 3 spends 3; a stack of 12 spends 5 and leaves 7 for later presses.
    const int n = std::min(shuiJing->GCount, kMaxShuiJingPerPress);
    auto spend = NewDict<int>();
    (*spend)[shuiJing->GId.str()] = n;
    GoodsManager::DelGoodsList(spend);
    const std::string report = UserManager::DoTiShengZhuJieShuXing(n);
    OpenMessageForm_duan("消耗了 <color=red>" + std::to_string(n) + "</color> 颗能力水晶，提升如下：" + report, "提升结果", 0);
    if (callback) callback();
    // The stack may be used up now, so the button has to be chosen again along with the new status
    // text.
    LoadMyMessage(callback);
}
