// Stamina, HP (the single entry for every heal and hit), damage statistics, small displays and
// the shared lookups of a combatant.
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <stdexcept>

#include "battle/FireBounds.h"
#include "battle/FireMarkers.h"
#include "battle/FireSides.h"
#include "battle/Panel_fire.h"
#include "battle/one_fire_prefab.h"
#include "content/GuaiWuManager.h"
#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "core/PoolMgr.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/ui/Slider.h"
#include "progression/UserManager.h"
#include "rules/GuaiWuDetail.h"
#include "rules/SkillManager.h"

namespace {

// Fills word only when it returns true. A school without a row, such as 神圣, is never blocked here.
bool IsImmuneBySchool(const one_fire_prefab& f, const std::string& school, std::string& word) {
    struct Row {
        const char* school;
        // A pointer to a member, so one loop can test a different flag of f for each school.
        bool one_fire_prefab::*flag;
        const char* word;
    };
    static const Row kRows[] = {
        {"物理", &one_fire_prefab::hasMianYiWuShang, "免疫物伤"},   {"自然", &one_fire_prefab::hasMianYiZiRanShang, "免疫自然伤"},
        {"暗", &one_fire_prefab::hasMianYiAnShang, "免疫暗伤"},     {"火", &one_fire_prefab::hasMianYiHuoShang, "免疫火伤"},
        {"冰", &one_fire_prefab::hasMianYiBingShang, "免疫冰伤"},   {"奥", &one_fire_prefab::hasMianYiAoShang, "免疫奥伤"},
    };
    for (const Row& r : kRows) {
        if (school == r.school && f.*r.flag) {
            word = r.word;
            return true;
        }
    }
    return false;
}

// Pop-ups waiting in one container at most; the oldest goes back to the pool first, so a long
// fight does not pile them up when nothing animates them away.
constexpr int kMaxPopUps = 8;

}  // namespace

// Returns null without a container, and callers then skip the display. The loop relies on PushObj
// taking the child out of the container. Shield badges are not bounded, because dic_hudun points
// at them and a recycled one would leave a stale entry.
eng::Node* one_fire_prefab::PopInto(eng::Node* container, const char* path, bool bounded) {
    if (!container) return nullptr;
    while (bounded && container->ChildCount() >= kMaxPopUps) PoolMgr::GetInstrance().PushObj(*container->GetChild(0));
    eng::Node& obj = PoolMgr::GetInstrance().GetObj(path);
    obj.SetParent(container, false);
    obj.SetActive(true);
    return &obj;
}

void one_fire_prefab::ClearMarkers() {
    for (eng::Node* layer : {tran_content_showSkill, tran_content_showText, tran_content_showHuDun, showImg_left, showImg_right}) {
        while (layer && layer->ChildCount() > 0) PoolMgr::GetInstrance().PushObj(*layer->GetChild(0));
    }
    // The badges are back in the pool, so the pointers kept here must go as well.
    dic_hudun.clear();
}

// Throws instead of returning null, so call it only on a loaded combatant or where the exception
// is caught, as in DoAddXue.
GuaiWu& one_fire_prefab::Monster() const {
    if (!currFireModel || !currFireModel->FGuaiWuObj) throw std::logic_error("combatant without a monster");
    return *currFireModel->FGuaiWuObj;
}

// Hands out the battle's live list. A loop whose body can kill should walk a copy, as HuoTiZhaDan
// does with the other side.
List<Ref<FireModel>>& one_fire_prefab::OwnSide() const {
    if (!class_fire) throw std::logic_error("combatant without a battle screen");
    return class_fire->GetSideList(currFireModel->FType);
}

List<Ref<FireModel>>& one_fire_prefab::OtherSide() const {
    if (!class_fire) throw std::logic_error("combatant without a battle screen");
    return class_fire->GetOtherSideList(currFireModel->FType);
}

