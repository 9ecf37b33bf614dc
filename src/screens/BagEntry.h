// Finding a bag entry again by its id, as the screens do when a choice comes back from a
// picker or a dialog: the entry may have been used up or taken out meanwhile.
#pragma once

#include <string>

#include "core/CunDangManager.h"
#include "core/records/Records.h"

// The entry of the live bag with that id; null when there is none.
inline Ref<Goods> BagEntry(const std::string& gId) {
    if (const auto& bag = CunDangManager::currGoodsList)
        for (const auto& g : *bag)
            if (g && g->GId == gId) return g;
    return nullptr;
}
