// The 5-s and 10-s ticks of a combatant: timed passives, the fire shield, growth, devouring,
// shields, cleansing, stealth and the energy burst.
#include <algorithm>
#include <array>
#include <vector>

#include "battle/FireBounds.h"
#include "battle/FireSides.h"
#include "battle/Panel_fire.h"
#include "battle/one_fire_prefab.h"
#include "core/MyTool.h"
#include "rules/GuaiWuDetail.h"
#include "rules/SkillManager.h"

// The steps follow a fixed order and each reads the current state, so fire attack or HP changed by
// an earlier step counts in the later ones.
void one_fire_prefab::TickFiveSeconds() {
    DamageOverTimePassives();
    if (GetStateByStateType("火盾")) {
        // A fire attack of 100 gives 100 times 0.3 plus 10, a hit of 40.
        const int n = MyTool::RoundToInt(static_cast<double>(Monster().GGong_huo) * 0.3 + 10.0);
        // The loop runs over a copy, because a hit can kill and change the battle's own list.
        const std::vector<Ref<FireModel>> others = *OtherSide();
        for (const auto& fm : others) {
            if (!IsLiving(fm)) continue;
            if (one_fire_prefab* o = class_fire->GetFireClassById(fm->Id.str())) o->DoAddXue(-n, "烧伤", 1, false, "火", "");
        }
    }
    if (CheckIsZiShenAndHasNengLi("神眷之体", nullptr)) {
        const auto& list = *currFireModel->StateList;
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (*it && IsNegativeState(**it)) {
                XiaoChuOneState(*it);
                // One harmful state per tick, the newest first. The loop has to stop here, as the
                // removal changes the list and invalidates the iterator.
                break;
            }
        }
    }
    // Growth ends once the counter reaches 20. The steps compound: 100 becomes 110, then 121.
    if (hasYeManShengZhang && countYeManShengZhang <= 19) {
        countYeManShengZhang += 1;
        GuaiWu& m = Monster();
        m.GGong_wuli = fire::Held(GetYeManShengZhangValue(m.GGong_wuli));
        m.GFang_wuli = fire::Held(GetYeManShengZhangValue(m.GFang_wuli));
    }
    if (hasYuRenWeiShi) YuRenWeiShi();
}

// Each matching passive rolls for itself and picks its own random target, so one tick can place
// several states on one opponent.
void one_fire_prefab::DamageOverTimePassives() {
    struct Row {
        const char* passive;
        const char* name;
        const char* school;
    };
    static constexpr std::array<Row, 3> kRows = {{
        {"每5秒有&概率使目标中毒", "中毒", "自然"},
        {"每5秒有&概率使目标被灼伤", "灼伤", "火"},
        {"每5秒有&概率使目标中腐蚀", "腐蚀", "暗"},
    }};
    GuaiWu& m = Monster();
    if (!m.GSkillList_BeiDong) return;
    std::vector<Ref<FireModel>> living;
    // The living opponents are collected only when the first passive succeeds, and that list then
    // serves the rest of the tick.
    bool gathered = false;
    // A copy, so that the loop does not depend on the monster's own list while states are being
    // added.
    const std::vector<Ref<Skill::Skill_BeiDong>> passives = *m.GSkillList_BeiDong;
    for (const auto& p : passives) {
        if (!p) continue;
        const Row* row = nullptr;
        for (const Row& r : kRows) {
            if (p->SkillName_base.str() == r.passive) row = &r;
        }
        if (!row) continue;
        // The passive's value is a percentage: 25 succeeds on rolls of 1 to 25.
        if (!(p->SValue >= static_cast<float>(MyTool::RollDianOne(1, 100)))) continue;
        if (!gathered) {
            gathered = true;
            for (const auto& fm : *OtherSide()) {
                if (IsLiving(fm)) living.push_back(fm);
            }
        }
        if (living.empty()) continue;
        const Ref<FireModel>& target = living[static_cast<std::size_t>(MyTool::RollDianOne(0, static_cast<int>(living.size()) - 1))];
        one_fire_prefab* o = class_fire->GetFireClassById(target->Id.str());
        if (!o) continue;
        auto st = New<Skill::SkillState>();
        st->StateName = row->name;
        st->StateType = "失血";
        st->StateShangHaiType = row->school;
        st->StateSeconds = 10.0f;
        st->StateGaiLv = 100;
        int v = SkillManager::GetStateShangHaiValueByTiaoJian(st, currFireModel, target);
        // A computed value below 5 is replaced by a roll from 1 to 5, so the state deals at least
        // 1 per step.
        if (v < 5) v = MyTool::RollDianOne(1, 5);
        st->StateVal = static_cast<float>(v);
        o->DoAddOneState(st, this);
    }
}