// With several states of one type the first in the list is returned, which is the one added
// earliest.
Ref<Skill::SkillState> one_fire_prefab::GetStateByStateType(const std::string& type) const {
    if (!currFireModel || !currFireModel->StateList) return nullptr;
    for (const auto& st : *currFireModel->StateList) {
        if (st && st->StateType.str() == type) return st;
    }
    return nullptr;
}

// Expects the base name as stored, including the & that stands where the value goes; the value
// itself is in SValue.
Ref<Skill::Skill_BeiDong> one_fire_prefab::GetSkillBeiDongByNameBase(const std::string& nameBase) const {
    if (!currFireModel || !currFireModel->FGuaiWuObj || !currFireModel->FGuaiWuObj->GSkillList_BeiDong) return nullptr;
    for (const auto& p : *currFireModel->FGuaiWuObj->GSkillList_BeiDong) {
        if (p && p->SkillName_base.str() == nameBase) return p;
    }
    return nullptr;
}

bool one_fire_prefab::CheckHasSkillBeiDong(const std::string& skillName_base, const Ref<FireModel>& currFObj) const {
    const Ref<FireModel>& fm = currFObj ? currFObj : currFireModel;
    if (!fm || !fm->FGuaiWuObj || !fm->FGuaiWuObj->GSkillList_BeiDong) return false;
    for (const auto& p : *fm->FGuaiWuObj->GSkillList_BeiDong) {
        if (p && p->SkillName_base.str() == skillName_base) return true;
    }
    return false;
}

// True only for the own side's 莱索恩 as recognised by IsLaiSuoEn, and only if the run holds the
// ability. Enemies and other companions get false even when the run has it. A null model means
// this combatant.
bool one_fire_prefab::CheckIsZiShenAndHasNengLi(const std::string& nengLiName,
                                                const Ref<FireModel>& currFireModel_temp) const {
    const Ref<FireModel>& fm = currFireModel_temp ? currFireModel_temp : currFireModel;
    if (!fm || !fm->FGuaiWuObj || fm->FType.str() != fire::kWo || !GuaiWuManager::IsLaiSuoEn(*fm->FGuaiWuObj)) return false;
    const auto& run = CunDangManager::currTanSuoModel_temp;
    if (!run || !run->CurrNengLiNameList) return false;
    for (const Str& n : *run->CurrNengLiNameList) {
        if (n.str() == nengLiName) return true;
    }
    return false;
}

// Rounding stops growth for small values: 4 gives 4.4 and stays 4.
int one_fire_prefab::GetYeManShengZhangValue(int currVal) {
    return MyTool::RoundToInt(static_cast<float>(currVal) * 1.1f);
}

void one_fire_prefab::DoAddQiLi(int addVal) {
    try {
        int change = addVal;
        // At or below the HP threshold a gain of 10 becomes 12. The threshold is an HP amount, not
        // a percentage.
        if (currFireModel->FXue_curr <= currFireModel->FXueLiangDiYuValue_QiLiAdd)
            change = MyTool::RoundToInt(static_cast<double>(addVal) * 1.2);
        currFireModel->FQiLi_curr = std::clamp(currFireModel->FQiLi_curr + change, 0, 100);
        LoadQiLiShow();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("添加气力时产生了错误：") + e.what());
    }
}

void one_fire_prefab::ShowNotice(const std::string& word, int size, bool silent) {
    if (silent) return;
    AddDongHua_OneTextShow("<color=blue><size=" + std::to_string(size) + ">" + word + "</size></color>");
}

