// Puts a stack of an item straight into the bag of the live state, for fixtures that need it in
// hand without the files the managers would write.
#pragma once

#include <string>

#include "core/CunDangManager.h"
#include "core/records/Records.h"

namespace testsupport {

inline Ref<Goods> AddItem(const std::string& sort, const std::string& name, int level, int count, int position = 0) {
    auto g = New<Goods>();
    g->GId = "g" + std::to_string(CunDangManager::currGoodsList->size()) + name;
    g->GSort = sort;
    g->GName_base = name;
    g->GName = name;
    g->GLevel = level;
    g->GCount = count;
    g->GPosition = position;
    CunDangManager::currGoodsList->push_back(g);
    return g;
}

}  // namespace testsupport
