// The settlement's three tabs, and the defeat penalty the reward tab applies after a lost run.
#include <string>

#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "core/ui/comScrollText.h"
#include "progression/BuJianManager.h"
#include "progression/GoodsManager.h"
#include "runs/Panel_LastJieSuan.h"
#include "runs/Panel_TanSuo.h"
#include "runs/Panel_TanSuoWrites.h"

namespace {

// Shown for an emergency retreat, whatever the result of the fights.
constexpr const char* kCheTui =
    "\n<color=#4F4F4F>你在本次的战斗中<color=blue>狼狈逃窜</color>了，由于敌人追得比较紧，你不得不<color=red>丢弃所有的战利品</"
    "color>，这是一次十分丢脸的经历，你开始考虑该如何找回场子！</color>";
// The next three are the defeat texts that cost no part: nothing fused, a level still spared, and
// a crystal used up.
constexpr const char* kWeiRongHe =
    "\n<color=#4F4F4F>你在本次的战斗中被击败了，还好身体尚未融合任何的部件，吸取这次的教训吧，也许下次你不会如此幸运！</color>";
constexpr const char* kXianXie =
    "\n<color=#4F4F4F>你在本次的战斗中被击败了，身上融合的部件险些被打散，吸取这次的教训吧，也许下次你不会如此幸运！</color>";
constexpr const char* kFangHu =
    "\n<color=#4F4F4F>你在本次的战斗中被击败了，还好携带了防护水晶，它保护了你融合的部件不被打散，这是一次沉痛的教训，你要学会量力"
    "而行！</color>";
// A run left before its first fight lost nothing and won nothing.
constexpr const char* kWeiZhanDou = "\n<color=#4F4F4F>你在第一场战斗开始之前就离开了，这次探索没有任何收获，也没有任何损失。</color>";

std::string Colored(const std::string& colour, const std::string& text) {
    return "<color=" + colour + ">" + text + "</color>";
}

// Puts an empty list in place of the old one, so that a run which was not won leaves nothing to
// tame.
void ClearTamable(FireModel::TanSuoModel& r) { r.CurrKeShouFuGuaiWuList = NewList<Ref<GuaiWu>>(); }

}  // namespace

// Rebuilds the text of the selected tab from scratch. With no run or no matching data the text
// stays empty and is still sent to the box, which clears what the previous tab showed.
void Panel_LastJieSuan::LoadText() {
    const Ref<FireModel::TanSuoModel> r = TanSuoRun();
    const std::string n = MyTool::GetColorComText(), t = MyTool::GetColorComTuXian();
    std::string text;
    if (currSelectBtnName == kJiangLi) {
        text = JiangLiText();
    } else if (currSelectBtnName == kShangHai && r && r->CurrShangHaiTongJiModelList) {
        for (const auto& m : *r->CurrShangHaiTongJiModelList) {
            if (!m) continue;
            // The total is printed before the pieces but known only after the loop, so the pieces
            // are gathered separately. Values of 120 and 30 give a total of 150 followed by both
            // entries.
            long long total = 0;
            std::string pieces;
            if (m->CurrShangHaiTongJiDicList) {
                for (const auto& [kind, value] : *m->CurrShangHaiTongJiDicList) {
                    total += value;
                    pieces += " [" + Colored(n, kind) + "：" + Colored(t, std::to_string(value)) + "]";
                }
            }
            text += "\n" + Colored(n, m->FName) + " [总计：" + Colored(t, std::to_string(total)) + "]" + pieces;
        }
    } else if (currSelectBtnName == kJiSha && r && r->CurrJiShaDicList) {
        for (const auto& [name, count] : *r->CurrJiShaDicList) {
            text += "\n" + Colored(n, name) + "  × " + Colored(t, std::to_string(count));
        }
    }
    if (comScrollText* box = class_showText.get()) box->setCurrTextShow(text);
}

