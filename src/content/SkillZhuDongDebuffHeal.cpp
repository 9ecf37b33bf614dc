// Active rows of groups "减益" and "恢复": weakening skills and heals.
#include "content/SkillZhuDongRows.h"

namespace content::zhudong {

namespace {

// A weakening skill hits like a damage skill; what it is for is its one effect.
Row Debuff(const char* name, int cost, float cd, int amount, int minTargets, int maxTargets,
           std::initializer_list<State> effects) {
    auto row = NewRow(false, "减益", name);
    SetCost(row, cost, cd, 1, "物理", amount, "敌方", minTargets, maxTargets, 3);
    AddEffects(row, effects);
    return row;
}

// Heals have priority 0: the battle casts them only when an ally needs one.
Row Heal(const char* name, int cost, float cd, int minLevel, const char* school, int amount,
         const char* side, int minTargets, int maxTargets, std::initializer_list<State> effects) {
    auto row = NewRow(false, "恢复", name);
    SetCost(row, cost, cd, minLevel, school, amount, side, minTargets, maxTargets, 0);
    AddEffects(row, effects);
    return row;
}

}  // namespace

void AppendDebuffAndHealRows(Rows& rows) {
    rows.insert(rows.end(), {
        // weakening skills: name, cost, cool-down, amount, targets (min, max), effects
        Debuff("挫志怒吼", 80, 22.0f, 6, 3, 5, {Effect("虚弱", "虚弱", 12.0f, 80)}),
        Debuff("恐惧术", 30, 22.0f, 5, 1, 1, {Effect("恐惧", "恐惧", 12.0f, 100)}),
        Debuff("群体恐惧", 50, 20.0f, 5, 3, 5, {Effect("恐惧", "恐惧", 8.0f, 80)}),
        Debuff("陷阱", 30, 22.0f, 5, 1, 1, {Effect("禁锢", "禁锢", 15.0f, 100)}),
        Debuff("剥夺心智", 30, 6.0f, 5, 1, 1, {Effect("疯狂", "疯狂", 10.0f, 100)}),
        Debuff("扭曲灵魂", 30, 6.0f, 5, 1, 1, {Effect("自残", "自残", 10.0f, 100)}),
        // heals: name, cost, cool-down, lowest level, school, amount, side, targets, effects
        Heal("恢复", 80, 15.0f, 1, "神圣", 8, "已方", 1, 1, {Effect("恢复", "恢复", 8.0f, 100)}),
        Heal("自愈", 40, 25.0f, 20, "自然", 14, "自身", 1, 1, {Effect("愈合", "恢复", 15.0f, 100)}),
        Heal("自然治愈", 60, 10.0f, 1, "自然", 5, "已方", 1, 1, {Effect("愈合", "恢复", 8.0f, 100)}),
        Heal("黑暗治愈", 50, 10.0f, 1, "暗", 5, "已方", 1, 1, {}),
        Heal("回春", 65, 5.0f, 1, "自然", 7, "已方", 1, 1, {Effect("回春", "恢复", 10.0f, 100)}),
        Heal("治疗术", 40, 5.0f, 1, "神圣", 20, "已方", 1, 1, {}),
        Heal("圣光闪", 30, 3.0f, 1, "神圣", 15, "已方", 1, 1, {}),
        Heal("圣疗术", 30, 15.0f, 1, "神圣", 100, "已方", 1, 1, {}),
        Heal("治疗波", 60, 8.0f, 1, "自然", 10, "已方", 3, 5, {}),
    });
}

}  // namespace content::zhudong
