// The active-skill families: a follower may swap an active skill for another of its family.
// Summons and the other special skills belong to none.
#include "rules/SkillLearnTables.h"

namespace rules {

const std::vector<NameList>& ActiveSkillFamilies() {
    static const std::vector<NameList> families = {
        // blunt blows and stomps
        {"冲撞", "狂乱锤击", "重击", "重殴", "碾压", "锤击", "践踏", "雷霆践踏"},
        // claws, bites, pincers and tails
        {"爪击", "扫击", "巨爪扫击", "扫尾", "撕咬", "夹击", "巨钳夹击", "感染撕咬", "剧毒撕咬", "龙翼打击"},
        // blades, thrusts, shots and throws
        {"挥砍", "急刺", "旋风打击", "撕裂伤口", "刺击", "致死打击", "邪恶攻击", "背刺", "旋风斩", "瞄准射击", "投掷"},
        // nature, poison and lightning
        {"粘性攻击", "喷吐胃液", "闪电吐息", "雷霆震击", "酸性吐息", "毒龙吐息", "飓风", "毒蛇钉刺", "闪电箭",
         "闪电链", "月火术", "愤怒", "强化自然伤", "强化自然抗"},
        // frost
        {"冰箭", "冰刺", "暴风雪", "冰霜吐息", "冰龙吐息", "强化冰抗", "强化冰伤"},
        // fire
        {"火焰吐息", "火龙吐息", "泯灭吐息", "火焰印记", "火雨", "冲击波", "火球", "炎爆术", "爆裂火球", "炸弹",
         "强化火伤", "强化火抗"},
        // arcane
        {"奥暴", "强化奥暴", "奥术飞弹", "强化奥伤", "强化奥抗"},
        // shadow
        {"暗影箭", "混乱打击", "暗言术痛", "腐蚀术", "邪恶腐蚀", "凋零打击", "强化暗抗", "强化暗伤"},
        // weakening
        {"挫志怒吼", "恐惧术", "群体恐惧", "陷阱", "剥夺心智", "扭曲灵魂"},
        // physical self-buffs
        {"强化物防", "强化物伤", "强化闪避", "强化暴击", "强化连击", "强化追击", "强化格挡", "强化反伤", "强化击回"},
        // holy
        {"治疗术", "圣光闪", "圣疗术", "神圣护盾", "力量祝福"},
    };
    return families;
}

}  // namespace rules
