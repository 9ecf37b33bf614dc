/*
 * Loads and stores the live point list through one save slot; reading and saving must name the
 * same slot, and the read's status goes back to the caller unchanged.
 */
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "progression/ProgressionDetail.h"
#include "runs/MapManager.h"

SaveReadStatus MapManager::ReadTanSuoObj_SaveList() {
    return progression::ReadSlotList<Map::TanSuoObj_Save>(SaveSlots::kTanSuoList, "探索点",
                                                          CunDangManager::currTanSuoList);
}

void MapManager::SaveTanSuoObj_SaveList() {
    if (!CunDangManager::currTanSuoList) {
        progression::LogListNotRead("探索点列表", "保存探索点");
        return;
    }
    MyTool::SaveObjAsJson(CunDangManager::currTanSuoList, SaveSlots::kTanSuoList);
}
