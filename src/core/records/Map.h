// A map with its regions, point templates and links, and a spawned exploration point.
#pragma once

#include "core/records/RecordBase.h"

// Nests regions in a map and point templates in regions through shared handles. Links name their
// target map and region as text, so two maps can link to each other without a reference cycle, and
// following a link needs a lookup by name.
struct Map {
    struct TanSuoObj_Base {
        FIELDS(
            (Str, TType),
            (Str, TName),
            (Str, QGuaiWuFenBuStr),
            (int, QShuaXinGaiLv),
            (int, QShuaXinCD),
            (int, QNanDu),
            (Str, QBoCi),
            (Str, QGuanQiaName))
    };

    struct QuYu {
        FIELDS(
            (Str, QMapName),
            (Str, QName),
            (int, QLevel_avg),
            (Str, QGuaiWuFenBu),
            (List<Ref<Map::TanSuoObj_Base>>, QTanSuoObjList))
    };

    struct MapLianJie {
        FIELDS(
            (Str, MapName),
            (Str, DefaultQuYuName))
    };

    // Map and region are kept as names because the point has no handle to either. Reading a slot
    // file clamps QNanDu, so 7 loads as 4 and -1 as 0.
    struct TanSuoObj_Save {
        FIELDS(
            (Str, TMapName),
            (Str, TQuYuName),
            (Str, TType),
            (Str, TName),
            (Str, QGuaiWuFenBuStr),
            (int, QNanDu),
            (Str, QBoCi),
            (Str, QGuanQiaName))
        // Points are made at difficulty 0 (a fixed stage) to 4.
        static constexpr rec::IntBound kBounds[] = {
            {"QNanDu", 0, 4, rec::Beyond::Clamp},
        };
    };

    FIELDS(
        (Str, MName),
        (List<Ref<Map::QuYu>>, MQuYuList),
        (List<Ref<Map::MapLianJie>>, MLianJieMap))
};
