// What a combatant can do and whom it reaches: the ability test, the skill choice, the targets,
// the action with its follow-up strike, the lunge, charm marks and the skill banner.
#include <algorithm>
#include <exception>

#include "battle/FireMarkers.h"
#include "battle/FireSides.h"
#include "battle/Panel_fire.h"
#include "battle/one_fire_prefab.h"
#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "core/PoolMgr.h"
#include "engine/Guid.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "rules/GuaiWuDetail.h"

namespace {

using FmList = List<Ref<FireModel>>;

// Matches on StateType, while HasStateName below matches on StateName. A missing StateList counts
// as having no states, and null entries are skipped, so callers need no checks of their own beyond
// a valid model.
bool HasStateType(const FireModel& fm, const char* type) {
    if (!fm.StateList) return false;
    for (const auto& st : *fm.StateList) {
        if (st && st->StateType.str() == type) return true;
    }
    return false;
}

bool HasStateName(const FireModel& fm, const std::string& name) {
    if (!fm.StateList) return false;
    for (const auto& st : *fm.StateList) {
        if (st && st->StateName.str() == name) return true;
    }
    return false;
}

// Current health as a fraction of the maximum, so 300 of 1200 gives 0.25. A model without a
// monster, or with a maximum of 0, yields 0 instead of dividing by zero, and therefore ranks as
// the lowest in comparisons. The casts keep the division from truncating to an integer.
float Ratio(const FireModel& fm) {
    const int maxXue = fm.FGuaiWuObj ? fm.FGuaiWuObj->GXue_max : 0;
    return maxXue == 0 ? 0.0f : static_cast<float>(fm.FXue_curr) / static_cast<float>(maxXue);
}

bool StartsWith(const std::string& s, const char* head) { return s.rfind(head, 0) == 0; }

}  // namespace

// Able to act means health above 0 and no state of type 昏迷 or 禁锢. If the test throws, the error is
// logged and the answer is true.
bool one_fire_prefab::CheckCanGongJi() {
    try {
        if (currFireModel->FXue_curr <= 0) return false;
        return !HasStateType(*currFireModel, "昏迷") && !HasStateType(*currFireModel, "禁锢");
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("检查是否可攻击时产生了错误：") + e.what());
        return true;
    }
}

// Chooses among the skills that are off cooldown. A skill with SYouXianJi 0 is judged by the
// situation, and the first one in list order whose condition holds is returned at once. Skills
// with another SYouXianJi only compete for the fallback, which is returned when no condition held
// or when the scan threw. The choice changes no cooldown; ChuLiGongJi sets it once the skill has
// been used.
Ref<Skill::Skill_ZhuDong> one_fire_prefab::GetOneUsingJiSkill() {
    Ref<Skill::Skill_ZhuDong> candidate;
    try {
        GuaiWu& m = Monster();
        if (!m.GSkillList_ZhuDong) return nullptr;
        const float maxXue = static_cast<float>(m.GXue_max);
        const float xue = static_cast<float>(currFireModel->FXue_curr);
        for (const auto& s : *m.GSkillList_ZhuDong) {
            // The comparison is exact, so even a tiny remainder of cooldown keeps a skill out.
            // Whatever counts SCDTime_curr down has to land on 0 precisely.
            if (!s || s->SCDTime_curr != 0.0f) continue;
            if (s->SYouXianJi != 0) {
                // The lowest non-zero SYouXianJi wins: of 3, 1 and 2 the skill with 1 is kept. The
                // strict comparison leaves the earlier skill in place on a tie.
                if (!candidate || s->SYouXianJi < candidate->SYouXianJi) candidate = s;
                continue;
            }
            const std::string& name = s->SName;
            bool use = false;
            const auto& own = *OwnSide();
            // Skills that add combatants are considered only while the side list holds 14 entries
            // or fewer. A fallen ally still takes up an entry until YanChiSiWang removes it a
            // second after its death.
            if (own.size() <= 14) {
                if (StartsWith(name, "召唤") && !s->SZhaoHuan_str.IsNullOrEmpty()) use = true;
                else if (name == "亡者复生") use = true;
                else if (name == "分裂" || name == "镜像") {
                    int copies = 0;
                    // Copies are recognised by an Id_from equal to this combatant's Id. With four
                    // of them on the side the skill may still be used; with five it is passed
                    // over.
                    for (const auto& fm : own) copies += fm && fm->Id_from.str() == currFireModel->Id.str() ? 1 : 0;
                    use = copies < 5;
                }
            }
            // The health thresholds include the boundary. With a maximum of 1000, 无敌 becomes
            // usable at 300 or less, and 盾墙 further down at 400 or less.
            if (!use && name == "无敌") use = maxXue * 0.3f >= xue;
            if (!use && s->SType.str() == "恢复") {
                if (s->SDuiXiang.str() == "自身") use = maxXue * 0.7f >= xue;
                else if (s->SDuiXiang.str() == "已方") {
                    // For these three skills an ally that already has a state of type 恢复 is
                    // ignored, so the skill is not chosen on account of someone already under such
                    // an effect. Other healing skills pass an empty string, which excludes nobody.
                    const bool hot = name == "恢复" || name == "自然治愈" || name == "回春";
                    use = GetFireModelXueLiangDi_precent("友方", 0.7f, hot ? "恢复" : "") != nullptr;
                }
            }
            if (!use && name == "神圣护盾") use = GetFireModelXueLiangDi_precent("友方", 0.9f, "神圣护盾") != nullptr;
            if (!use && (name == "冰霜护盾" || name == "火焰之盾" || name == "闪电之盾" || name == "镜像护盾")) use = true;
            if (!use && name == "盾墙") use = maxXue * 0.4f >= xue;
            if (!use && (name == "自爆" || name == "毒爆" || name == "混乱之雨")) use = true;
            if (use) return s;
        }
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("获取一个将要使用的技能时产生了错误：") + e.what());
    }
    return candidate;
}

