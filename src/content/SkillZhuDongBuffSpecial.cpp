// Active rows of group "增益" and the special skills: buffs, shields, taunts, copies, summons
// and "混乱之雨".
#include "content/SkillZhuDongRows.h"

namespace content::zhudong {

namespace {

// Buffs deal nothing themselves, and each of their effects always lands.
Row Buff(const char* name, int cost, float cd, int minLevel, const char* school, const char* side,
         int minTargets, int maxTargets, int priority, std::initializer_list<State> effects) {
    // NewRow has to come first, because AddEffects below appends to the effect list it creates.
    // The false marks an ordinary skill, unlike the rows built by Special. Crit, combo, dodge and
    // the summon table are not touched here, so a buff keeps whatever New gave those fields.
    auto row = NewRow(false, "增益", name);
    // The 0 is the amount, which SetCost takes between the school and the side. The compiler does
    // not notice swapped numbers, so check their order by hand: "力量祝福" passes 20, 10.0f, 30 and
    // later 3, 5, 2, which gives cost 20, cool-down 10, lowest level 30, 3 to 5 targets and
    // priority 2.
    SetCost(row, cost, cd, minLevel, school, 0, side, minTargets, maxTargets, priority);
    AddEffects(row, effects);
    return row;
}

// For a state whose type differs from its name, as in "火焰之盾", which gets the type "火盾" for 25
// seconds. The chance is fixed at 100, so a buff that may fail to land would have to call Effect
// directly.
State Lasting(const char* name, const char* type, float seconds) {
    return Effect(name, type, seconds, 100);
}

// The word given is the state's, not the skill's: "冰霜护盾" passes "冰盾", which becomes both StateName
// and StateType. Leaving out the type where the two differ still compiles and stores the name as
// the type.
State Lasting(const char* name, float seconds) { return Lasting(name, name, seconds); }

// Special skills are resolved by name in battle and described by their own text; they carry no
// effects. Only the summons read the table; a null table and an empty one are kept apart.
Row Special(const char* type, const char* name, int cost, float cd, const char* school,
            const char* side, int minCount, int maxCount, const char* desc, const char* summons) {
    // AddEffects is not called for these rows, so SState_list stays the empty list from NewRow
    // rather than null.
    auto row = NewRow(true, type, name);
    // The counts go into the same two columns that hold the target range of other rows. "召唤蜘蛛"
    // stores 3 and 3 with side "自身", which means three summoned monsters, not three targets.
    SetCost(row, cost, cd, 1, school, 0, side, minCount, maxCount, 0);
    row->SDesc = desc;
    // "混乱之雨" passes nullptr here while "分裂" and "镜像" pass "", so the field must stay able to hold
    // null. In a filled table, commas separate the entries and underscores their three parts. The
    // closing numbers of each table add up to 100, as in 30 + 30 + 20 + 20 for "召唤野兽"; keep that
    // sum when changing entries.
    row->SZhaoHuan_str = summons;
    return row;
}

// The count range is the number of monsters one use summons.
Row Summon(const char* name, int cost, float cd, const char* school, int minCount, int maxCount,
           const char* desc, const char* summons) {
    // The text is written by hand and not derived from the counts. "亡者复生" passes 2 and 5 and also
    // says "2到5只", so change both together.
    return Special("增益", name, cost, cd, school, "自身", minCount, maxCount, desc, summons);
}

}  // namespace

// Adds 36 buffs as rows 83 to 118, then 26 special skills as rows 119 to 144. These numbers hold
// only if the damage, weakening and heal rows are already in the list. A row inserted in the
// middle shifts each one after it, and a second call on the same list would add the whole block
// again.
void AppendBuffAndSpecialRows(Rows& rows) {
    // buffs: name, cost, cool-down, lowest level, school, side, targets (min, max), priority,
    // effects (name, type where it differs, seconds)
    rows.insert(rows.end(), {
        Buff("强化物防", 20, 30.0f, 30, "物理", "自身", 1, 1, 2, {Lasting("物抗", 25.0f)}),
        Buff("强化自然抗", 20, 30.0f, 30, "物理", "自身", 1, 1, 2, {Lasting("自然抗", 25.0f)}),
        Buff("强化暗抗", 20, 30.0f, 30, "物理", "自身", 1, 1, 2, {Lasting("暗抗", 25.0f)}),
        Buff("强化火抗", 20, 30.0f, 30, "物理", "自身", 1, 1, 2, {Lasting("火抗", 25.0f)}),
        Buff("强化冰抗", 20, 30.0f, 30, "物理", "自身", 1, 1, 2, {Lasting("冰抗", 25.0f)}),
        Buff("强化奥抗", 20, 30.0f, 30, "物理", "自身", 1, 1, 2, {Lasting("奥抗", 25.0f)}),
        Buff("强化物伤", 20, 30.0f, 30, "物理", "自身", 1, 1, 2, {Lasting("物伤", 25.0f)}),
        Buff("强化自然伤", 20, 30.0f, 30, "自然", "自身", 1, 1, 2, {Lasting("自然伤", 25.0f)}),
        Buff("强化火伤", 20, 30.0f, 30, "火", "自身", 1, 1, 2, {Lasting("火伤", 25.0f)}),
        Buff("强化冰伤", 20, 30.0f, 30, "冰", "自身", 1, 1, 2, {Lasting("冰伤", 25.0f)}),
        Buff("强化奥伤", 20, 30.0f, 30, "奥", "自身", 1, 1, 2, {Lasting("奥伤", 25.0f)}),
        Buff("强化暗伤", 20, 30.0f, 30, "暗", "自身", 1, 1, 2, {Lasting("暗伤", 25.0f)}),
        Buff("强化神圣伤", 20, 30.0f, 30, "神圣", "自身", 1, 1, 2, {Lasting("神圣伤", 25.0f)}),
        Buff("挑战怒吼", 20, 15.0f, 20, "物理", "自身", 1, 1, 1, {Lasting("嘲讽", 8.0f)}),
        Buff("强化闪避", 20, 30.0f, 10, "物理", "自身", 1, 1, 2, {Lasting("闪避", 20.0f)}),
        Buff("强化暴击", 20, 30.0f, 10, "物理", "自身", 1, 1, 2, {Lasting("暴击", 20.0f)}),
        Buff("强化连击", 20, 30.0f, 10, "物理", "自身", 1, 1, 2, {Lasting("连击", 20.0f)}),
        Buff("强化追击", 20, 30.0f, 10, "物理", "自身", 1, 1, 2, {Lasting("追击", 20.0f)}),
        Buff("强化格挡", 20, 30.0f, 10, "物理", "自身", 1, 1, 2, {Lasting("格挡", 20.0f)}),
        Buff("强化反伤", 20, 30.0f, 10, "物理", "自身", 1, 1, 2, {Lasting("反伤", 20.0f)}),
        Buff("强化击回", 20, 30.0f, 10, "物理", "自身", 1, 1, 2, {Lasting("击回", 20.0f)}),
        Buff("隐觅", 30, 20.0f, 1, "物理", "自身", 1, 1, 2, {Lasting("隐觅", 5.0f)}),
        Buff("龟缩", 60, 30.0f, 1, "物理", "自身", 1, 1, 2, {Lasting("物抗", 10.0f), Lasting("格挡", 10.0f)}),
        Buff("无敌", 5, 50.0f, 1, "神圣", "自身", 1, 1, 0, {Lasting("无敌", 10.0f)}),
        Buff("神圣护盾", 40, 10.0f, 1, "神圣", "已方", 1, 1, 0, {Lasting("神圣护盾", 25.0f)}),
        Buff("火焰之盾", 20, 30.0f, 1, "火", "自身", 1, 1, 0, {Lasting("火焰之盾", "火盾", 25.0f)}),
        Buff("闪电之盾", 20, 30.0f, 1, "自然", "自身", 1, 1, 0, {Lasting("闪电之盾", 25.0f)}),
        Buff("冰霜护盾", 20, 15.0f, 1, "冰", "自身", 1, 1, 0, {Lasting("冰盾", 25.0f)}),
        Buff("镜像护盾", 20, 30.0f, 1, "物理", "自身", 1, 1, 0, {Lasting("镜像护盾", 10.0f)}),
        Buff("嘲讽", 20, 15.0f, 1, "物理", "自身", 1, 1, 1, {Lasting("嘲讽", 10.0f), Lasting("亢奋", 15.0f)}),
        Buff("盾墙", 20, 20.0f, 1, "物理", "自身", 1, 1, 0, {Lasting("格挡", 10.0f), Lasting("物抗", 10.0f)}),
        Buff("树皮术", 20, 10.0f, 30, "物理", "已方", 1, 1, 3, {Lasting("物抗", 25.0f)}),
        Buff("激发野性", 20, 10.0f, 30, "物理", "已方", 1, 1, 2, {Lasting("物伤", 25.0f)}),
        Buff("力量祝福", 20, 10.0f, 30, "物理", "已方", 3, 5, 2, {Lasting("物伤", 25.0f)}),
        Buff("野性怒吼", 50, 20.0f, 30, "物理", "已方", 3, 5, 2, {Lasting("物伤", 6.0f)}),
        Buff("天神下凡", 60, 30.0f, 30, "物理", "已方", 1, 1, 2, {Lasting("物伤", 15.0f), Lasting("物抗", 15.0f), Lasting("亢奋", 15.0f)}),
        // special skills: group, name, cost, cool-down, school, side, count (min, max), text, summon
        // table; the summons leave out group "增益" and side "自身"
        Special("增益", "分裂", 30, 60.0f, "物理", "自身", 1, 1, "分裂出一个与自身属性相仿的复制体", ""),
        Special("增益", "镜像", 30, 20.0f, "物理", "自身", 1, 1, "创造一个没有伤害能力的镜像迷惑敌人", ""),
        Summon("召唤野兽", 30, 50.0f, "物理", 1, 1, "随机召唤一只野兽助战",
               "野猪_野猪_30,熊_棕熊_30,豹_猎豹_20,猩猩_黑猩猩_20"),
        Summon("召唤狼座", 30, 50.0f, "物理", 2, 2, "随机召唤两只狼座助战",
               "狼_狼座_100"),
        Summon("召唤蜥蜴", 30, 50.0f, "物理", 2, 2, "召唤两只蜥蜴助战",
               "蜥蜴_蜥蜴_100"),
        Summon("召唤蜘蛛", 30, 50.0f, "物理", 3, 3, "召唤三只蜘蛛助战",
               "蜘蛛_蜘蛛_100"),
        Summon("召唤猎犬", 30, 50.0f, "物理", 2, 2, "随机召唤两只猎犬助战",
               "狼_猎犬_100"),
        Summon("召唤野猪", 30, 50.0f, "物理", 1, 1, "召唤一只野猪助战",
               "野猪_野猪_100"),
        Summon("召唤恶魔", 30, 50.0f, "物理", 1, 1, "随机召唤一只恶魔助战",
               "小鬼_小鬼_30,暗元素_虚空行者_30,魅魔_魅魔_30,地狱犬_地狱犬_10"),
        Summon("召唤小鬼", 30, 50.0f, "物理", 1, 1, "召唤一只小鬼助战",
               "小鬼_小鬼_100"),
        Summon("召唤献祭小鬼", 30, 20.0f, "物理", 1, 1, "召唤一只献祭小鬼助战",
               "献祭小鬼_献祭小鬼_100"),
        Summon("召唤火元素", 30, 50.0f, "物理", 3, 3, "召唤三只火元素助战",
               "火元素_火元素_100"),
        Summon("召唤龙兽", 30, 50.0f, "物理", 3, 3, "召唤3只龙兽助战",
               "红色龙兽_红色龙兽_50,青铜龙兽_青铜龙兽_50"),
        Summon("召唤巨龙", 50, 50.0f, "物理", 4, 4, "召唤4只巨助战",
               "火龙_火龙_50,毒龙_毒龙_50"),
        Summon("召唤亡灵", 30, 50.0f, "物理", 1, 1, "随机召唤一只亡灵助战",
               "骷髅_骷髅_30,僵尸_僵尸_30,巫妖_巫妖_30,缝合怪_缝合怪_10"),
        Summon("召唤骷髅", 30, 50.0f, "物理", 1, 1, "召唤一只骷髅助战",
               "骷髅_骷髅_100"),
        Summon("亡者复生", 30, 50.0f, "物理", 2, 5, "随机召唤2到5只亡灵助战",
               "骷髅_骷髅_20,巫妖_巫妖_20,毒爆僵尸_毒爆僵尸_20,食尸鬼_食尸鬼_20,构造体_构造体_20"),
        Summon("召唤迪菲亚", 30, 80.0f, "物理", 3, 3, "召唤迪菲亚战士为其战斗",
               "迪菲亚近战_迪菲亚近战_100"),
        Summon("召唤机械", 30, 50.0f, "物理", 1, 1, "召唤一只机器人助战",
               "机械近战_机器人_100"),
        Summon("召唤自爆", 30, 20.0f, "物理", 1, 1, "召唤一只会自爆的机器人助战",
               "机械自爆_自爆机器人_100"),
        Summon("召唤毒爆", 30, 20.0f, "自然", 1, 1, "召唤一只会毒爆的僵尸助战",
               "毒爆僵尸_毒爆僵尸_100"),
        Summon("召唤毒爆虫", 30, 15.0f, "自然", 2, 2, "召唤两只毒爆虫助战",
               "毒爆虫_毒爆虫_100"),
        Summon("召唤异种蜂", 30, 15.0f, "自然", 2, 2, "召唤两只异种蜂助战",
               "巨型异种_异种蜂_100"),
        Summon("召唤虫卫", 30, 15.0f, "自然", 2, 2, "召唤两只虫族卫兵助战",
               "虫人卫兵_虫族卫兵_100"),
        Summon("召唤鱼人", 30, 15.0f, "自然", 2, 2, "召唤两只鱼人助战",
               "鱼人近战_鱼人战士_100"),
        Special("减益", "混乱之雨", 50, 15.0f, "暗", "敌方", 2, 5, "混乱对方的攻击属性", nullptr),
    });
}

}  // namespace content::zhudong
