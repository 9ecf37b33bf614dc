// The artifact's enhancement records: declared for completeness, nothing creates them yet.
#pragma once

#include "core/records/RecordBase.h"

struct ShenQiQiangHua {
    struct QiangHuaRecord {
        FIELDS(
            (Str, RName),
            (int, RCount_curr),
            (int, RCount_max),
            (Str, RDesc))
    };

    FIELDS(
        (Str, QType),
        (List<Ref<ShenQiQiangHua::QiangHuaRecord>>, QRecordList))
};
