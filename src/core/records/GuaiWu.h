// A monster with its final attributes (also a follower, the player's own combatant and the
// fusion beast), and the monster-kind template it is built from.
#pragma once

#include "core/records/RecordBase.h"
#include "core/records/Skill.h"

// What a kind hands to each monster built from it (attacks, defences, battle odds, the part it
// drops), in the order both saved objects keep them: one list, so the two cannot drift apart.
#define GUAIWU_COMBAT_FIELDS \
    (int, GGong_wuli), \
    (int, GGong_ziran), \
    (int, GGong_an), \
    (int, GGong_huo), \
    (int, GGong_bing), \
    (int, GGong_ao), \
    (int, GGong_shensheng), \
    (int, GFang_wuli), \
    (int, GFang_ziran), \
    (int, GFang_an), \
    (int, GFang_huo), \
    (int, GFang_bing), \
    (int, GFang_ao), \
    (int, GFang_baoji), \
    (int, GBaoJi), \
    (int, GBaoJiShangHai), \
    (int, GLianJi), \
    (int, GZhuiJi), \
    (int, GJiHui), \
    (int, GMuBiaoEWai), \
    (int, GFanShang), \
    (int, GGeDang), \
    (int, GShanBi), \
    (Str, GBuJian_DiaoLuo)

struct GuaiWu {
    struct GuaiWu_Base {
        FIELDS(
            (Str, GSort),
            (Str, GName),
            (int, GXue),
            (Str, GTiXing),
            (int, GQiLi_add),
            (float, GChengZhang),
            GUAIWU_COMBAT_FIELDS,
            (List<Str>, GSkillNameList_BeiDong),
            (List<Str>, GSkillNameList_ZhuDong))
    };

    FIELDS(
        (Str, Id),
        (int, GLevel),
        (int, GJingYan),
        (Str, GType),
        (Str, GSort),
        (Str, GName),
        (Str, GName_base),
        (int, GXue_max),
        (int, GXue_add),
        (Str, GTiXing),
        (int, GQiLi_add),
        GUAIWU_COMBAT_FIELDS,
        (List<Ref<Skill::Skill_BeiDong>>, GSkillList_BeiDong),
        (List<Ref<Skill::Skill_ZhuDong>>, GSkillList_ZhuDong),
        (List<Ref<Skill::Skill_BeiDong>>, GSkillList_BeiDong2))
    // The rules hold a monster's level to 60.
    static constexpr rec::IntBound kBounds[] = {
        {"GLevel", 1, 60, rec::Beyond::Clamp},
        {"GJingYan", 0, rec::kSavedIntMax, rec::Beyond::Clamp},
        {"GXue_max", 0, rec::kSavedIntMax, rec::Beyond::Clamp},
    };
};
