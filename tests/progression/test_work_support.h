// The fixture of the task tests: a running engine in an empty data folder, slot "cundang1"
// current, the catalogue loaded, a player of a chosen level, empty task list and bag, and the
// game stream scripted so draws can be steered.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "content/BaseManager.h"
#include "core/CunDangManager.h"
#include "core/core_test_support.h"
#include "engine/Random.h"
#include "support/Task.h"

namespace worktest {

// A player record as a new slot has it: only "大脑" unlocked.
inline Ref<User> Player(int level) {
    static const char* kTypes[] = {"大脑", "脚", "爪", "心脏", "皮", "角", "胃", "腺体",
                                   "翅膀", "尖刺", "壳", "牙", "眼睛", "尾巴", "钳子", "肌腱"};
    auto u = New<User>();
    u->ULevel = level;
    u->UCurrMap = "艾尔文森林";
    u->UCurrQuYu = "明镜湖";
    u->UJieSuoBuJianList = NewList<Ref<User::BuJianJiHuoModel>>();
    for (const char* t : kTypes) {
        auto e = New<User::BuJianJiHuoModel>();
        e->BType = t;
        e->IsJieSuo = std::string(t) == "大脑";
        u->UJieSuoBuJianList->push_back(e);
    }
    return u;
}

class WorkTest : public coretest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        BaseManager::LoadBaseMessage();
        CunDangManager::currCunDangName = "cundang1";
        CunDangManager::currUserObj = Player(30);
        CunDangManager::currWorkList = NewList<Ref<Work>>();
        CunDangManager::currGoodsList = NewList<Ref<Goods>>();
        CunDangManager::currBuJianList = NewList<Ref<BuJian>>();
    }

    void SetLevel(int level) { CunDangManager::currUserObj->ULevel = level; }
    // The next draws of the game stream, in order.
    void Script(std::initializer_list<double> values) {
        for (double v : values) random_->Push(v);
    }
    std::filesystem::path SlotFile(const char* name) const { return dir() / "cundang1" / (std::string(name) + ".json"); }

    static Ref<Goods> BagEntry(const char* name, const char* sort, int count) {
        auto g = New<Goods>();
        g->GId = std::string("id-") + name;
        g->GName = name;
        g->GSort = sort;
        g->GCount = count;
        g->GLevel = 1;
        CunDangManager::currGoodsList->push_back(g);
        return g;
    }

private:
    std::shared_ptr<eng::ScriptedRandom> random_ = std::make_shared<eng::ScriptedRandom>();
    eng::ScopedGameRandom scoped_{random_};
};

}  // namespace worktest