// Finds the model with the smallest health ratio that is at or below val_precent, or null if there
// is none. "友方" means this combatant's own side and any other gType the opposing one. A non-empty
// state_paichu skips models that have a state of that type. On equal ratios the earlier model
// stays.
Ref<FireModel> one_fire_prefab::GetFireModelXueLiangDi_precent(const std::string& gType, float val_precent,
                                                               const std::string& state_paichu) {
    Ref<FireModel> best;
    try {
        const auto& list = gType == "友方" ? *OwnSide() : *OtherSide();
        float bestRatio = 1.0f;
        for (const auto& fm : list) {
            if (!fm || !fm->FGuaiWuObj) continue;
            if (!state_paichu.empty() && HasStateType(*fm, state_paichu.c_str())) continue;
            const float r = Ratio(*fm);
            if (r <= val_precent && r < bestRatio) {
                bestRatio = r;
                best = fm;
            }
        }
    } catch (const std::exception& e) {
        eng::Log::Info(std::string("获取血量最低的战斗模型时产生了错误：") + e.what());
    }
    return best;
}

// Rolls the skill's own target range and adds the extra targets from GMuBiaoEWai, read as
// hundredths of a target. A value of 130 gives one sure extra target and a 30 in 100 chance of a
// second. The bonus is capped at 2, so 300 adds no more than 200 does.
int one_fire_prefab::GetTargetCount(const Skill::Skill_ZhuDong& s) {
    const int e = Monster().GMuBiaoEWai;
    int extra = e / 100;
    const int rest = e - 100 * (e / 100);
    if (rest >= 1 && MyTool::RollDianOne(1, 100) <= rest) extra += 1;
    extra = std::min(extra, 2);
    return MyTool::RollDianOne(s.SMuBiaoCount_min, s.SMuBiaoCount_max) + extra;
}

// fType is relative to the acting combatant here: fire::kWo selects its own side, whichever side
// that is, and any other value the opposing one. This differs from currFireModel->FType, which
// names the side the combatant itself stands on.
FmList one_fire_prefab::GetFireModelHasChaoFeng(const std::string& fType) {
    FmList out = NewList<Ref<FireModel>>();
    try {
        const auto& list = fType == fire::kWo ? *OwnSide() : *OtherSide();
        for (const auto& fm : list) {
            if (IsLiving(fm) && HasStateType(*fm, "嘲讽")) out->push_back(fm);
        }
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("获取拥有嘲讽状态的对象集合时产生了错误：") + e.what());
    }
    return out;
}

