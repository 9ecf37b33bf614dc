// Using a chosen battle scroll: the payment, the strength from the heart part and the effect
// of each kind of scroll.
#include <algorithm>

#include "battle/FireBounds.h"
#include "battle/Panel_fire.h"
#include "battle/one_fire_prefab.h"
#include "core/MyTool.h"
#include "core/records/BuJian.h"
#include "core/records/Goods.h"
#include "progression/GoodsManager.h"
#include "progression/UserManager.h"

namespace {

// Copies the living fighters into a new list, so the effects can change the side without
// disturbing the loops below. The side itself must exist.
List<Ref<FireModel>> Living(const List<Ref<FireModel>>& side) {
    auto out = NewList<Ref<FireModel>>();
    for (const auto& f : *side) {
        if (f && f->FXue_curr > 0) out->push_back(f);
    }
    return out;
}

// Builds a state with its chance set to 100. It serves as a pattern: the caller clones it for each
// enemy.
Ref<Skill::SkillState> NewState(const char* name, const char* type, int seconds, float val) {
    auto s = New<Skill::SkillState>();
    s->StateName = name;
    s->StateType = type;
    s->StateSeconds = static_cast<float>(seconds);
    s->StateGaiLv = 100;
    s->StateVal = val;
    return s;
}

// Pointers to the attack attributes that 强攻 raises; the table below does the same for 防护. A field
// added to a table is picked up by the raise loop with no other change.
constexpr int GuaiWu::*kGongFields[] = {&GuaiWu::GGong_wuli, &GuaiWu::GGong_ziran, &GuaiWu::GGong_shensheng,
                                        &GuaiWu::GGong_huo,  &GuaiWu::GGong_bing,  &GuaiWu::GGong_an,
                                        &GuaiWu::GGong_ao};
constexpr int GuaiWu::*kFangFields[] = {&GuaiWu::GFang_wuli, &GuaiWu::GFang_ziran, &GuaiWu::GFang_huo,
                                        &GuaiWu::GFang_bing, &GuaiWu::GFang_an,    &GuaiWu::GFang_ao};

}  // namespace

// The order matters: the energy is paid first, then one scroll is removed, then the effect runs. A
// refused payment returns early and leaves the scroll with the player.
void Panel_fire::UseJuanZhou(const Ref<Goods>& s) {
    // The picker does not stop the fight: the fight may have ended, or the energy run low
    // (the heal pays every second), while the player chose.
    if (!s || IsFightOver()) return;
    if (!UserManager::AddNengLiang(hasJuanZhouDaShi ? -10 : -20)) {
        OpenWaringForm("致少需要20点能量", 0, 1.5f);
        return;
    }
    LoadNengLiangMessage();
    const int pinZhi = list_XinZang && !list_XinZang->empty() && list_XinZang->front() ? list_XinZang->front()->BPinZhi : 1;
    // The strength grows by 0.2 for each quality step above 1: quality 3 gives 1.4, or 2.4 with
    // hasJuanZhouDaShi. Without a usable heart part the quality counts as 1.
    const float c = (hasJuanZhouDaShi ? 2.0f : 1.0f) + static_cast<float>(pinZhi - 1) * 0.2f;
    GoodsManager::DelGoodsOne(s->GId, 1);
    const std::string kind = s->GName_base;
    const auto enemies = Living(list_FireModel_di);
    const auto friends = Living(list_FireModel_wo);
    // Damage and healing share this path: a negative amount takes HP and a positive one gives it.
    // A fighter whose card is not found is skipped.
    auto hit = [&](const Ref<FireModel>& f, float amount, const char* text, const char* school) {
        if (one_fire_prefab* obj = GetFireClassById(f->Id.str())) obj->DoAddXue(MyTool::RoundToInt(amount), text, 0, false, school, "");
    };
    // Each enemy gets its own clone, so that a state running down on one does not touch the
    // others. No source fighter is passed along.
    auto state = [&](const Ref<Skill::SkillState>& st) {
        for (const auto& f : *enemies) {
            if (one_fire_prefab* obj = GetFireClassById(f->Id.str())) obj->DoAddOneState(MyTool::CloneObj(st), nullptr);
        }
    };
    // Adds the same rounded amount to each listed field of every living friend: strength 1.4 gives
    // 210.
    auto raise = [&](const auto& fields) {
        const int add = MyTool::RoundToInt(150.0f * c);
        for (const auto& f : *friends) {
            if (!f->FGuaiWuObj) continue;
            for (int GuaiWu::*field : fields) fire::Raise(f->FGuaiWuObj.get()->*field, add);
        }
    };
    if (kind == "战斗卷轴-雷霆") {
        Ref<FireModel> top;
        for (const auto& f : *enemies) {
            // The strict comparison keeps the earlier fighter when two have equal HP. With no
            // living enemy top stays null and nobody is hit.
            if (!top || f->FXue_curr > top->FXue_curr) top = f;
        }
        if (top) hit(top, -10000.0f * c, "雷霆", "自然");
    } else if (kind == "战斗卷轴-火海") {
        for (const auto& f : *enemies) hit(f, -3000.0f * c, "火海", "火");
    } else if (kind == "战斗卷轴-毒雾") {
        // Here the strength raises the value and the 20 seconds stay fixed: 1.4 gives 700. 惩戒 and
        // 惊恐 work the other way round, with value 0 and a longer time: 56 and 28 seconds.
        state(NewState("中毒", "失血", 20, 500.0f * c));
    } else if (kind == "战斗卷轴-惩戒") {
        state(NewState("虚弱", "虚弱", MyTool::RoundToInt(40.0f * c), 0.0f));
    } else if (kind == "战斗卷轴-惊恐") {
        state(NewState("恐惧", "恐惧", MyTool::RoundToInt(20.0f * c), 0.0f));
    } else if (kind == "战斗卷轴-强攻") {
        raise(kGongFields);
    } else if (kind == "战斗卷轴-防护") {
        raise(kFangFields);
    } else if (kind == "战斗卷轴-神眷") {
        for (const auto& f : *friends) hit(f, 5000.0f * c, "神眷", "神圣");
    }
    OpenWaringForm(s->GName, 3, 1.5f);
}
