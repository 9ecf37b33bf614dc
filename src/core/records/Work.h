// A task, main line or side line, with its item lines and kill requirements.
#pragma once

#include "core/records/RecordBase.h"

struct Work {
    struct GoodsNeedModel {
        FIELDS(
            (Str, GoodsName),
            (int, CountNeed))
    };

    struct JiShaModel {
        FIELDS(
            (Str, GuaiWuName),
            (int, CountNeed),
            (int, CountDone))
    };

    FIELDS(
        (Str, Id),
        (Str, WType),
        (Str, WName),
        (int, WLevel_min),
        (Str, WMapName),
        (Str, WMiaoShu),
        (Str, WState),
        (List<Ref<Work::GoodsNeedModel>>, WGoodsNeedList),
        (List<Ref<Work::JiShaModel>>, WJiShaList),
        (List<Ref<Work::GoodsNeedModel>>, WGoodsJiangLiList),
        (Str, WJiangLiStr))
};
