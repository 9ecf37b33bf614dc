// Status effects of a combatant: adding with stacking, exclusivity and immunities, removal with
// the end-of-state abilities, the 2-s effect and the status line.
#include <algorithm>
#include <array>
#include <exception>

#include "battle/FireBounds.h"
#include "battle/FireSides.h"
#include "battle/Panel_fire.h"
#include "battle/one_fire_prefab.h"
#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "rules/GuaiWuDetail.h"

namespace {

// Kinds that add their rounded value to one attribute while the state is on.
struct AttrRow {
    // Compared with a state's StateType, not with its StateName.
    const char* type;
    int GuaiWu::*field;
};
const AttrRow kAttrKinds[] = {
    {"物伤", &GuaiWu::GGong_wuli},  {"自然伤", &GuaiWu::GGong_ziran}, {"暗伤", &GuaiWu::GGong_an},
    {"火伤", &GuaiWu::GGong_huo},   {"冰伤", &GuaiWu::GGong_bing},    {"奥伤", &GuaiWu::GGong_ao},
    {"神圣伤", &GuaiWu::GGong_shensheng},
    {"物抗", &GuaiWu::GFang_wuli},  {"自然抗", &GuaiWu::GFang_ziran}, {"暗抗", &GuaiWu::GFang_an},
    {"火抗", &GuaiWu::GFang_huo},   {"冰抗", &GuaiWu::GFang_bing},    {"奥抗", &GuaiWu::GFang_ao},
    {"暴抗", &GuaiWu::GFang_baoji}, {"暴击", &GuaiWu::GBaoJi},        {"暴伤", &GuaiWu::GBaoJiShangHai},
    {"连击", &GuaiWu::GLianJi},     {"追击", &GuaiWu::GZhuiJi},       {"击回", &GuaiWu::GJiHui},
    {"反伤", &GuaiWu::GFanShang},   {"格挡", &GuaiWu::GGeDang},       {"闪避", &GuaiWu::GShanBi},
    {"气力恢复", &GuaiWu::GQiLi_add},
};

struct BadgeRow {
    const char* type;
    // Handed through AddDongHua_HuDun to the badge's LoadShowHuDun.
    int colour;
};
constexpr std::array<BadgeRow, 6> kBadges = {{
    {"冰盾", 3}, {"神圣护盾", 1}, {"火盾", 0}, {"闪电之盾", 5}, {"镜像护盾", 4}, {"无敌", 4},
}};

// Only one state of each of these types can be on at a time. A second one only resets the duration
// of the first, see DoAddOneState.
constexpr std::array<const char*, 11> kExclusive = {"恐惧", "昏迷", "禁锢", "虚弱", "亢奋", "嘲讽",
                                                    "隐觅", "无敌", "抗拒", "疯狂", "自残"};

// Looks only at the run's ability list and not at who is asking, so it also works from an enemy's
// code, where CheckIsZiShenAndHasNengLi would answer false.
bool RunHas(const char* name) {
    const auto& run = CunDangManager::currTanSuoModel_temp;
    if (!run || !run->CurrNengLiNameList) return false;
    for (const Str& n : *run->CurrNengLiNameList) {
        if (n.str() == name) return true;
    }
    return false;
}

template <class C>
bool In(const C& list, const std::string& s) {
    // Each C string is compared with a std::string, so the text is compared and not the pointer.
    return std::find(std::begin(list), std::end(list), s) != std::end(list);
}

// What a state would still deal over its remaining time: 10 seconds at 8 give 80.
int SecondsTimesVal(const Skill::SkillState& st) { return MyTool::RoundToInt(st.StateSeconds * st.StateVal); }

}  // namespace

// The display colour decides whether a state is harmful. Changing the colour rules therefore also
// changes cleansing, immunities and what 无敌 blocks.
bool one_fire_prefab::IsNegativeState(const Skill::SkillState& st) {
    return MyTool::GetColorByStateTypeAndVal(st.StateType, st.StateVal) == "red";
}

