/*
 * Lets a follower's coins be traded for an attribute raise or a skill swap. Loading shows the
 * follower's remaining raise limits and skills and binds the two buttons. A raise goes through a
 * confirmation, a draw of offers, the payment and the choice of a row, after which the screen
 * reloads itself with the updated follower. A skill swap is passed to the selection panel, and its
 * completion closes the screen. Both paths run the opener's callback so that it can refresh.
 */
#include "screens/Panel_LiLianDuiHuan.h"

#include <string>

#include "content/GuaiWuManager.h"
#include "core/AudioManager.h"
#include "core/ui/Bind.h"
#include "core/ui/UiFind.h"
#include "core/ui/comScrollText.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "progression/UserManager.h"
#include "rules/SkillManager.h"
#include "screens/Image_skillDuiHuan.h"
#include "screens/Image_skillSelect.h"

namespace {

// Returns the first entry for the attribute, or 0 if it was never raised. The list must exist,
// which GetDuiHuanShowText ensures before calling.
int RaisedOf(const User::UGuaiWuModel& gm, const std::string& key) {
    for (const auto& t : *gm.GShuXingUpList)
        if (t && t->TSort == key) return t->TValue;
    return 0;
}

}  // namespace

void Panel_LiLianDuiHuan::FindWidgets() {
    const eng::Node& c = uifind::NodeAt(node(), "Canvas/Image_content");
    text_show = uifind::Ref<comScrollText>(c, "comScrollText");
    btn_tiSheng = uifind::Ref<eng::Button>(c, "comButton1");
    btn_duiHuan = uifind::Ref<eng::Button>(c, "comButton2");
    tran_select = eng::NodeRef(uifind::NodeAt(c, "Image_select"));
    class_skillSelect = uifind::Ref<Image_skillSelect>(c, "Image_skillSelect");
    class_skillDuiHuan = uifind::Ref<Image_skillDuiHuan>(c, "Image_skillDuiHuan");
}

std::string Panel_LiLianDuiHuan::GetDuiHuanShowText(User::UGuaiWuModel& gm) {
    if (!gm.GShuXingUpList) gm.GShuXingUpList = NewList<Ref<User::UTiShengValue>>();
    // Dereferenced without a check below, so callers must pass a model that has its follower
    // object.
    const Ref<GuaiWu>& g = gm.GuaiWuObj;
    std::string s = "<color=#4F4F4F>当前随从：" + GuaiWuManager::GetGuaiWuShowNameByGuaiWuObj(g) +
                    "\n当前历练币：<color=blue>" + std::to_string(gm.LiLianBi) + "</color>\n可提升上限：";
    const IntDict caps = UserManager::GetTiShengShangXianDicList_SuiCong(g->GName_base, g->GTiXing);
    for (const auto& [key, cap] : *caps) {
        // A cap of 30 with 12 already raised leaves 18; an attribute at or above its cap is left
        // out. The wider type keeps the subtraction from overflowing.
        const long long rest = static_cast<long long>(cap) - RaisedOf(gm, key);
        if (rest > 0) s += "\n    " + key + "：<color=blue>" + std::to_string(rest) + "</color>";
    }
    s += "\n被动技能：";
    if (g->GSkillList_BeiDong)
        for (const auto& b : *g->GSkillList_BeiDong)
            if (b) s += "\n    <color=#003E3E>" + b->SkillName + "</color>";
    s += "\n主动技能：";
    if (g->GSkillList_ZhuDong)
        for (const auto& z : *g->GSkillList_ZhuDong)
            if (z) s += "\n    <color=#3A006F>" + SkillManager::GetSkillShowMsgBySkillObj_ZhuDong(z) + "</color>";
    return s + "</color>";
}

void Panel_LiLianDuiHuan::LoadDuiHuanMessage(const Ref<User::UGuaiWuModel>& currGM_, std::function<void()> callback_) {
    if (!btn_tiSheng) FindWidgets();
    currGM = currGM_;
    callback = std::move(callback_);
    // The sub-panels are closed before the follower is checked, so a reload after a choice also
    // removes the offers and one payment cannot buy two raises.
    class_skillSelect->node().SetActive(false);
    tran_select->SetActive(false);
    class_skillDuiHuan->node().SetActive(false);
    if (!currGM || !currGM->GuaiWuObj) {
        // Nothing to spend coins on: the follower is gone (dismissed, or a damaged roster).
        eng::Log::Error("历练币兑换：没有随从对象");
        node().SetActive(false);
        return;
    }
    text_show->setCurrTextShow(GetDuiHuanShowText(*currGM));
    // Both handlers use currGM unchecked and rely on the test above having passed.
    uikit::Bind(*btn_tiSheng, [this] { DoTiSheng(); });
    uikit::Bind(*btn_duiHuan, [this] { DoDuiHuanSkill(); });
}