// The damage branch up to the shields; false when the call ends early (only the notice shows).
bool one_fire_prefab::DamageSteps(int addVal, int& v, int size, bool silent, const std::string& shangHaiType) {
    // A false return still leaves earlier steps in force: the heal, the spent store and the
    // protector's share are not taken back when a later step stops the hit.
    GuaiWu& m = Monster();
    // Measured on the incoming value, before any reduction. With a maximum of 1000, a hit of 400
    // is halved to 200 and one of 399 is not. The widening keeps the sign change from overflowing.
    if (hasJinJiBiXian && static_cast<float>(m.GXue_max) * 0.4f <= static_cast<float>(-static_cast<long long>(addVal)))
        v = MyTool::RoundToInt(static_cast<double>(addVal) * 0.5);
    // Heals 10% of maximum HP before the hit lands, which can decide whether it kills. A positive
    // value does not enter this method again.
    if (hasShengGuangBiHu)
        DoAddXue(MyTool::RoundToInt(static_cast<float>(m.GXue_max) * 0.1f), "圣光庇护", 0, false, "神圣", "");
    if (currFireModel->FType.str() == fire::kWo) v = MyTool::RoundToInt(val_jiafengqiusheng * static_cast<float>(v));
    if (hasDianCiDuiChong && shangHaiMoNengRongQi > 0) {
        // With 300 stored, a hit of 200 is swallowed and leaves 100. A hit of 500 empties the
        // store and goes on as 200.
        if (shangHaiMoNengRongQi + v >= 0) {
            shangHaiMoNengRongQi += v;
            ShowNotice("对冲", size, silent);
            return false;
        }
        v += shangHaiMoNengRongQi;
        shangHaiMoNengRongQi = 0;
        ShowNotice("对冲", size, silent);
    }
    // The summoned companions are excluded and get no protection.
    if (m.GSort.str() == "鱼人" && m.GName.str() != "鱼人伙伴" && m.GName.str() != "召唤的鱼人战士") {
        for (const auto& fm : *OwnSide()) {
            one_fire_prefab* o = fm ? class_fire->GetFireClassById(fm->Id.str()) : nullptr;
            if (!o || !o->hasYuRenBiYou) continue;
            // The protector takes the half the protected one is spared.
            v = v / 2;
            o->DoAddXue(v, "鱼人庇佑", 0, false, "", "");
            break;
        }
    }
    if (GetStateByStateType("无敌")) {
        ShowNotice("免疫", size, silent);
        return false;
    }
    if (std::string word; IsImmuneBySchool(*this, shangHaiType, word)) {
        ShowNotice(word, size, silent);
        return false;
    }
    // At or below the HP threshold a hit of 100 is reduced to 90.
    if (currFireModel->FXue_curr <= currFireModel->FXueLiangDiYuValue_ShangHaiJianMian)
        v = MyTool::RoundToInt(static_cast<double>(v) * 0.9);
    // The holy shield is used up before the ice shield, and what breaks the first goes on to the
    // second.
    for (const char* shield : {"神圣护盾", "冰盾"}) {
        const Ref<Skill::SkillState> st = GetStateByStateType(shield);
        if (!st) continue;
        const int s = MyTool::RoundToInt(st->StateVal);
        // A shield of 100 against a hit of 60 keeps 40 and ends the call. Against 150 it breaks
        // and 50 go on. At exactly 100 it also breaks, with 0 left over.
        if (static_cast<long long>(s) + v >= 1) {
            st->StateVal += static_cast<float>(v);
            ShowNotice("吸收", size, silent);
            return false;
        }
        v = rules::AddInt(v, s);
        // Goes through the normal removal so that the badge and the status line disappear with the
        // shield.
        XiaoChuOneState(st);
    }
    return true;
}

