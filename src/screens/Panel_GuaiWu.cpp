/*
 * Shows a follower's sheet, fills its two gear slots and decides which action buttons are visible.
 * A load takes the monster, finds its user record by Id, prints a boosted clone and then refreshes
 * the slots and the buttons. What it finds on the way, such as the record, the worn pieces and the
 * trial crystals, stays in members that the button actions use later. After a change the sheet is
 * loaded again through Reload or AfterChange, so those members don't go stale.
 */
#include "screens/Panel_GuaiWu.h"

#include "content/GuaiWuManager.h"
#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "core/ui/Bind.h"
#include "core/ui/UiFind.h"
#include "core/ui/comScrollText.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "progression/GoodsManager.h"
#include "progression/UserManager.h"
#include "screens/Panel_GoodsSelect_one.h"
#include "screens/Panel_GoodsSuiCong.h"

namespace {

// Returns the first match or null. An empty category is passed on as it is, as the trial crystal
// lookup does.
Ref<Goods> FirstInBag(const std::string& category, const std::string& baseName) {
    const auto found = GoodsManager::GetGoodsListByTiaoJian(0, category, baseName);
    return found && !found->empty() ? found->front() : nullptr;
}

// The boss list must not be null, and the caller checks that first. Null entries are skipped and
// so count as done, and an empty list counts as finished.
bool AllBossesDone(const User::UGuaiWuModel& gm) {
    for (const auto& b : *gm.GShiLiangList)
        if (b && !b->IsDone) return false;
    return true;
}

}  // namespace

void Panel_GuaiWu::FindWidgets() {
    const eng::Node& c = uifind::NodeAt(node(), "Canvas/Image_content");
    class_show = uifind::Ref<comScrollText>(c, "comScrollText");
    tran_btn1 = eng::NodeRef(uifind::NodeAt(c, "comButton1"));
    tran_ben2 = eng::NodeRef(uifind::NodeAt(c, "comButton2"));
    tran_btn3 = eng::NodeRef(uifind::NodeAt(c, "comButton3"));
    tran_btn4 = eng::NodeRef(uifind::NodeAt(c, "comButton4"));
    tran_btn5 = eng::NodeRef(uifind::NodeAt(c, "comButton5"));
    btn_huju = uifind::Ref<eng::Button>(c, "Image_huju");
    text_btn_huju = uifind::Ref<eng::Text>(c, "Image_huju/comText");
    btn_wuqi = uifind::Ref<eng::Button>(c, "Image_wuqi");
    text_btn_wuqi = uifind::Ref<eng::Text>(c, "Image_wuqi/comText");
}

void Panel_GuaiWu::LoadGuaiWuMessage(const Ref<GuaiWu>& currGuaiWu_, bool showTunShi_, std::function<void()> callback_) {
    if (!class_show) FindWidgets();
    currGuaiWu = currGuaiWu_;
    showTunShi = showTunShi_;
    callback = std::move(callback_);
    // The members are already set at this point, but the screen hides and no button is bound for
    // the missing monster.
    if (!currGuaiWu) {
        eng::Log::Error("随从信息：没有怪物对象");
        node().SetActive(false);
        return;
    }
    currGM = UserManager::GetUserGuaiWuModelById(currGuaiWu->Id);
    // The sheet shows raises and gear; the stored monster stays as it is.
    const Ref<GuaiWu> shown = GuaiWuManager::CloneGuaiWeuObj(currGuaiWu);
    // Both bonus steps change the object they are given, so they must get the clone. Run on
    // currGuaiWu they would add the same bonuses again at each load.
    GuaiWuManager::ChuLiSuiCongShuXingJiaCheng(shown);
    GuaiWuManager::ChuLiSuiCongZhuangBeiJiaCheng(shown);
    class_show->setCurrTextShow(GuaiWuManager::GetGuaiWuShowMessageByGuaiWuObj(shown));
    LoadSlots();
    LoadButtons();
}

void Panel_GuaiWu::LoadSlots() {
    // Worn pieces are found by the follower's Id. That is why every rebuild of the monster object
    // in the actions copies the old Id across.
    currS_huju = GoodsManager::GetGoods_SuiCongByGuaiWuId(currGuaiWu->Id, "护具");
    currS_wuqi = GoodsManager::GetGoods_SuiCongByGuaiWuId(currGuaiWu->Id, "武器");
    // An empty slot shows its sort name in grey instead of a piece's name.
    text_btn_huju->text = currS_huju ? GoodsManager::GetGoods_SuiCongShowName(currS_huju) : "<color=#4F4F4F>护具</color>";
    text_btn_wuqi->text = currS_wuqi ? GoodsManager::GetGoods_SuiCongShowName(currS_wuqi) : "<color=#4F4F4F>武器</color>";
    uikit::Bind(*btn_huju, [this] { DoSlot("护具"); });
    uikit::Bind(*btn_wuqi, [this] { DoSlot("武器"); });
}

