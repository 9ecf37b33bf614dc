// The fixed tables of follower equipment: which bonus each of the fourteen kinds feeds, the
// secondary values of each slot with their base ranges, and the labels of the detail text.
#pragma once

#include <vector>

#include "core/records/Goods.h"

namespace progression {

using SuiCongBonus = int Goods::Goods_SuiCong::*;

struct SuiCongKindBonus {
    const char* slot;  // "护具" or "武器"
    const char* kind;
    SuiCongBonus bonus;
};

struct SuiCongSecondary {
    const char* slot;
    const char* name;
    SuiCongBonus bonus;
    int low;
    int high;
};

struct SuiCongBonusLabel {
    SuiCongBonus bonus;
    const char* label;
};

// Armour kinds first, then weapons, each slot in the order affixes are drawn from.
const std::vector<SuiCongKindBonus>& SuiCongKindBonusTable();
// Each slot's secondaries in the order they are drawn from.
const std::vector<SuiCongSecondary>& SuiCongSecondaryTable();
// Every bonus in the order the detail text lists it.
const std::vector<SuiCongBonusLabel>& SuiCongBonusLabelTable();

}  // namespace progression