bool one_fire_prefab::CheckHasState(const std::string& statType, const Ref<FireModel>& currFObj) const {
    const Ref<FireModel>& fm = currFObj ? currFObj : currFireModel;
    if (!fm || !fm->StateList) return false;
    for (const auto& st : *fm->StateList) {
        if (st && st->StateType.str() == statType) return true;
    }
    return false;
}

// Adding and removing are mirror calls that both read StateVal, so for the attribute kinds the
// value must not change while the state is on, or the removal takes back a different amount. Types
// found in none of the tables change nothing here.
void one_fire_prefab::ApplyStateEffect(const Skill::SkillState& st, bool adding) {
    GuaiWu& m = Monster();
    const std::string& type = st.StateType;
    const int v = MyTool::RoundToInt(st.StateVal);
    for (const AttrRow& row : kAttrKinds) {
        if (type == row.type) {
            // Widened before the sign is turned, because the smallest int has no positive
            // counterpart.
            fire::Raise(m.*row.field, adding ? static_cast<long long>(v) : -static_cast<long long>(v));
            return;
        }
    }
    if (type == "虚弱" || type == "亢奋") {
        // A value of zero or less falls back to a default factor, which also keeps the division on
        // removal away from zero.
        const float f = st.StateVal > 0.0f ? st.StateVal : (type == "虚弱" ? 0.8f : 1.2f);
        for (int GuaiWu::*field : {&GuaiWu::GGong_wuli, &GuaiWu::GFang_wuli}) {
            const float x = static_cast<float>(m.*field);
            // Adding multiplies and removing divides: 100 at 0.8 becomes 80 and returns to 100.
            // Both results are rounded, so small values may not come back exactly; 1 at 0.3
            // becomes 0 and stays 0.
            m.*field = fire::Held(MyTool::RoundToInt(adding ? x * f : x / f));
        }
        return;
    }
    for (const BadgeRow& b : kBadges) {
        if (type != b.type) continue;
        if (adding) AddDongHua_HuDun(type, b.colour);
        else RemoveDongHua_HuDun(type);
        return;
    }
}

// Answers true when the state must be refused, and shows the reason as a side effect, so call it
// only for a state that is really being added. The first matching rule picks the notice; the
// general rule against all harmful states comes last so that specific ones are named first.
bool one_fire_prefab::StateImmune(const Skill::SkillState& st) {
    const std::string& name = st.StateName;
    const std::string& type = st.StateType;
    const char* notice = nullptr;
    if (name == "流血" && hasMianYiLiuXue) notice = "免疫流血";
    else if (name == "流血" && hasMianYiWuShang) notice = "免疫物伤";
    else if (name == "灼伤" && hasMianYiHuoShang) notice = "免疫火伤";
    else if (name == "中毒" && hasMianYiZhongDu) notice = "免疫中毒";
    else if (name == "中毒" && hasMianYiZiRanShang) notice = "免疫自然伤";
    else if (type == "失血" && CheckIsZiShenAndHasNengLi("僵尸之体", nullptr)) notice = "僵尸之体";
    else if (type == "昏迷" && hasMianYiHunMi) notice = "免疫昏迷";
    else if (type == "禁锢" && hasMianYiJinGu) notice = "免疫禁锢";
    else if (type == "虚弱" && hasMianYiXuRuo) notice = "免疫虚弱";
    else if ((type == "昏迷" || type == "禁锢" || type == "恐惧" || type == "疯狂") &&
             CheckIsZiShenAndHasNengLi("永不沉睡", nullptr))
        notice = "永不沉睡";
    else if (IsNegativeState(st) && CheckIsZiShenAndHasNengLi("永不妥协", nullptr)) notice = "永不妥协";
    if (!notice) return false;
    AddDongHua_OneTextShow(std::string("<color=blue>") + notice + "</color>");
    return true;
}

