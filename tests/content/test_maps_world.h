// Shared access to the loaded world for the map tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/BaseManager.h"

namespace maptest {

inline const std::vector<Ref<Map>>& World() {
    BaseManager::LoadBaseMessage();
    return *BaseManager::list_Map;
}

inline Ref<Map> FindMap(const std::string& name) {
    for (const auto& m : World())
        if (m->MName == name) return m;
    return nullptr;
}

inline Ref<Map::QuYu> FindRegion(const std::string& map, const std::string& region) {
    Ref<Map> m = FindMap(map);
    if (!m) return nullptr;
    for (const auto& q : *m->MQuYuList)
        if (q->QName == region) return q;
    return nullptr;
}

// Visits every template with its map and region, in list order.
inline void ForEachPoint(const std::function<void(const Map&, const Map::QuYu&, const Map::TanSuoObj_Base&)>& f) {
    for (const auto& m : World())
        for (const auto& q : *m->MQuYuList)
            for (const auto& t : *q->QTanSuoObjList) f(*m, *q, *t);
}

inline std::vector<std::string> SplitAt(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = s.find(sep, start);
        out.push_back(s.substr(start, at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

// The entries of a distribution string; the empty string has none.
inline std::vector<std::string> Entries(const std::string& distribution) {
    if (distribution.empty()) return {};
    return SplitAt(distribution, ',');
}

}  // namespace maptest