// Returns true only when this very call kills. A positive value heals, a negative one hits.
// showModel 0 shows text and image, 1 only text, 2 neither.
bool one_fire_prefab::DoAddXue(int addVal, const std::string& text_fujia, int showModel, bool isBaoJi,
                               const std::string& shangHaiType, const std::string& shiLianGuaiWuId) {
    try {
        // Nothing heals or hurts a fallen combatant: its living bomb and its death ran once.
        if (isSiWang || currFireModel->FXue_curr <= 0) return false;
        const int size = isBaoJi ? 55 : 45;
        const bool silent = showModel == 2;
        int v = addVal;
        std::string text;
        if (addVal >= 1) {
            // Under this state healing is halved: 80 restores 40.
            if (GetStateByStateType("抗拒")) v = MyTool::RoundToInt(static_cast<double>(v) * 0.5);
            text = "<color=#006000><size=" + std::to_string(size) + ">+" + std::to_string(v) + "</size></color>";
            if (showModel == 0) ShowDongHua_HuiFu();
        } else if (addVal < 0) {
            if (!DamageSteps(addVal, v, size, silent, shangHaiType)) return false;
            text = "<color=red><size=" + std::to_string(size) + ">" + std::to_string(v) + "</size></color>";
            // Each hit that gets through adds 5 as long as the value is at most 399, so this step
            // can lift it to 404 at most.
            if (hasFuChouZhiHuo && Monster().GFanShang <= 399) Monster().GFanShang += 5;
            if (showModel == 0) ShowDongHua_ShouShang();
        }
        if (!text_fujia.empty()) text += " <color=blue><size=45>[" + text_fujia + "]</size></color>";
        if (!silent) AddDongHua_OneTextShow(text);
        // Halves damage of the school that has cost the most HP so far: with 300 fire and 200 ice
        // on record, a fire hit of 80 costs 40. This comes after the pop-up, which therefore still
        // shows 80.
        if (hasXiangWeiZhuangHuan && v < 0 && !shangHaiType.empty()) {
            std::string top;
            int best = 0;
            for (const auto& [school, total] : *dic_XiangWeiZhuanHuan) {
                if (total > best) {
                    best = total;
                    top = school;
                }
            }
            if (top == shangHaiType) v = MyTool::RoundToInt(static_cast<float>(v) * 0.5f);
        }
        // The new total is recorded in this call, so a hit counts towards the strongest school
        // only from the next hit on.
        const bool died = ApplyNewXue(v, shangHaiType, shiLianGuaiWuId);
        CheckLingXia();
        LoadXueShow();
        return died;
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("处理加血方法时产生了错误：") + e.what());
        return false;
    }
}

// Expects the final change, with all reductions done, and returns true on death. Sets HP within 0
// and the maximum.
bool one_fire_prefab::ApplyNewXue(int v, const std::string& shangHaiType, const std::string& shiLianGuaiWuId) {
    GuaiWu& m = Monster();
    // Added in a wider type, as HP plus a large heal could exceed the int range.
    const long long n = static_cast<long long>(currFireModel->FXue_curr) + v;
    if (n > m.GXue_max) {
        currFireModel->FXue_curr = m.GXue_max;
        return false;
    }
    if (n < 1) {
        // HP must be 0 before the bomb goes off. The explosion can set off other bombs that strike
        // back, and DoAddXue refuses those hits only because HP is already 0; otherwise this death
        // would run again.
        currFireModel->FXue_curr = 0;
        if (GetSkillBeiDongByNameBase("活体炸弹")) HuoTiZhaDan();
        RecordShiLian(shiLianGuaiWuId);
        DoSiWang();
        return true;
    }
    currFireModel->FXue_curr = static_cast<int>(n);
    // The stores add up what a whole fight takes; they stop at the int maximum.
    const int lost = std::abs(v);
    auto store = [lost](int& total) { total = rules::AddInt(total, lost); };
    // Only hits that are survived reach the stores, with the amount after all reductions.
    if (hasXiangWeiZhuangHuan && v < 0 && !shangHaiType.empty()) store((*dic_XiangWeiZhuanHuan)[shangHaiType]);
    if (v < 0) {
        AudioManager::PlayYinXiao(AudioManager::YinXiao::扣血, false);
        // A hit goes into one store only. The battle's store gets it on rolls of 50 to 100; when
        // that fails or is not active, it goes to this combatant's own store if it has one.
        if (class_fire->hasJiXieGuZhang && MyTool::RollDianOne(1, 100) >= 50) store(class_fire->jiXieGuZhangShangHai);
        else if (hasMoNengRongQi) store(shangHaiMoNengRongQi);
    }
    return false;
}

