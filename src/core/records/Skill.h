// Skills: the passive in force and its template, the active skill (catalogue row and live
// copy alike) and the timed status effect. Skill itself only holds the four.
#pragma once

#include "core/records/RecordBase.h"

// Four plain data records share this struct as a namespace, each declaring its members through
// FIELDS. The template and the passive built on it both carry SType, SkillName and SValueType,
// while Skill_ZhuDong owns a list of SkillState, so the effects travel with the skill that lists
// them. None of the records has a kBounds table, so no range for their integers is set here.
struct Skill {
    struct Skill_BeiDong {
        FIELDS(
            (Str, SType),
            (Str, SkillName),
            (Str, SkillName_base),
            (float, SValue),
            (Str, SValueType),
            (int, SFuHeEWai))
    };

    struct Skill_BeiDong_Base {
        FIELDS(
            (Str, SType),
            (Str, SkillName),
            (Str, SBuWeiXianDing),
            (int, SLevelXianDing),
            (float, SValueBase),
            (float, SDieDaiXiShu),
            (float, SLevelXiShu),
            (Str, SValueType))
    };

    // Declared ahead of Skill_ZhuDong, because a type named in a field list must already be known
    // at that point of the struct.
    struct SkillState {
        FIELDS(
            (Str, StateName),
            (Str, StateShangHaiType),
            (Str, StateType),
            (float, StateVal),
            (float, StateSeconds),
            (int, StateGaiLv),
            (bool, IsZiShen),
            (Str, FromFireModelId))
    };

    struct Skill_ZhuDong {
        FIELDS(
            (bool, SIsTeShu),
            (Str, SType),
            (Str, SName),
            (int, SXiaoHao),
            (float, SCD),
            (float, SCDTime_curr),
            (int, SLevelXianDing),
            (Str, SShangHai_type),
            (int, SShangHai_val),
            (Str, SDuiXiang),
            (int, SMuBiaoCount_min),
            (int, SMuBiaoCount_max),
            (int, SBaoJi),
            (int, SLianJi),
            (int, SZhuiJi),
            (int, SShanBi_BeiDong),
            (int, SGeDang_BeiDong),
            (bool, SHuLuoFanShang),
            (float, SDieDaiXiShu_chicun),
            (float, SDieDaiXiShu_level),
            (Str, SDesc),
            (int, SYouXianJi),
            (Str, SZhaoHuan_str),
            (List<Ref<Skill::SkillState>>, SState_list))
    };

    // Skill stores no value of its own, so its field list is empty.
    FIELDS()
};
