/*
 * Turns a follower's skills into pooled rows and sends the chosen one on to the replacement panel
 * that sits beside this one. LoadSkillSelectList finds the widgets on the first load, stores the
 * callback and rebuilds the rows, passives before actives. A row's click runs Choose with the kind
 * word and the skill's name, which charges the coins before the replacement panel opens. The
 * callback is not run here but handed on to that panel.
 */
#include "screens/Image_skillSelect.h"

#include "core/AudioManager.h"
#include "core/ui/Bind.h"
#include "core/ui/UiFind.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "progression/UserManager.h"
#include "screens/Image_skillDuiHuan.h"
#include "screens/Panel_LiLianDuiHuan.h"

namespace {

// The toast belongs to the exchange screen: the panel's own siblings hold no dialogs.
BaseFormBehaviour* ExchangeScreenAbove(const eng::Node& panel) {
    // The search starts at the parent and climbs to the root; without an exchange screen above,
    // the result is null and Choose skips the toast.
    for (eng::Node* n = panel.parent(); n; n = n->parent())
        if (auto* screen = n->GetComponent<Panel_LiLianDuiHuan>()) return screen;
    return nullptr;
}

}  // namespace

void Image_skillSelect::FindWidgets() {
    tran_content = eng::NodeRef(uifind::NodeAt(node(), "Scroll View/Viewport/Content"));
    auto& close = uifind::Need<eng::Button>(node(), "Image_close");
    uikit::Bind(close, [this] { node().SetActive(false); });
    eng::Node* beside = node().parent();
    eng::Node* panel = beside ? beside->Find("Image_skillDuiHuan") : nullptr;
    if (!panel || !panel->GetComponent<Image_skillDuiHuan>())
        throw std::runtime_error("Image_skillSelect: no Image_skillDuiHuan beside it");
    class_skillDuiHuan = eng::ComponentRef<Image_skillDuiHuan>(panel->GetComponent<Image_skillDuiHuan>());
}

void Image_skillSelect::LoadSkillSelectList(const Ref<User::UGuaiWuModel>& currGM, std::function<void()> callback) {
    AudioManager::PlayYinXiao(AudioManager::YinXiao::翻书, false);
    if (!tran_content) FindWidgets();
    callback_ = std::move(callback);
    // The old rows go back to the pool before the null check, so a missing follower leaves an
    // empty list instead of the previous follower's skills.
    XiaoHuiAllChildObj_fromPool(*tran_content);
    if (!currGM || !currGM->GuaiWuObj) return;
    const Ref<GuaiWu>& g = currGM->GuaiWuObj;
    if (g->GSkillList_BeiDong)
        for (const auto& b : *g->GSkillList_BeiDong) {
            if (!b) continue;
            // A passive is identified by SkillName_base although the row shows SkillName; the
            // lambda keeps its own copy because the click comes after this loop has ended.
            const std::string base = b->SkillName_base;
            AddRow("<color=#003E3E>" + b->SkillName + "</color>", [this, currGM, base] { Choose(currGM, "被动", base); });
        }
    if (g->GSkillList_ZhuDong)
        for (const auto& z : *g->GSkillList_ZhuDong) {
            if (!z) continue;
            const std::string name = z->SName;
            AddRow("<color=#5B00AE>" + z->SName + "</color>：" + z->SDesc, [this, currGM, name] { Choose(currGM, "主动", name); });
        }
}

void Image_skillSelect::AddRow(const std::string& caption, std::function<void()> onChoose) {
    eng::Node& row = CreateGameObj_fromPool(kRowPrefab, *tran_content);
    uifind::Need<eng::Text>(row, "comText").text = caption;
    auto& choose = uifind::Need<eng::Button>(row, "Image_doSelect");
    uikit::Bind(choose, std::move(onChoose));
}

// Paid here, saved with the swap (or with the next save of the roster when none is chosen).
void Image_skillSelect::Choose(const Ref<User::UGuaiWuModel>& currGM, const std::string& sType, const std::string& sName) {
    // The price goes in as a negative amount, and a false result ends the choice with this list
    // still open.
    if (!UserManager::AddGuaiWuLiLianBi(currGM->GuaiWuObj->Id, -Panel_LiLianDuiHuan::kXiaoHao)) {
        if (BaseFormBehaviour* screen = ExchangeScreenAbove(node())) screen->OpenWaringForm("需要50历练币", 0, 1.5f);
        return;
    }
    class_skillDuiHuan->node().SetActive(true);
    // The callback is copied, not moved, so a later choice from this list still has it to pass on.
    class_skillDuiHuan->LoadSkillDuiHuanList(currGM->GuaiWuObj, sType, sName, callback_);
    node().SetActive(false);
}