// Chooses the visible buttons and the trial caption from the level, the record and the crystals in
// the bag. All of them stay hidden in read-only mode.
void Panel_GuaiWu::LoadButtons() {
    const int level = currGuaiWu->GLevel;
    goods_shiLian = FirstInBag("", kShiLianShuiJing);
    const bool running = currGM && currGM->GShiLiangList;
    const bool allDone = running && AllBossesDone(*currGM);
    // This crystal is looked up just for a running trial with bosses left. Once all bosses are
    // done it is null, so submitting doesn't spend one.
    goods_qiZha = running && !allDone ? FirstInBag("其它", kQiZhaShuiJing) : nullptr;

    const bool trialLevel = currGM && level == kMaxLevel;
    // A trial that hasn't begun needs its crystal in the bag for the button to appear, while a
    // running one shows it regardless. A level 60 follower with no trial and no crystal gets the
    // reset button alone.
    const bool show2 = trialLevel && !currGM->IsShiLian && (running || goods_shiLian);
    const bool show34 = trialLevel && currGM->IsShiLian;
    tran_btn1->SetActive(showTunShi && level < kMaxLevel);
    tran_btn5->SetActive(showTunShi && level >= kMaxLevel);
    tran_ben2->SetActive(showTunShi && show2);
    tran_btn3->SetActive(showTunShi && show34);
    tran_btn4->SetActive(showTunShi && show34);
    if (show2) {
        // With three of five bosses done, the caption is kXinXi, or kTiJiao if the bag holds a
        // kQiZhaShuiJing. DoShiLian chooses its action by the same conditions, so the two must
        // change together.
        const char* caption = !running ? kKaiQi : (allDone || goods_qiZha) ? kTiJiao : kXinXi;
        uifind::Need<eng::Text>(*tran_ben2, "Text").text = caption;
    }
    uikit::Bind(uifind::Need<eng::Button>(*tran_btn1, ""), [this] { DoWeiYang(); });
    uikit::Bind(uifind::Need<eng::Button>(*tran_ben2, ""), [this] { DoShiLian(); });
    uikit::Bind(uifind::Need<eng::Button>(*tran_btn3, ""), [this] { DoLiLian(); });
    uikit::Bind(uifind::Need<eng::Button>(*tran_btn4, ""), [this] { DoDuiHuan(); });
    uikit::Bind(uifind::Need<eng::Button>(*tran_btn5, ""), [this] { DoHuiGui(); });
}

void Panel_GuaiWu::Reload() {
    // A level-up or a rebuild replaced the monster object; the record holds the current one.
    const auto gm = UserManager::GetUserGuaiWuModelById(currGuaiWu->Id);
    // Without a record the sheet falls back to the monster it already shows. The callback is
    // passed by value, so handing over the member that the load then overwrites is fine.
    LoadGuaiWuMessage(gm ? gm->GuaiWuObj : currGuaiWu, showTunShi, callback);
}

// The opener refreshes first, then the sheet. The callback is copied before the call, so it
// survives if the opener loads this sheet again from inside it.
void Panel_GuaiWu::AfterChange() {
    if (const auto cb = callback) cb();
    Reload();
}

void Panel_GuaiWu::DoSlot(const std::string& gSort) {
    if (!showTunShi) {
        OpenWaringForm("不能这么做", 0, 1.5f);
        return;
    }
    AudioManager::PlayYinXiao(AudioManager::YinXiao::翻书, false);
    // Any sort other than "护具" is treated as the weapon slot.
    const Ref<Goods::Goods_SuiCong> worn = gSort == "护具" ? currS_huju : currS_wuqi;
    if (worn) {
        // Destroying the worn piece reloads this sheet alone. Putting one on goes through
        // AfterChange and so tells the opener as well.
        OpenAndGetFormClass<Panel_GoodsSuiCong>("Panel_GoodsSuiCong").LoadSuiCongGoodsMesage(worn, [this] { Reload(); });
        return;
    }
    // The prefix turns the slot's sort into a picker kind, for example "护具" into "随从护具". The count
    // of 1 and the two zeros ask for a single piece with no level bounds.
    OpenAndGetFormClass<Panel_GoodsSelect_one>("Panel_GoodsSelect_one")
        .LoadGoodsSelectMessage("随从" + gSort, "", 1, [this](const Ref<Goods>& view) { PutOn(view); }, 0, 0);
}

void Panel_GuaiWu::PutOn(const Ref<Goods>& view) {
    const auto piece = view ? GoodsManager::GetGoods_SuiCongById(view->GId) : nullptr;
    if (!piece) return;  // the piece has gone since the picker listed it
    // A piece is worn by having its position set to the follower's Id, while the picker lists the
    // pieces at position 0. The change is saved before the refresh.
    piece->GPosition = currGuaiWu->Id;
    GoodsManager::SaveSuiCongGoodsList();
    AfterChange();
}
