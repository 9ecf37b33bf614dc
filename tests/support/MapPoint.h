// A map point as a region's refresh spawns it into the slot's point list, for the tests that
// put one in the list, start a run from one or read one back from a slot file.
#pragma once

#include "core/records/Records.h"

namespace testsupport {

inline Ref<Map::TanSuoObj_Save> MapPoint(const char* map, const char* region, const char* name,
                                         const char* fenBu = "狼_灰狼_100", int nanDu = 1, const char* boCi = "1,1",
                                         const char* stage = "随机", const char* type = "聚集点") {
    auto p = New<Map::TanSuoObj_Save>();
    p->TMapName = map;
    p->TQuYuName = region;
    p->TType = type;
    p->TName = name;
    p->QGuaiWuFenBuStr = fenBu;
    p->QNanDu = nanDu;
    p->QBoCi = boCi;
    p->QGuanQiaName = stage;
    return p;
}

}  // namespace testsupport
