// An artifact part and the part-type row it is made from.
#pragma once

#include "core/records/RecordBase.h"
#include "core/records/Skill.h"

// Keeps a part's numbers and texts by value and its passive skills behind shared handles, so a
// copied BuJian still points at the same skill list and second skill.
struct BuJian {
    struct BuJian_base {
        FIELDS(
            (Str, BType),
            (int, BFuHeBase_xiao),
            (int, BFuHeBase_zhong),
            (int, BFuHeBase_da),
            (int, BFuHeBase_ju),
            (float, BValBase_xiao),
            (float, BValBase_zhong),
            (float, BValBase_da),
            (float, BValBase_ju),
            (Str, BJieSuoMap),
            (Str, BDesc))
    };

    // Each name is also its JSON key, so a renamed field no longer finds its old value and keeps
    // its default.
    FIELDS(
        (Str, Id),
        (Str, BType),
        (Str, BName),
        (Str, BChiCun),
        (int, BPinZhi),
        (int, BLevel),
        (int, BFuHe),
        (float, BVal),
        (int, BPaiYiValue),
        (int, BQiangHuaValue),
        (bool, BIsKaiQiSkill),
        (int, BRongHeCount),
        (Str, BDesc),
        (List<Ref<Skill::Skill_BeiDong>>, BSkill_BeiDongList),
        (bool, BIsDiErBeiDong),
        (Ref<Skill::Skill_BeiDong>, BSkill_BeiDong2))
};
