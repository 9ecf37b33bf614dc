// The index over the stage tables: one list in catalogue order and a lookup by key.
#include <string>
#include <unordered_map>

#include "content/GuanQiaTable.h"
#include "content/Tables.h"
#include "engine/Log.h"

namespace content {

const std::vector<const GuanQiaStageRow*>& AllGuanQiaRows() {
    static const std::vector<const GuanQiaStageRow*> all = [] {
        std::vector<const GuanQiaStageRow*> rows;
        for (const auto* table : {&GuanQiaSingleBossRows(), &GuanQiaRaidRows1(), &GuanQiaRaidRows2(),
                                  &GuanQiaDungeonRows1(), &GuanQiaDungeonRows2(), &GuanQiaDungeonRows3(),
                                  &GuanQiaHiveRows()})
            for (const GuanQiaStageRow& row : *table) rows.push_back(&row);
        return rows;
    }();
    return all;
}

const GuanQiaStageRow* FindGuanQiaRow(std::string_view key) {
    static const std::unordered_map<std::string_view, const GuanQiaStageRow*> byKey = [] {
        std::unordered_map<std::string_view, const GuanQiaStageRow*> index;
        for (const GuanQiaStageRow* row : AllGuanQiaRows()) {
            // A key written twice would hide a stage; the first one keeps the key.
            if (!index.emplace(row->guanQiaName, row).second)
                eng::Log::Error(std::string("关卡名称重复：") + row->guanQiaName);
        }
        return index;
    }();
    const auto it = byKey.find(key);
    return it == byKey.end() ? nullptr : it->second;
}

}  // namespace content