// Devours up to two summoned companions of the own side and heals 20% of maximum HP for each. With
// a maximum of 1000, two companions restore 400, and ApplyNewXue caps the result at the maximum.
void one_fire_prefab::YuRenWeiShi() {
    // Victims are chosen first and hit afterwards, so no one dies while the side's list is being
    // walked.
    std::vector<Ref<FireModel>> picked;
    for (const auto& fm : *OwnSide()) {
        if (picked.size() >= 2) break;
        if (!IsLiving(fm) || !fm->FGuaiWuObj || fm->FGuaiWuObj->GSort.str() != "鱼人") continue;
        const std::string& name = fm->FGuaiWuObj->GName;
        if (name == "鱼人伙伴" || name == "召唤的鱼人战士") picked.push_back(fm);
    }
    for (const auto& fm : picked) {
        if (one_fire_prefab* o = class_fire->GetFireClassById(fm->Id.str())) o->DoAddXue(-99999, "被吞食", 0, false, "", "");
    }
    if (picked.empty()) return;
    const float h = 0.2f * static_cast<float>(picked.size()) * static_cast<float>(Monster().GXue_max);
    DoAddXue(MyTool::RoundToInt(h), "鱼人为食", 0, false, "", "");
}

void one_fire_prefab::TickTenSeconds() {
    // A shield still standing blocks the new one, so shields from this passive do not stack.
    if (auto p = GetSkillBeiDongByNameBase("每10秒获得一个护盾&"); p && !GetStateByStateType("神圣护盾")) {
        auto st = New<Skill::SkillState>();
        st->StateName = "神圣护盾";
        st->StateType = "神圣护盾";
        st->StateShangHaiType = "神圣";
        st->StateSeconds = 10.0f;
        st->StateVal = p->SValue + static_cast<float>(SkillManager::GetStateHuDunValueByTiaoJian("神圣护盾", currFireModel));
        DoAddOneState(st, this);
    }
    if (auto p = GetSkillBeiDongByNameBase("每10秒消除自身&个负面状态")) {
        int removed = 0;
        auto& list = *currFireModel->StateList;
        for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
            // At least one state goes even if the passive's value is below 1; a value of 2 removes
            // two. The walk from the end takes the newest first.
            if (removed >= 1 && static_cast<float>(removed) >= p->SValue) break;
            // A removal can also re-add a state at the end of the list. The walk moves towards the
            // front, so such a state is not visited again, and this check covers a list that has
            // become shorter.
            if (static_cast<std::size_t>(i) >= list.size()) continue;
            const Ref<Skill::SkillState> st = list[static_cast<std::size_t>(i)];
            if (st && IsNegativeState(*st)) {
                XiaoChuOneState(st);
                ++removed;
            }
        }
    }
    // The passive's value is the duration in seconds, not a strength.
    if (auto p = GetSkillBeiDongByNameBase("每10秒进入隐觅状态&秒"); p && !GetStateByStateType("隐觅")) {
        auto st = New<Skill::SkillState>();
        st->StateName = "隐觅";
        st->StateType = "隐觅";
        st->StateVal = 0.0f;
        st->StateSeconds = p->SValue;
        DoAddOneState(st, this);
    }
    if (hasMoNengRongQi) MoNengBurst();
}

// Half of the damage stored by ApplyNewXue is turned on the other side: 3000 stored gives 1500 for
// each opponent.
void one_fire_prefab::MoNengBurst() {
    int b = MyTool::RoundToInt(static_cast<float>(shangHaiMoNengRongQi) * 0.5f);
    if (hasJiXieGuZhang) {
        b = rules::AddInt(b, class_fire->jiXieGuZhangShangHai);
        // This store belongs to the whole battle, so the first combatant to burst takes it all.
        class_fire->jiXieGuZhangShangHai = 0;
    }
    // Whatever exceeds 10000 is lost, since the stores are emptied regardless.
    const int hit = std::min(b, 10000);
    const std::string id = ShiLianIdOf();
    const std::vector<Ref<FireModel>> others = *OtherSide();
    for (const auto& fm : others) {
        if (!fm) continue;
        if (one_fire_prefab* o = class_fire->GetFireClassById(fm->Id.str())) o->DoAddXue(-hit, "反噬", 0, false, "神圣", id);
        if (currFireModel->FType.str() == fire::kWo) AddShangHaiTongJi("魔能容器", hit);
    }
    shangHaiMoNengRongQi = 0;
}

// The id under which a boss kill is recorded in RecordShiLian, or an empty text when the kill must
// not count. Only the own side at level 60 qualifies, and a summon hands over its summoner's id.
std::string one_fire_prefab::ShiLianIdOf() const {
    if (currFireModel->FType.str() != fire::kWo || Monster().GLevel != 60) return {};
    return currFireModel->Id_from.IsNullOrEmpty() ? Monster().Id.str() : currFireModel->Id_from.str();
}
