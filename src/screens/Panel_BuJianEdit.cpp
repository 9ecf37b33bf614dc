/*
 * Shows one part slot and offers the actions its state allows. LoadBuJianMessage is both the entry
 * and the rebuild path: it stores the type and callback, hides the optional buttons, reads the
 * remaining load and then fills in either the fused part or the empty slot. The button handlers
 * capture the part, and its skill state, as they were at that load, so each change made here is
 * followed by a reload that binds them afresh. The part data itself is read and changed through
 * BuJianManager.
 */
#include "screens/Panel_BuJianEdit.h"

#include <stdexcept>

#include "core/AudioManager.h"
#include "core/MyTool.h"
#include "core/ui/Bind.h"
#include "core/ui/UiFind.h"
#include "core/ui/comScrollText.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "progression/BuJianManager.h"
#include "progression/QiHunManager.h"
#include "progression/UserManager.h"
#include "rules/SkillDiErBeiDong.h"

namespace {

// A node without a button throws with its name, so a layout mistake shows up when the button is
// bound and not as a dead click.
eng::Button& ButtonOn(eng::Node& n) {
    eng::Button* b = n.GetComponent<eng::Button>();
    if (!b) throw std::runtime_error(n.name() + ": not a button");
    return *b;
}

void Bind(eng::Node& n, std::function<void()> action) {
    uikit::Bind(ButtonOn(n), std::move(action));
}

// What the spirit in use binds to this part type.
std::string NengLiLine(const std::string& bType) {
    // There are three outcomes: a grey note when no spirit is in use, the ability of an activated
    // slot of this part type, or a grey note when no such slot has one.
    const Ref<QiHun> spirit = QiHunManager::GetQiHunIsUsing();
    if (!spirit) return "\n能力：<color=#6C6C6C>无器魂</color>";
    if (spirit->QBuJianList)
        for (const auto& slot : *spirit->QBuJianList)
            if (slot && slot->BType == bType && slot->BIsJiHuo && slot->BNengLiObj)
                return "\n能力：<color=#4B0091>" + slot->BNengLiObj->NName + "</color> <color=#003D79>[" +
                       slot->BNengLiObj->NDesc + "</color>]";
    return "\n能力：<color=#6C6C6C>未激活</color>";
}

// Types without a pool of second passives have nothing to activate or re-roll.
bool HasDiErBeiDongPool(const std::string& bType) { return !rules::DiErBeiDongPool(bType).empty(); }

}  // namespace

// The window is five levels either way: level 12 gives 7 to 17. Below level 5 the lower end is 0,
// which the picker reads as no bound, so level 3 gives 0 to 8.
int Panel_BuJianEdit::LevelMin(const BuJian& part) { return part.BLevel >= 5 ? part.BLevel - 5 : 0; }

// Above level 55 the upper end jumps to 70 instead of following the part: level 55 gives 60, level
// 56 gives 70.
int Panel_BuJianEdit::LevelMax(const BuJian& part) { return part.BLevel > 55 ? 70 : part.BLevel + 5; }

std::string Panel_BuJianEdit::QiangHuaColorWord(int pinZhi) {
    switch (pinZhi) {
        case 1: return "白色";
        case 2: return "绿色";
        case 3: return "蓝色";
        case 4: return "紫色";
        default: return "";
    }
}

void Panel_BuJianEdit::FindWidgets() {
    const eng::Node& c = uifind::NodeAt(node(), "Canvas/Image_content");
    class_show = uifind::Ref<comScrollText>(c, "comScrollText");
    btn1 = uifind::Ref<eng::Button>(c, "comButton1");
    btn1_text = uifind::Ref<eng::Text>(c, "comButton1/Text");
    tran_btn2 = eng::NodeRef(uifind::NodeAt(c, "comButton2"));
    tran_btn3 = eng::NodeRef(uifind::NodeAt(c, "comButton3"));
    tran_btn4 = eng::NodeRef(uifind::NodeAt(c, "comButton4"));
    tran_btn5 = eng::NodeRef(uifind::NodeAt(c, "comButton5"));
    tran_btn6 = eng::NodeRef(uifind::NodeAt(c, "comButton6"));
    tran_btn7 = eng::NodeRef(uifind::NodeAt(c, "comButton7"));
}