void one_fire_prefab::HuoTiZhaDan() {
    // 4000 maximum HP gives 600; 12000 would give 1800 and is held at 1500.
    const int d = std::min(MyTool::RoundToInt(static_cast<double>(Monster().GXue_max) * 0.15), 1500);
    const std::string id = ShiLianIdOf();
    // A copy, because the explosion can kill and so change the list. Life is checked again for
    // each opponent, since a chain of bombs may have killed some in the meantime.
    const std::vector<Ref<FireModel>> others = *OtherSide();
    for (const auto& fm : others) {
        if (!IsLiving(fm)) continue;
        one_fire_prefab* o = class_fire->GetFireClassById(fm->Id.str());
        if (!o) continue;
        if (hasMianYiHuoShang) {
            o->AddDongHua_OneTextShow("<color=blue><size=45>免疫火伤</size></color>");
            continue;
        }
        // The target's fire resistance is taken off here; DoAddXue then applies its shields and
        // immunities.
        const int k = SkillManager::GetKangXingXiuZhengValue(d, class_fire->GetShuXingByType("火抗", fm));
        o->DoAddXue(-k, "活体炸弹", 0, false, "火", id);
    }
}

// Called on the dying boss with the id of the follower who gets the credit. An empty id means the
// kill does not count.
void one_fire_prefab::RecordShiLian(const std::string& shiLianGuaiWuId) {
    if (shiLianGuaiWuId.empty() || Monster().GType.str() != "首领") return;
    const Ref<User::UGuaiWuModel> follower = UserManager::GetUserGuaiWuModelById(shiLianGuaiWuId);
    if (!follower || !follower->GShiLiangList) return;
    for (const auto& boss : *follower->GShiLiangList) {
        if (!boss || boss->BossName.str() != Monster().GName.str()) continue;
        // Saves only when the entry changes, so repeated kills of the same boss write nothing.
        if (!boss->IsDone) {
            boss->IsDone = true;
            UserManager::SaveUserGuaiWuList();
        }
        return;
    }
}

// Does something only for the run's current hero. Two separate percentages switch the mode: with
// 30 to open and 80 to close, it starts at 30% HP or less and stays on until HP is back at 80%.
// The gap prevents constant switching.
void one_fire_prefab::CheckLingXia() {
    const auto& run = CunDangManager::currTanSuoModel_temp;
    const auto& user = CunDangManager::currUserObj;
    if (!run || !run->CurrFireModelObj || run->CurrFireModelObj->Id.str() != currFireModel->Id.str()) return;
    // A maximum of 0 would make the percentage below a division by zero.
    if (!user || !user->UGameSetObj || Monster().GXue_max == 0) return;
    const float p = static_cast<float>(currFireModel->FXue_curr) * 100.0f / static_cast<float>(Monster().GXue_max);
    const bool on = class_fire->isJiHuoLingXia;
    if ((on && p >= static_cast<float>(user->UGameSetObj->Value_GuanBiLingXia)) ||
        (!on && p <= static_cast<float>(user->UGameSetObj->Value_KaiQiLingXia))) {
        class_fire->QieHuanLingXia(false);
    }
}

// Adds damage to the run's statistics under the owner's id, where the owner of a summon is its
// summoner. The total stops at the int limit.
void one_fire_prefab::AddShangHaiTongJi(const std::string& shangHaiType, int addVal) {
    try {
        const auto& run = CunDangManager::currTanSuoModel_temp;
        if (!run) return;
        if (!run->CurrShangHaiTongJiModelList) run->CurrShangHaiTongJiModelList = NewList<Ref<FireModel::ShangHaiTongJiModel>>();
        const bool isSummon = !currFireModel->Id_from.IsNullOrEmpty();
        const std::string owner = isSummon ? currFireModel->Id_from.str() : currFireModel->Id.str();
        for (const auto& e : *run->CurrShangHaiTongJiModelList) {
            if (!e || e->FId.str() != owner) continue;
            if (!e->CurrShangHaiTongJiDicList) e->CurrShangHaiTongJiDicList = NewDict<int>();
            int& total = (*e->CurrShangHaiTongJiDicList)[shangHaiType];
            total = rules::AddInt(total, addVal);
            return;
        }
        // No entry exists for the owner yet. A summon of the own side then records nothing, while
        // an enemy summon may open the entry only if its summoner is still listed among the
        // enemies.
        if (isSummon) {
            if (currFireModel->FType.str() != fire::kDi) return;
            bool summonerListed = false;
            for (const auto& fm : *class_fire->list_FireModel_di) summonerListed |= fm && fm->Id.str() == owner;
            if (!summonerListed) {
                eng::Log::Info("寻找关联的怪物失败");
                return;
            }
        }
        auto e = New<FireModel::ShangHaiTongJiModel>();
        e->FId = owner;
        e->FName = Monster().GName;
        e->CurrShangHaiTongJiDicList = NewDict<int>();
        (*e->CurrShangHaiTongJiDicList)[shangHaiType] = addVal;
        run->CurrShangHaiTongJiModelList->push_back(e);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("添加伤害统计时产生了错误：") + e.what());
    }
}