FmList one_fire_prefab::GetFireModelHasNoChaoFeng(const std::string& fType, bool paiChuYinMi) {
    FmList out = NewList<Ref<FireModel>>();
    try {
        const bool own = fType == fire::kWo;
        const bool wo = currFireModel->FType.str() == fire::kWo;
        // The reveal flag is read for the attacker's side, because it cancels the stealth of that
        // side's opponents.
        const bool reveal = wo ? class_fire->hasPoYin_wo : class_fire->hasPoYin_di;
        // Stealth hides a model only if the caller asks for it. Against the opposing side the
        // reveal flag switches it off, while for targets on the attacker's own side the flag has
        // no influence.
        const bool stealthCounts = paiChuYinMi && (own || !reveal);
        const auto& list = own ? *OwnSide() : *OtherSide();
        for (const auto& fm : list) {
            if (!IsLiving(fm) || HasStateType(*fm, "嘲讽")) continue;
            if (stealthCounts && HasStateType(*fm, "隐觅")) continue;
            out->push_back(fm);
        }
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("获取没有嘲讽状态的对象集合失败：") + e.what());
    }
    return out;
}

// Returns the count models with the lowest health ratio. If count covers the whole list, the
// caller gets the very same list back and not a copy, so changing the result would change the
// input too. Entries must not be null, since the sort dereferences them.
FmList one_fire_prefab::ChouQuFireModelListXueLiangDi(const FmList& list_all, int count) {
    if (!list_all) return NewList<Ref<FireModel>>();
    if (count >= static_cast<int>(list_all->size())) return list_all;
    FmList out = NewList<Ref<FireModel>>();
    try {
        std::vector<Ref<FireModel>> sorted = *list_all;
        // Sorting a copy leaves the caller's order untouched, and the stable sort keeps models of
        // equal ratio in their list order.
        std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return Ratio(*a) < Ratio(*b); });
        for (int i = 0; i < count && i < static_cast<int>(sorted.size()); ++i) out->push_back(sorted[static_cast<std::size_t>(i)]);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("从集合中抽取血量最低的N个对象时产生了错误：") + e.what());
    }
    return out;
}

// Drops the models that already have a state named statName, then picks count of the rest at
// random. An empty statName filters nothing. The result can be shorter than count, or empty if
// everyone has the state, because the excluded models are not used to fill up.
FmList one_fire_prefab::ChouQuFireModelListHasNoState(const FmList& list_all, int count, const std::string& statName) {
    FmList out = NewList<Ref<FireModel>>();
    try {
        std::vector<Ref<FireModel>> rest;
        for (const auto& fm : *list_all) {
            if (fm && (statName.empty() || !HasStateName(*fm, statName))) rest.push_back(fm);
        }
        if (static_cast<int>(rest.size()) > count) {
            std::vector<std::pair<std::string, Ref<FireModel>>> keyed;
            // A fresh GUID per model serves as a random sort key, so taking the first count
            // entries after sorting draws without repeats.
            for (const auto& fm : rest) keyed.emplace_back(eng::NewGuid(), fm);
            std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            for (int i = 0; i < count; ++i) out->push_back(keyed[static_cast<std::size_t>(i)].second);
        } else {
            for (const auto& fm : rest) out->push_back(fm);
        }
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("从集合中抽取没有某个状态的N个对象时产生了错误：") + e.what());
    }
    return out;
}