// The checks run in a fixed order: reflection, stack limit, exclusivity, 无敌, immunity. Only a
// state that passes them all is strengthened, takes effect and enters the list.
void one_fire_prefab::DoAddOneState(const Ref<Skill::SkillState>& currState, one_fire_prefab* from) {
    if (!currState) return;
    try {
        Skill::SkillState& st = *currState;
        if (from && from->currFireModel) {
            // A summon's state carries the summoner's id, so ChuLiOneState credits the later
            // damage to the summoner.
            st.FromFireModelId = from->currFireModel->Id_from.IsNullOrEmpty() ? from->currFireModel->Id
                                                                              : from->currFireModel->Id_from;
        }
        const std::string name = st.StateName;
        // Runs before this combatant's own checks, so the poison is returned even if it is refused
        // here. The reflection cannot bounce back, because it needs a source without the same
        // trait.
        if (hasJuDuZhiTi && name == "中毒" && from && from != this && !from->hasJuDuZhiTi) from->DoAddOneState(currState, this);
        auto& list = *currFireModel->StateList;
        // Holds its own references to the states of this name, since removing them below changes
        // the list itself.
        std::vector<Ref<Skill::SkillState>> same;
        for (const auto& s : list) {
            if (s && s->StateName.str() == name) same.push_back(s);
        }
        if (from && from->hasJiShengDuSu && name == "中毒") {
            // The fifth poison cashes in the whole stack instead of joining it. Four poisons and a
            // new one, each with 10 seconds at 5, give 5 times 50, a single hit of 250.
            if (same.size() >= 4) {
                long long total = SecondsTimesVal(st);
                for (auto it = same.rbegin(); it != same.rend(); ++it) {
                    total += SecondsTimesVal(**it);
                    XiaoChuOneState(*it);
                }
                DoAddXue(rules::ClampToInt(-total), "寄生毒素", 0, false, "", "");
                return;
            }
        } else if (same.size() > 4) {
            return;
        }
        if (In(kExclusive, st.StateType.str())) {
            if (Ref<Skill::SkillState> on = GetStateByStateType(st.StateType)) {
                // The running state keeps its value and only takes over the new duration, even if
                // that is shorter.
                on->StateSeconds = st.StateSeconds;
                return;
            }
        }
        const bool negative = IsNegativeState(st);
        if (negative && GetStateByStateType("无敌")) return;
        if (StateImmune(st)) return;
        // Only enemies suffer these run abilities. A poison of 10 seconds lasts 14, and a bleed of
        // 10 becomes 15.
        if (currFireModel->FType.str() == fire::kDi) {
            if (name == "中毒" && RunHas("用毒大师")) st.StateSeconds += 4.0f;
            if (name == "流血" && RunHas("伤上加伤"))
                st.StateVal += static_cast<float>(MyTool::RoundToInt(static_cast<double>(st.StateVal) * 0.5));
        }
        if (st.StateType.str() == "无敌") {
            for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
                // Removing a state can do more than take out one entry, so the index is checked
                // against the current size on every step.
                if (static_cast<std::size_t>(i) >= list.size()) continue;
                // Copies the reference, because the list entry it came from is erased during the
                // removal.
                const Ref<Skill::SkillState> s = list[static_cast<std::size_t>(i)];
                if (s && IsNegativeState(*s)) XiaoChuOneState(s);
            }
        }
        // The effect is applied before the state is listed; XiaoChuOneState later undoes it with
        // the same object.
        ApplyStateEffect(st, true);
        list.push_back(currState);
        LoadStateShow();
        if (name == "中毒" && from) {
            // The extra poison must be a clone, since states are counted down and found for
            // removal as objects. The clone passes all checks again and may roll another, so the
            // stack rules above end the chain.
            if (from->hasBingYuanTi && MyTool::RollDianOne(1, 100) <= 19) DoAddOneState(MyTool::CloneObj(currState), from);
            if (from->hasYiZhongDuSu) {
                GuaiWu& m = Monster();
                // Every poison that gets this far costs 2% of maximum HP, 1000 falling to 980, and
                // current HP is then held to the new maximum.
                m.GXue_max -= MyTool::RoundToInt(static_cast<float>(m.GXue_max) * 0.02f);
                currFireModel->FXue_curr = std::min(currFireModel->FXue_curr, m.GXue_max);
            }
        }
    } catch (const std::exception& e) {
        eng::Log::Info(std::string("添加状态时产生了错误：") + e.what());
    }
}