// Besides building text, this changes the run: the cases other than a win empty the tamable list,
// and a defeat applies its penalty. LoadTanSuoResult draws this tab first, so that happens as soon
// as the settlement opens.
std::string Panel_LastJieSuan::JiangLiText() {
    const Ref<FireModel::TanSuoModel> r = TanSuoRun();
    if (!r) return "";
    const Ref<FireModel::FireJieSuanModel>& j = CunDangManager::currFireJieSuan_temp;
    // Tested before the result, so a retreat after won waves does not list rewards, and a retreat
    // never reaches the defeat penalty.
    if (j && j->IsJinJiCheTui) {
        ClearTamable(*r);
        return kCheTui;
    }
    if (r->TResult == "失败") {
        const std::string text = ShiBaiChengFa();
        ClearTamable(*r);
        return text;
    }
    // Neither won nor lost means no fight was decided, so there is no penalty either.
    if (r->TResult != "胜利") {
        ClearTamable(*r);
        return kWeiZhanDou;
    }
    const std::string n = MyTool::GetColorComText(), t = MyTool::GetColorComTuXian();
    std::string text = "\n<color=#006000>战斗胜利了，您获得如下奖励：</color>";
    // These are the shares Grant will hand out, not the run's totals: after an early leave, 101
    // experience shows as 50.
    text += "\n经验值：" + Colored(t, std::to_string(val_jingyan));
    text += "\n能量值：" + Colored(t, std::to_string(val_nengliang));
    if (!list_goods->empty()) {
        text += "\n获得以下物品：";
        for (const Ref<Goods>& g : *list_goods) {
            if (!g) continue;
            text += "\n" + Colored(n, GoodsManager::GetGoodsShowNameByGoodsObj(g, false) + " × " +
                                          Colored(t, std::to_string(g->GCount)));
        }
        for (const Ref<BuJian>& b : *list_bujian) {
            if (b) text += "\n" + Colored(n, BuJianManager::GetBuJianShowNameByBuJianObj(b) + " × " + Colored(t, "1"));
        }
    }
    if (!dicList_jinghun->empty()) {
        text += "\n获得以下精魂：";
        for (const auto& [family, amount] : *dicList_jinghun) {
            text += "\n" + Colored(n, family + "精魂") + "：" + Colored(t, std::to_string(amount));
        }
    }
    return text;
}

std::string Panel_LastJieSuan::ShiBaiChengFa() {
    // The tab is redrawn whenever the player returns to it. The flag and the stored text make sure
    // that only the first drawing costs a crystal or a part, and later ones repeat the same
    // message.
    if (penaltyDone_) return penaltyText_;
    penaltyDone_ = true;
    const List<Ref<BuJian>> fused = BuJianManager::GetBuJianListByTiaoJian(1, "");
    const Ref<User>& u = CunDangManager::currUserObj;
    if (fused->empty()) {
        penaltyText_ = kWeiRongHe;
    } else if (!u || u->ULevel <= 39) {
        penaltyText_ = kXianXie;
    } else {
        Ref<Goods> crystal;
        // The first bag entry with this base name is used. A missing bag counts as having no
        // crystal.
        if (const auto& bag = CunDangManager::currGoodsList) {
            for (const Ref<Goods>& g : *bag) {
                if (g && g->GName_base == "防护水晶") {
                    crystal = g;
                    break;
                }
            }
        }
        if (crystal) {
            // One crystal is spent in place of the part, so the fused parts stay untouched in this
            // branch.
            KeepGoingAfterWrite([&] { GoodsManager::DelGoodsOne(crystal->GId, 1); });
            penaltyText_ = kFangHu;
        } else {
            // Picks one fused part at random by index, for example 0 to 2 for three parts. The
            // empty case was handled above, so the upper bound is never negative.
            const Ref<BuJian> lost = fused->at(static_cast<std::size_t>(
                MyTool::RollDianOne(0, static_cast<int>(fused->size()) - 1)));
            // The name is copied before the part is deleted, because the message below still needs
            // it.
            const std::string name = lost ? lost->BName.str() : std::string();
            if (lost) KeepGoingAfterWrite([&] { BuJianManager::DelBuJianOne(lost->Id); });
            penaltyText_ = "\n<color=#4F4F4F>你在本次的战斗中被击败了，虽然最终捡回一条命，但是辛苦融合的<color=red>部件 " + name +
                           " 被打散了</color>，这是一次沉痛的教训，你要学会量力而行！</color>";
        }
    }
    return penaltyText_;
}