void one_fire_prefab::LoadXueShow() {
    const int maxXue = Monster().GXue_max;
    if (text_slider_xue) text_slider_xue->text = std::to_string(currFireModel->FXue_curr) + " / " + std::to_string(maxXue);
    // The slider takes whole percents, cut off: 999 of 1000 shows 99. The multiplication is done
    // in a wider type because HP times 100 can exceed an int, and a maximum of 0 shows an empty
    // bar.
    if (slider_xue) slider_xue->SetValueWithoutNotify(static_cast<float>(maxXue == 0 ? 0 : static_cast<long long>(currFireModel->FXue_curr) * 100 / maxXue));
}

void one_fire_prefab::LoadQiLiShow() {
    if (slider_qili) slider_qili->SetValueWithoutNotify(static_cast<float>(currFireModel->FQiLi_curr));
}

void one_fire_prefab::LoadShowZhuiLieCount() {
    // A count of zero clears the text instead of showing 0.
    if (text_showZhuiLieCount) text_showZhuiLieCount->text = count_zhuilie > 0 ? std::to_string(count_zhuilie) : "";
}

void one_fire_prefab::LoadShowGuHuoCount() {
    if (text_showYuanNianCount) text_showYuanNianCount->text = count_guhuo > 0 ? std::to_string(count_guhuo) : "";
}

// Enemies use the left container, everyone else the right one.
void one_fire_prefab::PopImage(int kind) {
    eng::Node* container = currFireModel->FType.str() == fire::kDi ? showImg_left : showImg_right;
    if (auto* img = PopMarker<one_showImg_prefab>(container, kShowImgPrefab, true)) img->loadImgShow(kind);
}

void one_fire_prefab::ShowDongHua_ShouShang() { PopImage(0); }
void one_fire_prefab::ShowDongHua_HuiFu() { PopImage(1); }
void one_fire_prefab::ShowDongHua_ZengYi() { PopImage(2); }

void one_fire_prefab::AddDongHua_HuDun(const std::string& Id, int colorType) {
    // One badge per id, which is the state type here; a second request changes nothing, not even
    // the colour.
    if (dic_hudun.count(Id)) return;
    if (auto* badge = PopMarker<one_showHuDun_prefab>(tran_content_showHuDun, kShowHuDunPrefab, false)) {
        badge->LoadShowHuDun(colorType);
        // Stored only if a badge was really created, so a missing container leaves no entry
        // behind.
        dic_hudun[Id] = &badge->node();
    }
}

void one_fire_prefab::RemoveDongHua_HuDun(const std::string& Id) {
    auto it = dic_hudun.find(Id);
    if (it == dic_hudun.end()) return;
    if (it->second) {
        // A badge closes itself through its component; a node without that component goes straight
        // back to the pool.
        if (auto* badge = it->second->GetComponent<one_showHuDun_prefab>()) badge->CloseShowHuDun();
        else PoolMgr::GetInstrance().PushObj(*it->second);
    }
    dic_hudun.erase(it);
}

void one_fire_prefab::AddDongHua_OneTextShow(const std::string& text) {
    if (auto* t = PopMarker<one_showText_prefab>(tran_content_showText, kShowTextPrefab, true)) t->LoadShowText(text);
}
