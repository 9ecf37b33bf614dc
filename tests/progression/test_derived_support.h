// Parts and bag entries for the derived-value, status and item-text tests: a part record with
// its bag entry, fused (position 1) or lying in the bag (position 0).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/CunDangManager.h"
#include "progression/progression_test_support.h"

namespace progtest {

struct PartRow {
    using Passives = std::vector<std::pair<std::string, float>>;  // template name, value
    PartRow(std::string type, float val = 0, int rejection = 0, Passives own = {}, int pos = 1, int load = 0)
        : bType(std::move(type)), bVal(val), paiYi(rejection), passives(std::move(own)), position(pos), fuHe(load) {}
    std::string bType;
    float bVal;
    int paiYi;
    Passives passives;
    int position;
    int fuHe;
};

inline Ref<Skill::Skill_BeiDong> Passive(const std::string& templateName, float value) {
    auto s = New<Skill::Skill_BeiDong>();
    s->SkillName_base = templateName;
    s->SkillName = templateName + "(" + std::to_string(value) + ")";
    s->SValue = value;
    return s;
}

// Stores the part and its bag entry in the live lists and hands back the part.
inline Ref<BuJian> AddPart(const PartRow& row) {
    static int serial = 0;
    auto b = New<BuJian>();
    b->Id = "part-" + std::to_string(++serial);
    b->BType = row.bType;
    b->BName = row.bType;
    b->BChiCun = "中";
    b->BPinZhi = 1;
    b->BVal = row.bVal;
    b->BPaiYiValue = row.paiYi;
    b->BFuHe = row.fuHe;
    b->BSkill_BeiDongList = NewList<Ref<Skill::Skill_BeiDong>>();
    for (const auto& [name, value] : row.passives) b->BSkill_BeiDongList->push_back(Passive(name, value));
    CunDangManager::currBuJianList->push_back(b);

    auto g = New<Goods>();
    g->GId = "entry-" + b->Id;
    g->GSort = "部件";
    g->GName_base = row.bType;
    g->GName = row.bType;
    g->GLevel = 10;
    g->GBuJianId = b->Id;
    g->GCount = 1;
    g->GPosition = row.position;
    CunDangManager::currGoodsList->push_back(g);
    return b;
}

// count ordinary stacks at position 0.
inline void AddBagStacks(int count) {
    for (int i = 0; i < count; ++i) {
        auto g = New<Goods>();
        g->GId = "stack-" + std::to_string(i);
        g->GSort = "材料";
        g->GName_base = g->GName = "初级草药";
        g->GLevel = 5;
        g->GCount = 7;
        CunDangManager::currGoodsList->push_back(g);
    }
}

}  // namespace progtest
