// The active skill catalogue, in the order every reader of the list relies on.
#include "content/SkillZhuDongRows.h"
#include "content/Tables.h"

namespace content {

namespace zhudong {

Row NewRow(bool special, const char* type, const char* name) {
    auto row = New<Skill::Skill_ZhuDong>();
    row->SIsTeShu = special;
    row->SType = type;
    row->SName = name;
    row->SCDTime_curr = 0.0f;
    row->SDieDaiXiShu_chicun = 0.2f;
    row->SDieDaiXiShu_level = 0.02f;
    row->SDesc = "";
    // Each row needs its own list: with a shared one, effects added to one skill would show up on
    // the others, and without one AddEffects would have nothing to insert into.
    row->SState_list = NewList<State>();
    return row;
}

void SetCost(const Row& row, int cost, float cd, int minLevel, const char* school, int amount,
             const char* side, int minTargets, int maxTargets, int priority) {
    row->SXiaoHao = cost;
    row->SCD = cd;
    row->SLevelXianDing = minLevel;
    row->SShangHai_type = school;
    row->SShangHai_val = amount;
    row->SDuiXiang = side;
    row->SMuBiaoCount_min = minTargets;
    row->SMuBiaoCount_max = maxTargets;
    row->SYouXianJi = priority;
}

State Effect(const char* name, const char* type, float seconds, int chance) {
    // A fresh state per call, so two skills with the same effect, such as "昏迷", do not share one
    // object.
    auto state = New<Skill::SkillState>();
    state->StateName = name;
    state->StateType = type;
    state->StateSeconds = seconds;
    state->StateGaiLv = chance;
    return state;
}

void AddEffects(const Row& row, std::initializer_list<State> effects) {
    row->SState_list->insert(row->SState_list->end(), effects);
}

}  // namespace zhudong

List<Ref<Skill::Skill_ZhuDong>> BuildSkillZhuDongList() {
    auto list = NewList<Ref<Skill::Skill_ZhuDong>>();
    // The call order fixes the row numbers: 67 damage rows, then 15 weakening skills and heals up
    // to row 82, then 62 buffs and special skills up to row 144.
    zhudong::AppendDamageRows(*list);
    zhudong::AppendDebuffAndHealRows(*list);
    zhudong::AppendBuffAndSpecialRows(*list);
    return list;
}

}  // namespace content