void Panel_BuJianEdit::LoadBuJianMessage(std::string bType_, std::function<void()> callback_) {
    bType = std::move(bType_);
    callback = std::move(callback_);
    if (!class_show) FindWidgets();
    // ShowPartButtons only ever switches buttons on, and an empty slot does not call it, so
    // without this step the buttons of the previous state would stay visible.
    for (eng::NodeRef* b : {&tran_btn2, &tran_btn3, &tran_btn4, &tran_btn5, &tran_btn6, &tran_btn7}) (*b)->SetActive(false);
    const List<Ref<BuJian>> fused = BuJianManager::GetBuJianListByTiaoJian(1, bType);
    // Read before the branch because the empty slot prints this number and OnBuJianPicked later
    // measures the chosen part against it.
    currShengYuFuHe = UserManager::GetCurrShengYuFuHe();
    if (fused && !fused->empty() && fused->front())
        LoadFusedPart(fused->front());
    else
        LoadEmptySlot();
}

// The parameters are taken by value, so the members are copied before the load assigns them again.
void Panel_BuJianEdit::Reload() { LoadBuJianMessage(bType, callback); }

void Panel_BuJianEdit::Notify() {
    if (callback) callback();
}

void Panel_BuJianEdit::Toast(const std::string& text, int colorType) { OpenWaringForm(text, colorType, 1.5f); }

void Panel_BuJianEdit::LoadEmptySlot() {
    const std::string c = MyTool::GetColorComText();
    class_show->setCurrTextShow("<color=#5B5B5B>部位：<color=" + c + ">" + bType + "</color>" +
                                "\n融合：<color=#ff7575>还没融合部件</color>" + "\n负荷：<color=" + c +
                                ">当前剩余负荷值 <color=" + c + ">" + std::to_string(currShengYuFuHe) +
                                "</color></color></color>");
    btn1_text->text = "<color=blue>选择</color>";
    uikit::Bind(*btn1, [this] { DoSelectBuJian(); });
}

void Panel_BuJianEdit::LoadFusedPart(const Ref<BuJian>& part) {
    class_show->setCurrTextShow("<color=#5B5B5B>" + BuJianManager::GetBuJianShowMessageByBuJianObj(part) +
                                NengLiLine(part->BType) + "</color>");
    btn1_text->text = "<color=#AE0000>卸下</color>";
    uikit::Bind(*btn1, [this, part] { DoXieZai(part); });
    ShowPartButtons(part);
}

