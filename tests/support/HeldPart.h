// Puts a part and its bag entry straight into the live state, fused when the position is 1, for
// fixtures that need a part in hand without the files the managers would write.
#pragma once

#include <string>

#include "core/CunDangManager.h"
#include "core/records/Records.h"
#include "engine/Guid.h"

namespace testsupport {

inline Ref<BuJian> HoldPart(const Ref<BuJian>& part, int position = 1) {
    CunDangManager::currBuJianList->push_back(part);
    auto g = New<Goods>();
    g->GId = eng::NewGuid();
    g->GSort = "部件";
    g->GName_base = part->BType;
    g->GName = part->BName;
    g->GLevel = part->BLevel;
    g->GBuJianId = part->Id;
    g->GCount = 1;
    g->GPosition = position;
    CunDangManager::currGoodsList->push_back(g);
    return part;
}

// A new small part with a fresh id, held as above.
inline Ref<BuJian> HoldNewPart(const std::string& type, const std::string& name, int pinZhi, int level, float val,
                               int position = 1) {
    auto b = New<BuJian>();
    b->Id = eng::NewGuid();
    b->BType = type;
    b->BName = name;
    b->BChiCun = "小";
    b->BPinZhi = pinZhi;
    b->BLevel = level;
    b->BVal = val;
    return HoldPart(b, position);
}

}  // namespace testsupport
