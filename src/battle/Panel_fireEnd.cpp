// The stall watch and the end of the fight: the result, the reward tally of an exploration
// fight, the after-battle heal of a training fight and the way back to the run screen.
#include "battle/Panel_fire.h"
#include "content/GuaiWuManager.h"
#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace {

// Gives a new list of the fighters with HP above 0, so the result stays fixed when the side
// changes later. A missing side counts as empty.
List<Ref<FireModel>> Living(const List<Ref<FireModel>>& side) {
    auto out = NewList<Ref<FireModel>>();
    if (!side) return out;
    for (const auto& f : *side) {
        if (f && f->FXue_curr > 0) out->push_back(f);
    }
    return out;
}

struct Tally {
    int hp = 0, energy = 0, exp = 0;
};

// Returns the player's totals but writes the followers' experience straight into the run, so a
// second call would credit them twice. The caller must have created CurrSuiCongJingYanDicList,
// which is used here without a check.
Tally TallyRewards(const FireModel::TanSuoModel& run, const FireModel::FireJieSuanModel& jieSuan) {
    Tally t;
    if (!jieSuan.GuaiWuList) return t;
    const int uLevel = CunDangManager::currUserObj ? CunDangManager::currUserObj->ULevel : 0;
    for (const auto& k : *jieSuan.GuaiWuList) {
        if (!k) continue;
        const std::string type = k->GuaiWuType, size = k->GuaiWuTiXing;
        t.hp += GuaiWuManager::GetAddXueLiangByTiaoJian(k->GuaiWuLevel, type, size) * k->Count;
        t.energy += GuaiWuManager::GetAddNengLiangByTiaoJian(k->GuaiWuLevel, type, size) * k->Count;
        // The player gains experience up to level 59; from level 60 on, HP and energy are still
        // counted.
        if (uLevel <= 59) t.exp += GuaiWuManager::GetAddJingYanByTiaoJian(k->GuaiWuLevel, type, size, uLevel) * k->Count;
        if (!run.CurrChengYuanList) continue;
        for (const auto& f : *run.CurrChengYuanList) {
            if (!f) continue;
            // The value is looked up again for the follower's own level, and half of it is kept: 8
            // becomes 4. Results below 1 leave no entry in the dictionary.
            const int x = GuaiWuManager::GetAddJingYanByTiaoJian(k->GuaiWuLevel, type, size, f->GLevel);
            if (x < 1) continue;
            const int y = MyTool::RoundToInt(static_cast<float>(x) * 0.5f);
            if (y < 1) continue;
            // Adds to what the follower earned from earlier entries or fights of the run, and
            // makes an entry at the first gain.
            if (int* old = run.CurrSuiCongJingYanDicList->find(f->Id.str())) {
                *old += y;
            } else {
                run.CurrSuiCongJingYanDicList->Set(f->Id.str(), y);
            }
        }
    }
    if (run.CurrBuffList) {
        for (const auto& b : *run.CurrBuffList) {
            if (!b || b->BName.str() != "经验") continue;
            // BValue is a percentage on top: 20 turns 150 experience into 180. The first 经验 buff
            // ends the search, so several do not add up, and the followers' shares written above
            // stay as they are.
            t.exp = MyTool::RoundToInt((static_cast<float>(b->BValue) / 100.0f + 1.0f) * static_cast<float>(t.exp));
            break;
        }
    }
    return t;
}

}  // namespace

void Panel_fire::Update(float dt) {
    if (!isFire || !isLoadFromCunDang) return;
    if (isJiHuoLingXia && !isLiLian) DoLingXiaStep(dt);
    // Looked at again in case the heal step ended the fight; the watch must not count on after
    // that.
    if (!isFire) return;
    currWaitTime_tot += dt;
    // Restarts the count each time it passes four seconds, so a fight whose last death did not
    // lead to a check is still settled by the next pass.
    if (currWaitTime_tot > 4.0f) {
        eng::Log::Info("进入防卡战斗验证");
        currWaitTime_tot = 0.0f;
        CheckAndOpenZhanDouJieSuanForm();
    }
}

// The fight is decided when either side has nobody left. The loser is read from the enemies alone:
// if both sides are empty, lost is false and the player wins.
void Panel_fire::CheckAndOpenZhanDouJieSuanForm() {
    ++countZhanDouJieSuanCheck;
    // Only a fight built from a run record has an outcome to write, and only once: a second
    // check would tally the rewards again.
    if (!isLoadFromCunDang || isJieSuan) return;
    const auto e = Living(list_FireModel_di);
    const auto o = Living(list_FireModel_wo);
    if (!e->empty() && !o->empty()) return;
    AudioManager::PlayYinXiao(AudioManager::YinXiao::翻书, false);
    // Both flags are set before any dialog closes or result is written, so Update stops and the
    // commands are refused during the settlement.
    isFire = false;
    isJieSuan = true;
    CloseCommandDialogs();
    if (isLiLian) {
        JieSuanLiLian(!e->empty());
    } else {
        JieSuanTanSuo(!e->empty(), o);
    }
}

