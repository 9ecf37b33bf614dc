// Active rows of group "伤害": every one strikes the other side.
#include "content/SkillZhuDongRows.h"

namespace content::zhudong {

namespace {

// Builds an ordinary row against the side "敌方", then fills the columns SetCost does not cover.
// Seven integers follow the school, and the compiler cannot tell them apart: for "巨爪扫击" the run
// 10, 1, 2, 0, 30, 0, 3 means amount 10, 1 to 2 targets, crit 0, combo 30, dodge 0 and priority 3.
Row Damage(const char* name, int cost, float cd, int minLevel, const char* school, int amount,
           int minTargets, int maxTargets, int crit, int combo, int dodge, int priority,
           std::initializer_list<State> effects) {
    auto row = NewRow(false, "伤害", name);
    // Priority is 3 in all but four rows: "喷吐胃液" has 1, "致死打击" has 2, and "自爆" and "毒爆" have 0.
    SetCost(row, cost, cd, minLevel, school, amount, "敌方", minTargets, maxTargets, priority);
    // Crit, combo and dodge are set only by this builder. The weakening skills, heals, buffs and
    // special skills leave the three fields as New made them.
    row->SBaoJi = crit;
    row->SLianJi = combo;
    // Negative in the two rows that use it, -50 for "瞄准射击" and -20 for "炸弹", so the column has to
    // stay signed.
    row->SShanBi_BeiDong = dodge;
    // An empty list is valid: "爪击" passes {} and keeps the empty list from NewRow. With several
    // effects, each carries its own time and chance: "凋零打击" has "虚弱" for 10 seconds and "恐惧" for
    // 5, both at 20.
    AddEffects(row, effects);
    return row;
}

// Sets the flag on the object the handle points to and returns that handle, so the call can wrap
// Damage inside the table. The skill itself is not copied; wrap only a row fresh from its builder,
// or the flag would also show wherever else that row is held. "投掷" is the one row wrapped this
// way, and the others leave SHuLuoFanShang as New made it.
Row IgnoringReflect(Row row) {
    row->SHuLuoFanShang = true;
    return row;
}

// The user dies of these after the action; the text only shows where a screen prints SDesc as
// stored, since ordinary rows get their description composed from the columns.
Row SelfDestruct(Row row, const char* desc) {
    // Overwrites the empty text from NewRow, so it has to run after Damage, which the nesting of
    // the calls ensures. SIsTeShu stays false: in spite of their text, these rows are still
    // ordinary skills.
    row->SDesc = desc;
    // Stores an empty table instead of leaving the field as New made it. "分裂" and "镜像" carry the
    // same empty value while "混乱之雨" carries null, and the two are kept apart, so this line is not
    // redundant.
    row->SZhaoHuan_str = "";
    return row;
}

}  // namespace

// Has to be the first builder run on a new list, so that its 67 rows become rows 1 to 67 and the
// weakening skills start at 68. "自爆" and "毒爆" close the block as rows 66 and 67. Adding or
// removing a row here shifts all the later blocks too, so the row numbers noted in the header
// would have to change with it.
void AppendDamageRows(Rows& rows) {
    // name, cost, cool-down, lowest level, school, amount, targets (min, max), crit, combo,
    // dodge, priority, effects (name, type, seconds, chance)
    rows.insert(rows.end(), {
        Damage("冲撞", 10, 5.0f, 1, "物理", 8, 1, 1, 0, 0, 0, 3, {Effect("昏迷", "昏迷", 5.0f, 10)}),
        Damage("爪击", 7, 3.0f, 1, "物理", 6, 1, 1, 0, 15, 0, 3, {}),
        Damage("撕咬", 8, 3.5f, 1, "物理", 7, 1, 1, 0, 0, 0, 3, {Effect("流血", "失血", 10.0f, 10)}),
        Damage("夹击", 7, 4.0f, 1, "物理", 8, 1, 1, 0, 0, 0, 3, {Effect("虚弱", "虚弱", 8.0f, 10)}),
        Damage("巨钳夹击", 20, 5.0f, 1, "物理", 18, 1, 1, 0, 0, 0, 3, {Effect("虚弱", "虚弱", 8.0f, 80)}),
        Damage("刺击", 9, 4.0f, 1, "物理", 7, 1, 1, 15, 0, 0, 3, {}),
        Damage("扫击", 9, 5.0f, 1, "物理", 5, 2, 3, 0, 0, 0, 3, {}),
        Damage("狂乱锤击", 9, 5.0f, 1, "物理", 7, 2, 5, 0, 0, 0, 3, {Effect("昏迷", "昏迷", 4.0f, 30)}),
        Damage("践踏", 45, 7.0f, 30, "物理", 5, 3, 5, 0, 0, 0, 3, {Effect("昏迷", "昏迷", 4.0f, 20)}),
        Damage("雷霆践踏", 45, 8.0f, 30, "物理", 10, 3, 5, 0, 0, 0, 3, {Effect("昏迷", "昏迷", 4.0f, 50)}),
        Damage("剧毒撕咬", 10, 6.0f, 1, "物理", 2, 1, 1, 0, 0, 0, 3, {Effect("中毒", "失血", 4.0f, 100)}),
        Damage("感染撕咬", 10, 6.0f, 1, "物理", 10, 1, 1, 0, 0, 0, 3, {Effect("中毒", "失血", 8.0f, 100)}),
        Damage("喷吐胃液", 30, 7.0f, 1, "自然", 8, 1, 1, 0, 0, 0, 1, {Effect("中毒", "失血", 6.0f, 100)}),
        Damage("闪电吐息", 28, 7.0f, 1, "自然", 10, 2, 3, 0, 0, 0, 3, {Effect("禁锢", "禁锢", 6.0f, 20)}),
        Damage("雷霆震击", 45, 15.0f, 30, "物理", 3, 3, 5, 0, 0, 0, 3, {Effect("虚弱", "虚弱", 6.0f, 40)}),
        Damage("凋零打击", 20, 6.0f, 1, "物理", 10, 1, 2, 0, 0, 0, 3, {Effect("虚弱", "虚弱", 10.0f, 20), Effect("恐惧", "恐惧", 5.0f, 20)}),
        Damage("挥砍", 15, 5.0f, 1, "物理", 8, 1, 2, 0, 0, 0, 3, {Effect("流血", "失血", 10.0f, 10)}),
        Damage("急刺", 8, 3.0f, 1, "物理", 5, 1, 1, 0, 50, 0, 3, {Effect("流血", "失血", 10.0f, 10)}),
        Damage("龙翼打击", 20, 5.0f, 1, "物理", 14, 1, 1, 0, 50, 0, 3, {Effect("流血", "失血", 10.0f, 40)}),
        Damage("旋风打击", 40, 10.0f, 1, "物理", 9, 1, 3, 10, 0, 0, 3, {}),
        Damage("巨爪扫击", 20, 10.0f, 1, "物理", 10, 1, 2, 0, 30, 0, 3, {Effect("流血", "失血", 10.0f, 20)}),
        Damage("扫尾", 40, 7.0f, 1, "物理", 4, 1, 2, 10, 0, 0, 3, {Effect("抗拒", "抗拒", 15.0f, 20)}),
        Damage("重击", 10, 3.0f, 1, "物理", 9, 1, 1, 50, 0, 0, 3, {}),
        Damage("重殴", 20, 5.0f, 1, "物理", 16, 1, 1, 50, 0, 0, 3, {}),
        Damage("碾压", 20, 5.0f, 1, "物理", 20, 1, 2, 30, 0, 0, 3, {Effect("抗拒", "抗拒", 10.0f, 50)}),
        Damage("瞄准射击", 30, 15.0f, 1, "物理", 15, 1, 1, 0, 0, -50, 3, {}),
        Damage("锤击", 15, 5.0f, 1, "物理", 8, 1, 1, 0, 0, 0, 3, {Effect("昏迷", "昏迷", 5.0f, 10)}),
        Damage("撕裂伤口", 30, 8.0f, 1, "物理", 5, 1, 1, 0, 0, 0, 3, {Effect("流血", "失血", 10.0f, 100)}),
        IgnoringReflect(Damage("投掷", 10, 4.0f, 1, "物理", 6, 1, 1, 0, 30, 0, 3, {})),
        Damage("冰箭", 8, 3.0f, 1, "冰", 6, 1, 1, 10, 0, 0, 3, {Effect("冻结", "禁锢", 8.0f, 20)}),
        Damage("冰刺", 20, 5.0f, 1, "冰", 19, 1, 1, 10, 0, 0, 3, {Effect("冻结", "禁锢", 8.0f, 100)}),
        Damage("暴风雪", 40, 10.0f, 30, "冰", 3, 3, 5, 10, 0, 0, 3, {Effect("冻结", "禁锢", 8.0f, 20)}),
        Damage("冰霜吐息", 45, 10.0f, 30, "冰", 4, 3, 5, 0, 0, 0, 3, {Effect("冻结", "禁锢", 8.0f, 20)}),
        Damage("冰龙吐息", 45, 15.0f, 30, "冰", 10, 3, 5, 0, 0, 0, 3, {Effect("冻结", "禁锢", 8.0f, 50)}),
        Damage("火焰吐息", 45, 15.0f, 30, "火", 4, 3, 5, 0, 0, 0, 3, {Effect("灼伤", "失血", 8.0f, 20)}),
        Damage("火龙吐息", 45, 15.0f, 30, "火", 10, 3, 5, 0, 0, 0, 3, {Effect("灼伤", "失血", 8.0f, 30)}),
        Damage("泯灭吐息", 60, 20.0f, 30, "火", 18, 5, 8, 0, 0, 0, 3, {}),
        Damage("火焰印记", 60, 8.0f, 30, "火", 1, 5, 10, 0, 0, 0, 3, {Effect("灼伤", "失血", 10.0f, 100)}),
        Damage("酸性吐息", 45, 15.0f, 30, "自然", 3, 3, 5, 0, 0, 0, 3, {Effect("中毒", "失血", 6.0f, 50)}),
        Damage("毒龙吐息", 45, 15.0f, 30, "自然", 9, 3, 5, 0, 0, 0, 3, {Effect("中毒", "失血", 6.0f, 50)}),
        Damage("飓风", 40, 15.0f, 30, "自然", 11, 3, 5, 0, 0, 0, 3, {}),
        Damage("火雨", 35, 8.0f, 30, "火", 4, 3, 5, 10, 0, 0, 3, {Effect("灼伤", "失血", 6.0f, 30)}),
        Damage("冲击波", 60, 10.0f, 30, "火", 3, 5, 10, 0, 0, 0, 3, {Effect("灼伤", "失血", 6.0f, 20), Effect("昏迷", "昏迷", 4.0f, 20)}),
        Damage("奥暴", 50, 3.0f, 30, "奥", 4, 3, 5, 20, 0, 0, 3, {}),
        Damage("强化奥暴", 50, 10.0f, 30, "奥", 12, 3, 5, 20, 0, 0, 3, {}),
        Damage("火球", 10, 4.0f, 1, "火", 5, 1, 1, 0, 0, 0, 3, {Effect("灼伤", "失血", 2.0f, 50)}),
        Damage("炎爆术", 60, 15.0f, 1, "火", 20, 1, 1, 0, 0, 0, 3, {Effect("灼伤", "失血", 10.0f, 60)}),
        Damage("爆裂火球", 50, 7.0f, 1, "火", 7, 3, 6, 0, 0, 0, 3, {Effect("灼伤", "失血", 6.0f, 50)}),
        Damage("旋风斩", 10, 4.0f, 1, "物理", 5, 3, 5, 0, 0, 0, 3, {Effect("流血", "失血", 6.0f, 80)}),
        Damage("奥术飞弹", 10, 4.0f, 1, "奥", 6, 1, 1, 20, 0, 0, 3, {}),
        Damage("愤怒", 8, 2.0f, 1, "自然", 3, 1, 1, 0, 0, 0, 3, {Effect("抗拒", "抗拒", 10.0f, 20)}),
        Damage("暗影箭", 10, 4.0f, 1, "暗", 5, 1, 1, 0, 0, 0, 3, {Effect("恐惧", "恐惧", 8.0f, 20)}),
        Damage("混乱打击", 40, 15.0f, 1, "暗", 5, 1, 3, 0, 0, 0, 3, {Effect("疯狂", "疯狂", 8.0f, 30)}),
        Damage("暗言术痛", 20, 10.0f, 1, "暗", 5, 1, 1, 0, 0, 0, 3, {Effect("痛", "失血", 8.0f, 100)}),
        Damage("腐蚀术", 30, 10.0f, 1, "暗", 4, 1, 1, 0, 0, 0, 3, {Effect("腐蚀", "失血", 16.0f, 100)}),
        Damage("邪恶腐蚀", 40, 20.0f, 1, "暗", 7, 3, 7, 0, 0, 0, 3, {Effect("腐蚀", "失血", 12.0f, 100)}),
        Damage("毒蛇钉刺", 50, 15.0f, 1, "自然", 5, 1, 1, 0, 0, 0, 3, {Effect("中毒", "失血", 12.0f, 100)}),
        Damage("致死打击", 7, 4.0f, 1, "物理", 7, 1, 1, 0, 0, 0, 2, {Effect("抗拒", "抗拒", 20.0f, 100)}),
        Damage("邪恶攻击", 8, 3.0f, 1, "物理", 6, 1, 1, 0, 0, 0, 3, {Effect("虚弱", "虚弱", 20.0f, 20)}),
        Damage("背刺", 30, 15.0f, 1, "物理", 10, 1, 1, 50, 0, 0, 3, {}),
        Damage("闪电箭", 7, 4.0f, 1, "自然", 7, 1, 1, 0, 0, 0, 3, {Effect("禁锢", "禁锢", 10.0f, 40)}),
        Damage("闪电链", 40, 15.0f, 1, "自然", 3, 3, 5, 0, 0, 0, 3, {Effect("麻痹", "禁锢", 2.0f, 100)}),
        Damage("月火术", 30, 15.0f, 1, "自然", 7, 1, 1, 0, 0, 0, 3, {Effect("月火", "失血", 6.0f, 100)}),
        Damage("粘性攻击", 6, 2.0f, 1, "物理", 5, 1, 1, 0, 0, 0, 3, {Effect("抗拒", "抗拒", 10.0f, 30)}),
        Damage("炸弹", 40, 15.0f, 30, "火", 6, 2, 5, 0, 0, -20, 3, {Effect("灼伤", "失血", 6.0f, 10)}),
        SelfDestruct(Damage("自爆", 30, 50.0f, 1, "火", 12, 2, 5, 0, 0, 0, 0, {Effect("灼伤", "失血", 6.0f, 100)}),
                     "启动自爆装置，与敌人同归于尽"),
        SelfDestruct(Damage("毒爆", 50, 50.0f, 1, "自然", 12, 2, 5, 0, 0, 0, 0, {Effect("中毒", "失血", 6.0f, 100)}),
                     "激发体内毒素，与敌人同归于尽"),
    });
}

}  // namespace content::zhudong
