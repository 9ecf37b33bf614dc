// Passive rows of group "加成": attribute bonuses, immunities and battle flags, auras.
#include "content/SkillBeiDongRows.h"

namespace content::beidong {

namespace {

constexpr GroupRows Bonus{"加成"};

// Immunities and flags act by being present, so they carry no value and no part may get them.
Row Flag(const char* name) { return Bonus.Valueless(name); }

// Auras come only from monster kinds, never from parts; every one grows by half per size step.
Row Aura(const char* name, float base, float levelGrowth) {
    return Bonus(name, "", 1, base, 0.5f, levelGrowth, "值");
}

}  // namespace

void AppendBonusRows(Rows& rows) {
    rows.insert(rows.end(), {
        // attribute bonuses: name, part types, lowest level, base, growth per size step and per
        // level, value type
        Bonus("生命上限提高&", "心脏,肌腱,胃", 10, 10.0f, 0.5f, 0.5f, "值"),
        Bonus("生命恢复提高&", "心脏,肌腱,胃", 1, 2.0f, 0.3f, 0.2f, "百分比"),
        Bonus("生命恢复量提高&", "心脏,肌腱,胃", 20, 2.0f, 0.5f, 0.1f, "值"),
        Bonus("初始拥有&点气力", "心脏,肌腱,胃", 1, 10.0f, 0.5f, 0.1f, "值"),
        Bonus("护甲提高&", "皮,壳,翅膀", 1, 2.0f, 0.4f, 0.1f, "值"),
        Bonus("自然抗提高&", "皮,壳,翅膀", 30, 2.0f, 0.5f, 0.2f, "值"),
        Bonus("火抗提高&", "皮,壳,翅膀", 30, 2.0f, 0.5f, 0.2f, "值"),
        Bonus("暗抗提高&", "皮,壳,翅膀", 30, 2.0f, 0.5f, 0.2f, "值"),
        Bonus("冰抗提高&", "皮,壳,翅膀", 30, 2.0f, 0.5f, 0.2f, "值"),
        Bonus("奥抗提高&", "皮,壳,翅膀", 30, 2.0f, 0.5f, 0.2f, "值"),
        Bonus("暴击抗性提高&", "皮,壳,翅膀", 50, 2.0f, 0.5f, 0.05f, "值"),
        Bonus("躲闪提高&", "皮,壳,翅膀,脚", 10, 2.0f, 0.4f, 0.04f, "值"),
        Bonus("格挡提高&", "爪,尾巴,钳子,尖刺,翅膀", 10, 2.0f, 0.5f, 0.04f, "值"),
        Bonus("反伤提高&", "壳,角,尾巴,钳子,尖刺", 1, 2.0f, 0.5f, 0.4f, "值"),
        Bonus("连击提高&", "角,爪,牙,尾巴,钳子,尖刺", 30, 2.0f, 0.4f, 0.04f, "值"),
        Bonus("物理伤害提高&", "角,爪,牙,尾巴,钳子,尖刺", 1, 3.0f, 0.5f, 0.1f, "值"),
        Bonus("自然伤害提高&", "心脏,肌腱", 30, 3.0f, 0.5f, 0.1f, "值"),
        Bonus("火伤害提高&", "心脏,肌腱", 30, 3.0f, 0.5f, 0.1f, "值"),
        Bonus("暗伤害提高&", "心脏,肌腱", 30, 3.0f, 0.5f, 0.1f, "值"),
        Bonus("冰伤害提高&", "心脏,肌腱", 30, 3.0f, 0.5f, 0.1f, "值"),
        Bonus("奥伤害提高&", "心脏,肌腱", 30, 3.0f, 0.5f, 0.1f, "值"),
        Bonus("神圣伤害提高&", "心脏,肌腱", 30, 2.0f, 0.5f, 0.1f, "值"),
        Bonus("技能CD减少&", "爪,牙,尖刺", 10, 0.1f, 0.5f, 0.001f, "值"),
        Bonus("额外攻击目标机率提高&", "角,尾巴,钳子", 5, 10.0f, 0.5f, 0.1f, "值"),
        Bonus("气力恢复提高&", "心脏,胃,肌腱", 1, 1.0f, 0.3f, 0.2f, "百分比"),
        Bonus("气力恢复量提高&", "心脏,胃,肌腱", 30, 2.0f, 0.5f, 0.05f, "值"),
        Bonus("暴击机率提高&", "角,爪,牙,尾巴,钳子,尖刺", 1, 2.0f, 0.5f, 0.04f, "值"),
        Bonus("暴击伤害提高&", "角,爪,牙,尾巴,钳子,尖刺", 1, 2.0f, 0.5f, 1.0f, "值"),
        Bonus("击中回复生命提高&", "牙,尖刺,爪", 10, 1.0f, 0.5f, 0.2f, "百分比"),
        // immunities and battle flags
        Flag("破隐"),
        Flag("免疫流血"),
        Flag("免疫中毒"),
        Flag("免疫昏迷"),
        Flag("免疫禁锢"),
        Flag("免疫虚弱"),
        Flag("无视嘲讽"),
        Flag("免疫暴击"),
        Flag("免疫物伤"),
        Flag("免疫自然伤"),
        Flag("免疫暗伤"),
        Flag("免疫火伤"),
        Flag("免疫冰伤"),
        Flag("免疫奥伤"),
        Flag("免疫击回"),
        Flag("免疫反伤"),
        // auras: name, base, growth per level
        Aura("凶暴光环", 2.0f, 0.1f),
        Aura("复仇光环", 2.0f, 0.1f),
        Aura("吸血光环", 2.0f, 0.1f),
        Aura("野性守护光环", 4.0f, 0.2f),
        Aura("自然守护光环", 10.0f, 0.2f),
        Aura("暗影守护光环", 10.0f, 0.2f),
        Aura("火焰守护光环", 10.0f, 0.2f),
        Aura("冰霜守护光环", 10.0f, 0.2f),
        Aura("奥术守护光环", 10.0f, 0.2f),
        Aura("野性之力光环", 4.0f, 0.2f),
        Aura("自然之力光环", 5.0f, 0.2f),
        Aura("暗影之力光环", 5.0f, 0.2f),
        Aura("火焰之力光环", 5.0f, 0.2f),
        Aura("冰霜之力光环", 5.0f, 0.2f),
        Aura("奥术之力光环", 5.0f, 0.2f),
        Aura("联盟领袖光环", 5.0f, 0.2f),
        Aura("部落领袖光环", 5.0f, 0.2f),
        Aura("亡灵统领光环", 5.0f, 0.2f),
        Aura("元素统领光环", 5.0f, 0.2f),
        Aura("龙族统领光环", 5.0f, 0.2f),
        Aura("恶魔统领光环", 5.0f, 0.2f),
        Aura("鱼人统领光环", 5.0f, 0.2f),
        Aura("兽王光环", 5.0f, 0.2f),
    });
}

}  // namespace content::beidong
