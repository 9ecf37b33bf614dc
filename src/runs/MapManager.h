// The exploration points of the map regions. The points that have spawned live in
// CunDangManager::currTanSuoList (slot file "currTanSuoList"); the manager keeps no state.
// Spawning points into a region joins this class under a heading of its own.
#pragma once

#include <string>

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

    // ---- the maps of the catalogue ------------------------------------------------------
    // The first map of that name; null when there is none.
    static Ref<Map> GetMapByName(const std::string& mName);
    // The first region of that name on that map; null when either does not exist.
    static Ref<Map::QuYu> GetOneQuYuObjByMapNameAndQuYuName(const std::string& mapName, const std::string& quYuName);

    // ---- the points of one region -------------------------------------------------------
    // A new list of the spawned points standing in the region, in list order (empty for no
    // region or while the point list is unset).
    static List<Ref<Map::TanSuoObj_Save>> GetTanSuoObj_SaveListByQuYuObj(const Ref<Map::QuYu>& quYuObj);
    // The refresh the main screen runs for the player's region: every template whose countdown
    // ran out restarts it and rolls its spawn chance, and the longer ones also give the scouting
    // level a chance at the elite groups; the list is saved. Refused with an error line, changing
    // nothing, for no region or while the point list is unset.
    static void CreateTanSuoObjListByQuYuObj(const Ref<Map::QuYu>& quYuObj);
    // The coloured rich-text label of a point: name, difficulty numeral and group count ("??"
    // when the waves add up to nothing). Empty for no point.
    static std::string GetOneTanSuoObj_SaveShowName(const Ref<Map::TanSuoObj_Save>& currTanSuo);

private:
    friend class BaseClass<MapManager>;
    MapManager() = default;
};
