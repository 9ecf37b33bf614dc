// A task, main line or side line, with its item lines and kill requirements.
#pragma once

#include "core/records/RecordBase.h"

// A task is one record with three lists under it: items needed, kills needed and items given. Each
// nested record bounds its own counts, and the task bounds only its minimum level, where 75
// becomes 60 and -1 becomes 0.
struct Work {
    // Serves both WGoodsNeedList and WGoodsJiangLiList, so in the second list CountNeed is the
    // amount of a reward line.
    struct GoodsNeedModel {
        FIELDS(
            (Str, GoodsName),
            (int, CountNeed))
        static constexpr rec::IntBound kBounds[] = {
            {"CountNeed", 0, rec::kSavedIntMax, rec::Beyond::Clamp},
        };
    };

    struct JiShaModel {
        FIELDS(
            (Str, GuaiWuName),
            (int, CountNeed),
            (int, CountDone))
        static constexpr rec::IntBound kBounds[] = {
            {"CountNeed", 0, rec::kSavedIntMax, rec::Beyond::Clamp},
            {"CountDone", 0, rec::kSavedIntMax, rec::Beyond::Clamp},
        };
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
    static constexpr rec::IntBound kBounds[] = {
        {"WLevel_min", 0, 60, rec::Beyond::Clamp},
    };
};