void Panel_LiLianDuiHuan::DoTiSheng() {
    AudioManager::PlayYinXiao(AudioManager::YinXiao::点击, false);
    if (currGM->LiLianBi < kXiaoHao) {
        OpenWaringForm("需要 <color=blue>" + std::to_string(kXiaoHao) + "</color> 点历练币", 0, 1.5f);
        return;
    }
    // Captured by value so that the confirmation acts on the follower it was asked about, even if
    // currGM is replaced meanwhile.
    const Ref<User::UGuaiWuModel> gm = currGM;
    OpenSureForm(
        "确定要<color=red>花费 <color=blue>" + std::to_string(kXiaoHao) + "</color> 点历练币</color>提升随从属性吗？",
        [this, gm](bool sure) {
            if (!sure) return;
            const std::string id = gm->GuaiWuObj->Id;
            // Drawn before the coins are taken, so a follower with nothing left to raise pays
            // nothing.
            const List<Ref<User::UTiShengValue>> offers = UserManager::ChouQuKeTiShengShuXing_SuiCong(id, kOfferRows);
            if (!offers || offers->empty()) {
                OpenWaringForm("没找到可供兑换的属性", 0, 1.5f);
                return;
            }
            // Checked before asking, but another screen may have spent the coins since.
            if (!UserManager::AddGuaiWuLiLianBi(id, -kXiaoHao)) {
                OpenWaringForm("需要 <color=blue>" + std::to_string(kXiaoHao) + "</color> 点历练币", 0, 1.5f);
                return;
            }
            // Saved before the offers appear: closing them without a choice does not bring the
            // coins back.
            UserManager::SaveUserGuaiWuList();
            ShowOffers(offers);
        },
        "兑换确认");
}

void Panel_LiLianDuiHuan::ShowOffers(const List<Ref<User::UTiShengValue>>& offers) {
    tran_select->SetActive(true);
    for (int i = 1; i <= kOfferRows; ++i) {
        eng::Node& row = uifind::NodeAt(*tran_select, "one_select" + std::to_string(i));
        // Row i shows offer i - 1. With two offers, rows 1 and 2 are shown and row 3 is hidden;
        // rows are reused, so each is switched on or off every time.
        const bool has = static_cast<std::size_t>(i) <= offers->size();
        row.SetActive(has);
        if (!has) continue;
        const Ref<User::UTiShengValue> offer = offers->at(static_cast<std::size_t>(i - 1));
        uifind::Need<eng::Text>(row, "comText").text =
            offer->TSort + "提升 <color=blue>" + std::to_string(offer->TValue) + "</color> 点";
        uikit::Bind(uifind::Need<eng::Button>(row, ""), [this, offer] { TakeOffer(offer); });
    }
}

void Panel_LiLianDuiHuan::TakeOffer(const Ref<User::UTiShengValue>& offer) {
    AudioManager::PlayYinXiao(AudioManager::YinXiao::点击, false);
    const std::string id = currGM->GuaiWuObj->Id;
    UserManager::DoTiShengShuXing_SuiCong(id, offer);
    // A copy is called, so the function stays alive even if the callback reloads this screen and
    // replaces the member.
    if (const auto cb = callback) cb();
    // The model is fetched again by id to show the new values; if the follower no longer exists,
    // the load hides the screen.
    LoadDuiHuanMessage(UserManager::GetUserGuaiWuModelById(id), callback);
}

void Panel_LiLianDuiHuan::DoDuiHuanSkill() {
    AudioManager::PlayYinXiao(AudioManager::YinXiao::点击, false);
    class_skillSelect->node().SetActive(true);
    // Unlike a raise, a finished swap closes the whole screen instead of reloading it.
    class_skillSelect->LoadSkillSelectList(currGM, [this] {
        if (const auto cb = callback) cb();
        node().SetActive(false);
    });
}