// Builds the target list that ChuLiGongJi strikes. For 敌方, taunting models come first and the
// others fill the remaining places; for 已方, the choice among living allies depends on SType. A
// skill aimed at neither gets an empty list, and ChuLiGongJi applies it to the user without asking
// here.
FmList one_fire_prefab::GetFireModelListBeiGongJi(const Ref<Skill::Skill_ZhuDong>& sObj) {
    FmList result = NewList<Ref<FireModel>>();
    if (!sObj) return result;
    try {
        const std::string& target = sObj->SDuiXiang;
        const int getCount = GetTargetCount(*sObj);
        if (target == "敌方") {
            // The state 疯狂 turns the attack on the attacker's own side, with the same taunt and
            // stealth rules.
            const std::string fType = HasStateType(*currFireModel, "疯狂") ? fire::kWo : fire::kDi;
            FmList taunters = GetFireModelHasChaoFeng(fType);
            result = static_cast<int>(taunters->size()) <= getCount ? taunters : MyTool::RollDianFromList(taunters, getCount);
            if (static_cast<int>(result->size()) >= getCount) return result;
            FmList others = GetFireModelHasNoChaoFeng(fType, true);
            // If everyone left to choose is stealthed, the stealth filter is dropped, so hidden
            // models can be hit once no visible one without taunt remains.
            if (others->empty()) others = GetFireModelHasNoChaoFeng(fType, false);
            if (others->empty()) return result;
            // Taunters keep their places and only the gap is filled: with three targets wanted and
            // one taunter present, two come from the others.
            const int need = getCount - static_cast<int>(result->size());
            if (static_cast<int>(others->size()) > need) others = MyTool::RollDianFromList(others, need);
            // Up to here result may be the same list object as taunters, so it is copied before
            // others are appended.
            if (result == taunters) result = std::make_shared<std::vector<Ref<FireModel>>>(*taunters);
            for (const auto& fm : *others) result->push_back(fm);
            return result;
        }
        if (target == "已方") {
            FmList living = NewList<Ref<FireModel>>();
            for (const auto& fm : *OwnSide()) {
                if (fm && fm->FXue_curr > 0) living->push_back(fm);
            }
            if (static_cast<int>(living->size()) <= getCount) return living;
            if (sObj->SType.str() == "恢复") return ChouQuFireModelListXueLiangDi(living, getCount);
            if (sObj->SType.str() == "增益") {
                // Picks the first of these four protective states that the skill grants, so that
                // allies still lacking it are chosen. With none of them the name stays empty and
                // the draw is open to all living allies.
                std::string statName;
                if (sObj->SState_list) {
                    for (const auto& st : *sObj->SState_list) {
                        const std::string& n = st ? st->StateName.str() : std::string();
                        if (n == "神圣护盾" || n == "冰盾" || n == "无敌" || n == "树皮术") {
                            statName = n;
                            break;
                        }
                    }
                }
                return ChouQuFireModelListHasNoState(living, getCount, statName);
            }
        }
    } catch (const std::exception& e) {
        eng::Log::Error("获取技能" + sObj->SName + "的攻击集合时产生了错误：" + e.what());
        return NewList<Ref<FireModel>>();
    }
    return result;
}

namespace {

std::string TargetsLine(const GuaiWu& attacker, const Skill::Skill_ZhuDong& s, const FmList& targets) {
    std::string line = "<color=#003E3E>" + attacker.GName + "</color>发动了 <color=#4B0091>" + s.SName + "</color>";
    if (!targets) return line;
    line += "，目标 ";
    bool first = true;
    for (const auto& t : *targets) {
        if (!first) line += "、";
        first = false;
        line += "<color=#842B00>" + (t && t->FGuaiWuObj ? t->FGuaiWuObj->GName.str() : std::string()) + "</color>";
    }
    return line;
}

}  // namespace

