// A stage: its waves, each a list of monster groups.
#pragma once

#include "core/records/RecordBase.h"
#include "core/records/Skill.h"

// Nests a stage in three levels, from stage to waves to monster groups, each level a nullable list
// that must be checked before it is walked.
struct GuanQiaModel {
    // The skill lists are handles, so passing one on to a monster without copying it makes both
    // share later changes.
    struct GuaiWuFenBuModel {
        FIELDS(
            (Str, GName_Base),
            (Str, GName),
            (Str, GType),
            (int, GCount),
            (int, GLevel),
            (float, GJiaCheng),
            (List<Ref<Skill::Skill_BeiDong>>, GSkillList_BeiDong),
            (List<Ref<Skill::Skill_ZhuDong>>, GSkillList_ZhuDong))
    };

    struct GuanQiaRecordModel {
        FIELDS(
            (int, ROrder),
            (int, RLevel),
            (List<Ref<GuanQiaModel::GuaiWuFenBuModel>>, RGuaiWuFenBuList))
    };

    FIELDS(
        (Str, GuanQiaName),
        (int, GuanQiaLevel),
        (int, GuanQiaNanDu),
        (List<Ref<GuanQiaModel::GuanQiaRecordModel>>, GuanQiaRecordList))
};