void Panel_fire::CloseCommandDialogs() {
    // The fight goes on under these dialogs; once it is decided their buttons can do nothing,
    // and the result banner is not to be drawn across them.
    for (const char* name : {"Panel_sureForm", "Panel_GoodsSelect_one", "Panel_Goods"})
        if (eng::Node* form = FindForm(name)) form->SetActive(false);
}

void Panel_fire::JieSuanLiLian(bool lost) {
    const auto run = CunDangManager::currTanSuoModel_temp;
    const auto jieSuan = CunDangManager::currFireJieSuan_temp;
    if (run && run->CurrFireModelObj) {
        const Ref<FireModel>& me = run->CurrFireModelObj;
        if (jieSuan) jieSuan->Result = lost ? "失败" : "胜利";
        if (lost) {
            me->FXue_curr = 0;
        } else {
            const float rate = run->CurrLiLianModel ? run->CurrLiLianModel->CurrZhangHouHuiFu : 0.0f;
            const int maxXue = me->FGuaiWuObj ? me->FGuaiWuObj->GXue_max : 0;
            // The rate is a fraction of the maximum HP: 0.2 with a maximum of 1000 adds 200.
            // Without a training record it is 0 and nothing is added.
            me->FXue_curr += MyTool::RoundToInt(rate * static_cast<float>(maxXue));
            const int waves = run->CurrGuanQiaObj && run->CurrGuanQiaObj->GuanQiaRecordList
                                  ? static_cast<int>(run->CurrGuanQiaObj->GuanQiaRecordList->size())
                                  : 0;
            // Progress stops at the index of the last wave: with 5 records it goes from 3 to 4 and
            // then stays. Without a record list waves is 0 and it does not move.
            if (run->CurrJinDu < waves - 1) ++run->CurrJinDu;
        }
    }
    eng::LoadScene("Fire_LiLian");
}

// Writes the outcome to the run and the settlement record, then leaves through a banner. Rewards
// go to the run's own totals, not to the user, and a defeat adds none.
void Panel_fire::JieSuanTanSuo(bool lost, const List<Ref<FireModel>>& living_wo) {
    const auto run = CunDangManager::currTanSuoModel_temp;
    const auto jieSuan = CunDangManager::currFireJieSuan_temp;
    if (run && run->CurrFireModelObj && jieSuan) {
        const Ref<FireModel>& me = run->CurrFireModelObj;
        if (lost) {
            jieSuan->Result = "失败";
            me->FXue_curr = 0;
            jieSuan->MsgJieSuan = "<color=red>狼狈逃窜之中丢失了所有的战利品</color>";
        } else {
            jieSuan->Result = "胜利";
            // Starts from 0 and takes the HP of the survivor with the same Id, so a main fighter
            // who fell while the followers won stays at 0 until the reward HP is added.
            me->FXue_curr = 0;
            for (const auto& f : *living_wo) {
                if (f->Id.str() == me->Id.str()) me->FXue_curr = f->FXue_curr;
            }
            // Must come before TallyRewards, which writes into this dictionary.
            if (!run->CurrSuiCongJingYanDicList) run->CurrSuiCongJingYanDicList = NewDict<int>();
            const Tally t = TallyRewards(*run, *jieSuan);
            const int maxXue = me->FGuaiWuObj ? me->FGuaiWuObj->GXue_max : 0;
            // Capped at the maximum: 900 plus 300 with a maximum of 1000 gives 1000. A fallen main
            // fighter comes back with the reward HP alone.
            me->FXue_curr = std::min(me->FXue_curr + t.hp, maxXue);
            run->CurrJingYanVal += t.exp;
            run->CurrNengLingVal += t.energy;
            const std::string tx = MyTool::GetColorComTuXian(), n = MyTool::GetColorComText();
            jieSuan->MsgJieSuan = "<color=" + n + ">" + "<color=blue>您获得了如下奖励：</color>" + "\n从怪物身上获得了 <color=" +
                                  tx + ">" + std::to_string(t.exp) + "</color> 点经验" + "\n从怪物身上获得了 <color=" + tx +
                                  ">" + std::to_string(t.energy) + "</color> 点能量" + "\n因吸收怪物精魄恢复了 <color=" + tx +
                                  ">" + std::to_string(t.hp) + "</color> 点生命" + "</color>";
        }
    }
    // With no settlement record the banner still names the right outcome, taken from lost.
    const std::string result = jieSuan ? jieSuan->Result.str() : std::string(lost ? "失败" : "胜利");
    ShowBannerThen("战斗" + result + "了", [] { eng::LoadScene("Fire_TanSuo"); });
}
