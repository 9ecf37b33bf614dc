// Small helpers shared by the task files.
#pragma once

#include <string>

#include "core/CunDangManager.h"

namespace workdetail {

// The player's level; a slot without a player record reaches no task.
inline int PlayerLevel() { return CunDangManager::currUserObj ? CunDangManager::currUserObj->ULevel : 0; }

inline bool IsOpen(const Work& w) { return w.WState == "未完成"; }

// The first bag entry of that name, or null.
inline Ref<Goods> FirstBagEntry(const std::string& gName) {
    if (!CunDangManager::currGoodsList) return nullptr;
    for (const Ref<Goods>& g : *CunDangManager::currGoodsList) {
        if (g && g->GName == gName) return g;
    }
    return nullptr;
}

}  // namespace workdetail
