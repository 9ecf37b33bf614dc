// A monster with its final attributes (also a follower, the player's own combatant and the
// fusion beast), and the monster-kind template it is built from.
#pragma once

#include "core/records/RecordBase.h"
#include "core/records/Skill.h"

struct GuaiWu {
    struct GuaiWu_Base {
        FIELDS(
            (Str, GSort),
            (Str, GName),
            (int, GXue),
            (Str, GTiXing),
            (int, GQiLi_add),
            (float, GChengZhang),
            (int, GGong_wuli),
            (int, GGong_ziran),
            (int, GGong_an),
            (int, GGong_huo),
            (int, GGong_bing),
            (int, GGong_ao),
            (int, GGong_shensheng),
            (int, GFang_wuli),
            (int, GFang_ziran),
            (int, GFang_an),
            (int, GFang_huo),
            (int, GFang_bing),
            (int, GFang_ao),
            (int, GFang_baoji),
            (int, GBaoJi),
            (int, GBaoJiShangHai),
            (int, GLianJi),
            (int, GZhuiJi),
            (int, GJiHui),
            (int, GMuBiaoEWai),
            (int, GFanShang),
            (int, GGeDang),
            (int, GShanBi),
            (Str, GBuJian_DiaoLuo),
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
        (int, GGong_wuli),
        (int, GGong_ziran),
        (int, GGong_an),
        (int, GGong_huo),
        (int, GGong_bing),
        (int, GGong_ao),
        (int, GGong_shensheng),
        (int, GFang_wuli),
        (int, GFang_ziran),
        (int, GFang_an),
        (int, GFang_huo),
        (int, GFang_bing),
        (int, GFang_ao),
        (int, GFang_baoji),
        (int, GBaoJi),
        (int, GBaoJiShangHai),
        (int, GLianJi),
        (int, GZhuiJi),
        (int, GJiHui),
        (int, GMuBiaoEWai),
        (int, GFanShang),
        (int, GGeDang),
        (int, GShanBi),
        (Str, GBuJian_DiaoLuo),
        (List<Ref<Skill::Skill_BeiDong>>, GSkillList_BeiDong),
        (List<Ref<Skill::Skill_ZhuDong>>, GSkillList_ZhuDong),
        (List<Ref<Skill::Skill_BeiDong>>, GSkillList_BeiDong2))
};