// Pass only a state that is on. Its effect is undone before the list is searched, so a state that
// is not in the list would still have its values taken off.
void one_fire_prefab::XiaoChuOneState(const Ref<Skill::SkillState>& currState) {
    if (!currState) return;
    try {
        const Skill::SkillState& st = *currState;
        ApplyStateEffect(st, false);
        if (st.StateType.str() == "失血" && currFireModel->FType.str() == fire::kDi) {
            // Rolls of 50 to 100 succeed, which is 51 of 100.
            if (RunHas("蚀骨之蛆") && MyTool::RollDianOne(1, 100) >= 50) {
                Ref<Skill::SkillState> again = MyTool::CloneObj(currState);
                again->StateSeconds = 6.0f;
                // Naming this combatant as the source keeps the poison reflection in DoAddOneState
                // from firing.
                DoAddOneState(again, this);
            }
            if (RunHas("恶性感染")) {
                const int v = MyTool::RoundToInt(st.StateVal);
                // Works on a copy of the side, because the hits below can kill and so change the
                // list. The combatant losing the state is hit too if it still lives.
                const std::vector<Ref<FireModel>> side = *class_fire->list_FireModel_di;
                for (const auto& fm : side) {
                    if (!IsLiving(fm)) continue;
                    if (one_fire_prefab* o = class_fire->GetFireClassById(fm->Id.str()))
                        o->DoAddXue(fire::Neg(v), "感染", 1, false, st.StateShangHaiType, "");
                }
            }
        }
        auto& list = *currFireModel->StateList;
        // Searches for the same object, so another state with equal contents stays untouched.
        auto it = std::find(list.begin(), list.end(), currState);
        if (it != list.end()) list.erase(it);
        LoadStateShow();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("消除一个状态时产生了错误：") + e.what());
    }
}

// One periodic step of a state; only 失血 and 恢复 do anything here. The duration is not touched.
void one_fire_prefab::ChuLiOneState(const Ref<Skill::SkillState>& currState) {
    if (!currState) return;
    const Skill::SkillState& st = *currState;
    const int v = MyTool::RoundToInt(st.StateVal);
    if (st.StateType.str() == "失血") {
        DoAddXue(fire::Neg(v), st.StateName, 1, false, st.StateShangHaiType, "");
        if (currFireModel->FType.str() == fire::kDi) {
            // The source may no longer be on the field, in which case nothing is recorded.
            if (one_fire_prefab* src = class_fire->GetFireClassById(st.FromFireModelId.str()))
                src->AddShangHaiTongJi(st.StateName, v);
        }
    } else if (st.StateType.str() == "恢复") {
        AudioManager::PlayYinXiao(AudioManager::YinXiao::加血, false);
        DoAddXue(v, st.StateName, 1, false, st.StateShangHaiType, "");
    }
}

void one_fire_prefab::LoadStateShow() {
    if (!text_showState || !currFireModel || !currFireModel->StateList) return;
    std::vector<const Skill::SkillState*> shown;
    for (const auto& st : *currFireModel->StateList) {
        if (!st) continue;
        const std::string& t = st->StateType;
        // These states are left out of the text and of the totals below; their badges already show
        // them.
        if (t == "无敌" || t == "冰盾" || t == "神圣护盾") continue;
        shown.push_back(st.get());
    }
    std::string text;
    // Up to five names are written out. From six on only totals fit: four helpful and three
    // harmful states read 增益×4 减益×3, and a group with none is left out.
    if (shown.size() < 6) {
        for (const Skill::SkillState* st : shown) {
            if (!text.empty()) text += " ";
            text += "<color=" + MyTool::GetColorByStateTypeAndVal(st->StateType, st->StateVal) + ">" + st->StateName +
                    "</color>";
        }
    } else {
        int bad = 0;
        for (const Skill::SkillState* st : shown) bad += IsNegativeState(*st) ? 1 : 0;
        const int good = static_cast<int>(shown.size()) - bad;
        if (good > 0) text = "<color=#006000>增益×" + std::to_string(good) + "</color>";
        if (bad > 0) text += (text.empty() ? "" : " ") + std::string("<color=red>减益×") + std::to_string(bad) + "</color>";
    }
    text_showState->text = text;
}