void Panel_BuJianEdit::ShowPartButtons(const Ref<BuJian>& part) {
    // Rejection of 1 or more withholds strengthening, the skill switch and fusion until it is
    // cleared; taking the part out and the second-attribute buttons do not depend on it.
    const bool noPaiYi = part->BPaiYiValue < 1;
    if (part->BPinZhi != kZuiGaoPinZhi && noPaiYi) {
        tran_btn2->SetActive(true);
        Bind(*tran_btn2, [this, part] { DoQiangHua(part); });
    }
    const Ref<Skill::Skill_ZhuDong> skill = BuJianManager::GetBuJianSkillZhuDong(part);
    if (skill && noPaiYi) {
        tran_btn3->SetActive(true);
        // The state is fixed at load time and the click asks for its opposite; the reload after
        // the switch renews both the label and the captured value.
        const bool on = part->BIsKaiQiSkill;
        uifind::Need<eng::Text>(*tran_btn3, "Text").text =
            on ? "<color=red>关闭" + skill->SName + "</color>" : "<color=blue>开启" + skill->SName + "</color>";
        Bind(*tran_btn3, [this, part, on] { DoSwitchSkill(part, !on); });
    }
    // The limit is inclusive: a part with a count of 9 can be fused once more, one with 10 is no
    // longer offered it.
    if (part->BRongHeCount <= kMaxRongHeCount && noPaiYi) {
        tran_btn4->SetActive(true);
        Bind(*tran_btn4, [this, part] { DoRongHe(part); });
    }
    if (part->BPaiYiValue > 0) {
        tran_btn5->SetActive(true);
        Bind(*tran_btn5, [this, part] { DoXiaoChuPaiYi(part); });
    }
    const bool enoughPassives = part->BSkill_BeiDongList && part->BSkill_BeiDongList->size() >= kDiErBeiDongNeedCount;
    const bool hasSecond = part->BSkill_BeiDong2 != nullptr;
    const bool pool = HasDiErBeiDongPool(part->BType);
    // An existing second attribute can be switched even if its type has no pool, while activating
    // a first one needs the pool to draw from.
    if (enoughPassives && (hasSecond || pool)) {
        tran_btn6->SetActive(true);
        uifind::Need<eng::Text>(*tran_btn6, "Text").text = hasSecond ? "切换属性" : "激活属性";
        Bind(*tran_btn6, [this, part, hasSecond] { hasSecond ? DoQieHuanShuXing(part) : DoJiHuoShuXing(part); });
        // A re-roll needs more than a switch does: the second attribute must be the one switched
        // on, and the type must have a pool.
        if (hasSecond && part->BIsDiErBeiDong && pool) {
            tran_btn7->SetActive(true);
            Bind(*tran_btn7, [this, part] { DoChongZhiShuXing(part); });
        }
    }
}

// ---- fusing into the empty slot and taking out ---------------------------------------------

void Panel_BuJianEdit::DoSelectBuJian() {
    AudioManager::PlayYinXiao(AudioManager::YinXiao::翻书, false);
    // One item is asked for, and the two zeros leave the level unbounded, unlike the window that
    // LevelMin and LevelMax describe.
    OpenGoodsPicker("部件", bType, 1, [this](const Ref<Goods>& picked) { OnBuJianPicked(picked); }, 0, 0);
}

void Panel_BuJianEdit::OnBuJianPicked(const Ref<Goods>& picked) {
    if (!picked) return;
    // The picker returns a Goods entry, so the part behind it is looked up by its own id to check
    // the type and load.
    const Ref<BuJian> part = BuJianManager::GetBuJianById(picked->GBuJianId);
    // The picker matches names that contain the type word; only a bag part of this very type
    // fits this slot, and only while the slot is still empty.
    if (!part || part->BType != bType || picked->GPosition != 0) return;
    const List<Ref<BuJian>> fused = BuJianManager::GetBuJianListByTiaoJian(1, bType);
    if (fused && !fused->empty()) return;
    // A switched-on second attribute brings its extra load along into the artifact.
    if (currShengYuFuHe < BuJianManager::GetBuJianFuHeValue(part)) {
        // Only a part heavier than the remaining load ends here: with 10 left, a load of 10 is
        // still fused and 11 is refused.
        Toast("已超出最大负荷值！", 0);
        return;
    }
    // Fusing goes by the id of the bag entry, whereas DoXieZai takes the part out by the part's
    // own id; the two are not interchangeable.
    BuJianManager::ZhuangBeiBuJian(picked->GId);
    Notify();
    Reload();
}

void Panel_BuJianEdit::DoXieZai(const Ref<BuJian>& part) {
    AudioManager::PlayYinXiao(AudioManager::YinXiao::点击, false);
    BuJianManager::XieZaiBuJian(part->Id);
    Notify();
    Reload();
}

void Panel_BuJianEdit::DoSwitchSkill(const Ref<BuJian>& part, bool on) {
    AudioManager::PlayYinXiao(AudioManager::YinXiao::点击, false);
    // The flag is set on the part object itself, so the list must be saved afterwards for the
    // switch to last, and the reload then shows the new state.
    part->BIsKaiQiSkill = on;
    BuJianManager::SaveBuJianList();
    Reload();
    Notify();
}
