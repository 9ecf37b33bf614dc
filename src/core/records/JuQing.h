// A story episode of dialogue lines, each with its rewards.
#pragma once

#include "core/records/RecordBase.h"

struct JuQing {
    struct OneDuiHuaJiangLiModel {
        FIELDS(
            (Str, GoodsType),
            (Str, GoodsName),
            (int, GCount))
    };

    struct OneDuiHuaModel {
        FIELDS(
            (Str, PersonName),
            (Str, ShowContent),
            (List<Ref<JuQing::OneDuiHuaJiangLiModel>>, GetJiangLiList))
    };

    FIELDS(
        (Str, JName),
        (List<Ref<JuQing::OneDuiHuaModel>>, JDuiHuaList))
};
