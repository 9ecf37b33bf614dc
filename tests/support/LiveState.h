// Empties every field of the slot's live state, as before any slot is chosen: what a fixture
// calls before it lays out its own slot and after it is done, so no test sees another's slot.
#pragma once

#include "core/CunDangManager.h"

namespace testsupport {

inline void ClearLiveState() {
    CunDangManager::currCunDangName.clear();
    CunDangManager::currUserObj = nullptr;
    CunDangManager::currUserGuaiWuList = nullptr;
    CunDangManager::currBuJianList = nullptr;
    CunDangManager::currQiHunList = nullptr;
    CunDangManager::currTanSuoList = nullptr;
    CunDangManager::currGoodsList = nullptr;
    CunDangManager::currSuiCongGoodsList = nullptr;
    CunDangManager::currWorkList = nullptr;
    CunDangManager::currTanSuoModel_temp = nullptr;
    CunDangManager::currFireJieSuan_temp = nullptr;
    CunDangManager::currMainXiaoXiList = nullptr;
    CunDangManager::tempData_BuJianAddList = nullptr;
    CunDangManager::tempData_GoodsAddList = nullptr;
}

}  // namespace testsupport