// Carries out the skill in currUsingSkillObj_temp and returns whether it was used. The cooldown
// starts only after targets were found, so an attempt without targets costs nothing. On a
// follow-up strike isErCiGongJi is true, which prevents another follow-up from being scheduled.
bool one_fire_prefab::ChuLiGongJi(bool isErCiGongJi) {
    // The local reference keeps the skill alive after the member is cleared below, and target
    // refers to a string inside it.
    const Ref<Skill::Skill_ZhuDong> skill = currUsingSkillObj_temp;
    if (!skill) return false;
    const std::string& target = skill->SDuiXiang;
    bool allHit = false;
    try {
        GuaiWu& m = Monster();
        if (target == "敌方") {
            const FmList targets = GetFireModelListBeiGongJi(skill);
            if (targets->empty()) return false;
            // The critical flag has to be cleared before the strikes, because ScheduleErCi reads
            // it afterwards to decide on a pursuit.
            currIsBaoJi_temp = false;
            AudioManager::PlayYinXiao(AudioManager::YinXiao::攻击暴击, false);
            class_fire->AddOneXiaoXi(TargetsLine(m, *skill, targets));
            const Ref<FireModel> main = targets->size() > 1
                ? (*targets)[static_cast<std::size_t>(MyTool::RollDianOne(0, static_cast<int>(targets->size()) - 1))]
                : targets->front();
            const std::vector<Ref<FireModel>> list = *targets;
            for (const auto& t : list) ChuLiOneGOngJi(t, skill, t->Id.str() == main->Id.str());
            allHit = true;
            AddDongHua_GongJi();
            // The message is empty on a normal strike. ScheduleErCi fills it after this banner, so
            // 连击 or 追击 appears behind the skill name on the second strike.
            AddDongHua_OneSkillShow(currShowMessage_temp.empty() ? skill->SName.str() : skill->SName + "-" + currShowMessage_temp, 1);
            if (currFireModel->FType.str() == fire::kWo && class_fire->hasDuSuCunDian && skill->SName.str() == "喷吐胃液") {
                const auto& run = CunDangManager::currTanSuoModel_temp;
                if (run && run->CurrFireModelObj && run->CurrFireModelObj->FGuaiWuObj) {
                    int& ziran = run->CurrFireModelObj->FGuaiWuObj->GGong_ziran;
                    ziran = rules::AddInt(ziran, 20);
                }
            }
            // The self-destructing skills take their user's health only after the targets have
            // been struck.
            if (skill->SName.str() == "自爆" || skill->SName.str() == "毒爆") DoAddXue(-999999, "", 2, false, skill->SType, "");
            skill->SCDTime_curr = skill->SCD;
            // When a follow-up is scheduled, the skill and message must survive until it runs,
            // hence the return before the clean-up. The second strike then does the clearing.
            if (!isErCiGongJi && ScheduleErCi(*skill)) return true;
            currIsSiWang_temp = false;
            currUsingSkillObj_temp = nullptr;
            currShowMessage_temp.clear();
            return true;
        }
        AudioManager::PlayYinXiao(AudioManager::YinXiao::恢复, false);
        if (target == "已方") {
            const FmList targets = GetFireModelListBeiGongJi(skill);
            if (targets->empty()) return false;
            class_fire->AddOneXiaoXi(TargetsLine(m, *skill, targets));
            const std::vector<Ref<FireModel>> list = *targets;
            for (const auto& t : list) ChuLiOneGOngJi(t, skill, false);
            allHit = true;
            AddDongHua_GongJi();
            AddDongHua_OneSkillShow(skill->SName, 2);
            skill->SCDTime_curr = skill->SCD;
            return true;
        }
        class_fire->AddOneXiaoXi(TargetsLine(m, *skill, nullptr));
        ChuLiOneGOngJi(currFireModel, skill, false);
        allHit = true;
        AddDongHua_GongJi();
        AddDongHua_OneSkillShow(skill->SName, 3);
        skill->SCDTime_curr = skill->SCD;
        return true;
    } catch (const std::exception& e) {
        const char* branch = target == "敌方" ? "敌方" : target == "已方" ? "已方" : "自身";
        eng::Log::Info(std::string("处理攻击（") + branch + "）时产生了错误：" + e.what());
        // An error after the strikes still reports true, since their effects have already been
        // applied; an error before that point reports false.
        return allHit;
    }
}

