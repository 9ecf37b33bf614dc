// Passive rows of groups "战斗" and "其它": on-hit effects, special and timed passives,
// the player's passives and the low-HP thresholds.
#include "content/SkillBeiDongRows.h"

namespace content::beidong {

namespace {

constexpr GroupRows Battle{"战斗"};
constexpr GroupRows Other{"其它"};

// The battle tests these by name alone; their value stays 0 at every level and size.
Row Special(const char* name) { return Battle.Valueless(name); }

}  // namespace

void AppendBattleRows(Rows& rows) {
    rows.insert(rows.end(), {
        // on-hit chances, reductions and cool-down shifts: name, part types, lowest level, base,
        // growth per size step and per level, value type
        Battle("攻击有&概率使目标虚弱", "钳子,尖刺", 40, 2.0f, 0.5f, 0.05f, "百分比"),
        Battle("攻击有&概率使目标恐惧", "爪,钳子", 30, 1.0f, 0.5f, 0.05f, "百分比"),
        Battle("攻击有&概率使目标昏迷", "角,尾巴,尖刺", 50, 1.0f, 0.5f, 0.05f, "百分比"),
        Battle("攻击有&概率使目标禁锢", "牙,尖刺", 40, 1.0f, 0.5f, 0.05f, "百分比"),
        Battle("攻击有&概率使目标流血", "角,爪,尖刺", 20, 1.0f, 0.5f, 0.05f, "百分比"),
        Battle("攻击有&概率使目标中毒", "牙,尖刺", 20, 1.0f, 0.5f, 0.05f, "百分比"),
        Battle("攻击削减目标防御&", "角,尾巴", 1, 1.0f, 0.5f, 0.05f, "值"),
        Battle("攻击削减目标自然抗&", "角,尾巴", 10, 2.0f, 0.5f, 0.05f, "值"),
        Battle("攻击削减目标暗抗&", "角,尾巴", 20, 2.0f, 0.5f, 0.05f, "值"),
        Battle("攻击削减目标火抗&", "角,尾巴", 30, 2.0f, 0.5f, 0.05f, "值"),
        Battle("攻击削减目标冰抗&", "角,尾巴", 40, 2.0f, 0.5f, 0.05f, "值"),
        Battle("攻击削减目标气力&", "角,尖刺", 20, 2.0f, 0.5f, 0.05f, "值"),
        Battle("攻击削减目标格挡&", "尾巴,钳子", 10, 1.0f, 0.5f, 0.05f, "值"),
        Battle("攻击削减目标闪避&", "尾巴,钳子", 10, 1.0f, 0.5f, 0.05f, "值"),
        Battle("攻击增加目标技能CD&", "尾巴,钳子", 60, 1.0f, 1.0f, 0.0f, "值"),
        Battle("攻击减少自身技能CD&", "尾巴,钳子", 60, 1.0f, 1.0f, 0.0f, "值"),
        // special passives: only their presence counts
        Special("活体炸弹"),
        Special("野蛮生长"),
        Special("生命献祭"),
        Special("石化皮肤"),
        Special("相位转换"),
        Special("虚无之体"),
        Special("魔能容器"),
        Special("机械故障"),
        Special("电磁对冲"),
        Special("病源体"),
        Special("异种毒素"),
        Special("寄生毒素"),
        Special("剧毒之体"),
        Special("鱼人庇佑"),
        Special("以鱼为食"),
        Special("呼朋引伴"),
        Special("降维打击"),
        Special("欺凌"),
        Special("痛苦之力"),
        Special("紧急避险"),
        Special("复仇之火"),
        Special("平等之姿"),
        Special("圣光庇护"),
        Special("反击之力"),
        Special("追猎"),
        Special("蛊惑"),
        // timed passives
        Battle("每5秒有&概率使目标中毒", "壳,角,爪,牙,尾巴,钳子,尖刺", 30, 5.0f, 0.5f, 0.2f, "百分比"),
        Battle("每5秒有&概率使目标被灼伤", "壳,角,爪,牙,尾巴,钳子,尖刺", 30, 5.0f, 0.5f, 0.2f, "百分比"),
        Battle("每5秒有&概率使目标中腐蚀", "壳,角,爪,牙,尾巴,钳子,尖刺", 30, 5.0f, 0.5f, 0.2f, "百分比"),
        Battle("每10秒获得一个护盾&", "皮,壳,翅膀", 20, 10.0f, 0.5f, 2.0f, "值"),
        Battle("每10秒消除自身&个负面状态", "心脏,肌腱", 20, 1.0f, 1.0f, 0.0f, "值"),
        Battle("每10秒进入隐觅状态&秒", "皮,壳,翅膀", 20, 2.0f, 0.5f, 0.02f, "值"),
        // the player's passives, read from the fused parts
        Other("能量获取速度提高&", "心脏,胃,肌腱", 1, 1.0f, 0.5f, 0.2f, "百分比"),
        Other("战斗中能量的转化率提高&", "心脏,胃,肌腱", 50, 1.0f, 0.4f, 0.5f, "百分比"),
        Other("移动消耗的能量减少&", "心脏,肌腱,翅膀,脚", 1, 5.0f, 0.4f, 0.1f, "值"),
        Other("侦查等级提高&", "眼睛,脚,翅膀", 1, 1.0f, 0.0f, 0.0f, "值"),
        Other("自身的亲和力提高&", "", 1, 1.0f, 0.4f, 0.4f, "百分比"),
        Other("战后的血量恢复量提高&", "心脏,肌腱,胃", 1, 1.0f, 0.4f, 0.4f, "百分比"),
        Other("逃脱等级提高&", "脚,翅膀", 1, 1.0f, 0.0f, 0.0f, "值"),
        Other("减小负重惩罚&", "胃,脚,翅膀", 1, 5.0f, 0.5f, 0.1f, "百分比"),
        Other("提升分裂的属性保留&", "心脏,皮,壳,翅膀", 1, 5.0f, 0.5f, 0.1f, "百分比"),
        Other("减少部件的负荷&", "心脏,皮,壳,角,爪,牙,尾巴,钳子,尖刺,翅膀,脚", 1, 5.0f, 0.5f, 0.1f, "百分比"),
        // low-HP thresholds
        Battle("血量低于&气力回复提高20%", "", 10, 5.0f, 0.5f, 0.1f, "百分比"),
        Battle("血量低于&受到的伤害减少10%", "", 10, 5.0f, 0.5f, 0.1f, "百分比"),
        Battle("血量低于&自身的伤害提高10%", "", 10, 5.0f, 0.5f, 0.1f, "百分比"),
        Battle("血量低于&暴击几率提高20", "", 10, 5.0f, 0.5f, 0.1f, "百分比"),
    });
}

}  // namespace content::beidong
