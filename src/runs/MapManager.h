// The exploration points of the map regions. The points that have spawned live in
// CunDangManager::currTanSuoList (slot file "currTanSuoList"); the manager keeps no state.
// Spawning points into a region joins this class under a heading of its own.
#pragma once

#include "core/BaseClass.h"
#include "core/SaveSlots.h"
#include "core/records/Records.h"

class MapManager : public BaseClass<MapManager> {
public:
    // ---- the point file -----------------------------------------------------------------
    // A missing file gives an empty list, written at once; an unreadable one is left exactly as
    // it is, the live list stays unset (so nothing can write over it) and the caller is told.
    static SaveReadStatus ReadTanSuoObj_SaveList();
    // Writes the whole list; refuses with an error line while the list is unset.
    static void SaveTanSuoObj_SaveList();

private:
    friend class BaseClass<MapManager>;
    MapManager() = default;
};