// Decides on a second strike. 连击 is rolled first; if it fails, a kill gives the full pursuit
// chance, and only without a kill does a critical hit give one. With GLianJi 10 and SLianJi 5,
// rolls of 1 to 15 succeed. A sum of 0 cannot succeed, as the roll starts at 1.
bool one_fire_prefab::ScheduleErCi(const Skill::Skill_ZhuDong& skill) {
    const GuaiWu& m = Monster();
    const int z = m.GZhuiJi + skill.SZhuiJi;
    bool followUp = false;
    if (m.GLianJi + skill.SLianJi >= MyTool::RollDianOne(1, 100)) {
        currShowMessage_temp = "连击";
        followUp = true;
    } else if (currIsSiWang_temp) {
        followUp = z >= MyTool::RollDianOne(1, 100);
    } else if (currIsBaoJi_temp) {
        // After a critical hit the pursuit chance is halved, 40 becoming 20, unless the combatant
        // has the ability 追猎者.
        const int chance =
            CheckIsZiShenAndHasNengLi("追猎者", nullptr) ? z : MyTool::RoundToInt(static_cast<float>(z) * 0.5f);
        followUp = chance >= MyTool::RollDianOne(1, 100);
    }
    if (!followUp) return false;
    if (currShowMessage_temp.empty()) currShowMessage_temp = "追击";
    currIsSiWang_temp = false;
    Invoke("ChuLiGongJi_ErCi", 0.8, [this] { ChuLiGongJi_ErCi(); });
    return true;
}

bool one_fire_prefab::ChuLiGongJi_ErCi() {
    // Scheduled before the end, it finds the fight over: nothing more happens on the field.
    if (!class_fire || class_fire->isJieSuan) {
        currIsSiWang_temp = false;
        currUsingSkillObj_temp = nullptr;
        currShowMessage_temp.clear();
        return false;
    }
    return ChuLiGongJi(true);
}

int one_fire_prefab::GetTiXingLevelByTiXing(const std::string& tiXing) {
    return tiXing == "小" ? 1 : tiXing == "中" ? 2 : tiXing == "大" ? 3 : tiXing == "巨" ? 4 : 0;
}

// Extends GetTiXingLevelByTiXing by 超 as 5. The other function answers 0 for 超, as it does for
// unknown sizes, so the two are not interchangeable.
int one_fire_prefab::GetShuZhiByType(const std::string& gTiXing) {
    return gTiXing == "超" ? 5 : GetTiXingLevelByTiXing(gTiXing);
}

void one_fire_prefab::AddOneZhuiLie() {
    count_zhuilie += 1;
    LoadShowZhuiLieCount();
}

// The tenth charm mark resets the counter and puts the state 疯狂 on this combatant for 10 seconds,
// which makes GetFireModelListBeiGongJi aim its attacks at its own side. The display is refreshed
// last, so it shows 0 after the reset.
void one_fire_prefab::AddOneGuHuo() {
    count_guhuo += 1;
    if (count_guhuo > 9) {
        count_guhuo = 0;
        auto st = New<Skill::SkillState>();
        st->StateName = "疯狂";
        st->StateType = "疯狂";
        st->StateGaiLv = 100;
        st->StateVal = 0.0f;
        st->StateSeconds = 10.0f;
        st->StateShangHaiType = "暗";
        st->IsZiShen = true;
        st->FromFireModelId = currFireModel->Id;
        DoAddOneState(st, this);
    }
    LoadShowGuHuoCount();
}

// Sets the starting values of the lunge. A call while one is running is ignored, so a quick second
// strike does not restart it. The own side starts at x 0 and moves by +5, the other at 122 and
// moves by -5; y is the card's index times 220, so index 2 gives 440.
void one_fire_prefab::AddDongHua_GongJi() {
    if (isPlayGongJiDongHua) return;
    const bool wo = currFireModel->FType.str() == fire::kWo;
    time_move_tot = 0.0f;
    isMoveBack = false;
    num_positoin_x = wo ? 0.0f : 122.0f;
    num_move_curr = num_positoin_x;
    num_position_y = static_cast<float>(class_fire->GetArrIndexByFireModel(currFireModel)) * 220.0f;
    num_move_add = wo ? 5.0f : -5.0f;
    isPlayGongJiDongHua = true;
}

// ChuLiGongJi passes 1 as borderColor for skills against enemies, 2 for allies and 3 for the user
// itself. If PopMarker yields nothing, no banner is shown and the attack goes on.
void one_fire_prefab::AddDongHua_OneSkillShow(const std::string& skillName, int borderColor) {
    if (auto* b = PopMarker<one_showSkill_prefab>(tran_content_showSkill, kShowSkillPrefab, true))
        b->LoadShowSkillMessage(skillName, borderColor);
}
