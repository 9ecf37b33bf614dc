// Finding maps and regions in the catalogue, and the points standing in one region.
#include "content/BaseManager.h"
#include "core/CunDangManager.h"
#include "runs/MapManager.h"

Ref<Map> MapManager::GetMapByName(const std::string& mName) {
    // Screens may ask before anything else touched the catalogue; loading twice changes nothing.
    BaseManager::LoadBaseMessage();
    if (!BaseManager::list_Map) return nullptr;
    for (const Ref<Map>& m : *BaseManager::list_Map) {
        if (m && m->MName == mName) return m;
    }
    return nullptr;
}

Ref<Map::QuYu> MapManager::GetOneQuYuObjByMapNameAndQuYuName(const std::string& mapName, const std::string& quYuName) {
    const Ref<Map> map = GetMapByName(mapName);
    if (!map || !map->MQuYuList) return nullptr;
    for (const Ref<Map::QuYu>& q : *map->MQuYuList) {
        if (q && q->QName == quYuName) return q;
    }
    return nullptr;
}

List<Ref<Map::TanSuoObj_Save>> MapManager::GetTanSuoObj_SaveListByQuYuObj(const Ref<Map::QuYu>& quYuObj) {
    auto found = NewList<Ref<Map::TanSuoObj_Save>>();
    if (!quYuObj || !CunDangManager::currTanSuoList) return found;
    for (const Ref<Map::TanSuoObj_Save>& p : *CunDangManager::currTanSuoList) {
        if (p && p->TMapName == quYuObj->QMapName && p->TQuYuName == quYuObj->QName) found->push_back(p);
    }
    return found;
}
