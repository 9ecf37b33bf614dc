// Shared by the part tests: parts made from the real type rows, stored with their bag entries,
// followers to deploy, and crystals for the bag.
#pragma once

#include "progression/BuJianManager.h"
#include "progression/GoodsManager.h"
#include "progression_test_support.h"

namespace bujiantest {

class BuJianTest : public progtest::ProgressionTest {
protected:
    static Ref<BuJian> Make(const std::string& type, const std::string& size, int level, const std::string& name = "") {
        return BuJianManager::CreateBuJianByBuJianBase(BuJianManager::GetBuJianBaseByBType(type), level,
                                                       name.empty() ? "测试" + type : name, size);
    }
    // Made and stored in the bag, ready for use (rejection 0).
    static Ref<BuJian> Stored(const std::string& type, const std::string& size = "中", int level = 20) {
        Ref<BuJian> part = Make(type, size, level);
        part->BPaiYiValue = 0;
        BuJianManager::AddBuJianList(NewList<Ref<BuJian>>({part}));
        return part;
    }
    static Ref<BuJian> Fused(const std::string& type, const std::string& size = "中", int level = 20) {
        Ref<BuJian> part = Stored(type, size, level);
        BuJianManager::ZhuangBeiBuJian(EntryOf(part)->GId);
        return part;
    }
    // The first bag entry of the part, or null.
    static Ref<Goods> EntryOf(const Ref<BuJian>& part) {
        for (const Ref<Goods>& g : Bag()) {
            if (g->GBuJianId == part->Id.str()) return g;
        }
        return nullptr;
    }
    static int EntryCount(const Ref<BuJian>& part) {
        int n = 0;
        for (const Ref<Goods>& g : Bag()) n += g->GBuJianId == part->Id.str();
        return n;
    }
    static bool InPartList(const Ref<BuJian>& part) {
        for (const Ref<BuJian>& b : *CunDangManager::currBuJianList) {
            if (b == part) return true;
        }
        return false;
    }
    static void AddCrystal(const std::string& kind, int count) {
        GoodsManager::AddGoodsOne(GoodsManager::CreateGoodsByGoodsBaseName(kind, count, 1));
    }
    static int CrystalCount(const std::string& kind) {
        int n = 0;
        for (const Ref<Goods>& g : Bag()) {
            if (g->GName_base == kind) n += g->GCount;
        }
        return n;
    }
    static Ref<User::UGuaiWuModel> DeployedFollower(const std::string& id) {
        auto f = New<User::UGuaiWuModel>();
        f->GuaiWuObj = New<GuaiWu>();
        f->GuaiWuObj->Id = id;
        f->IsChuZhan = true;
        CunDangManager::currUserGuaiWuList->push_back(f);
        return f;
    }
};

}  // namespace bujiantest
