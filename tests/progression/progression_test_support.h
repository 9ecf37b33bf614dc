// Shared by the progression tests: a fresh slot folder with an empty live state, the real
// catalogue, a scripted game stream, a player record as a new slot has it, and file helpers.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "support/FileText.h"
#include "support/LiveState.h"
#include "content/BaseManager.h"
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/test_platform_util.h"

namespace progtest {

namespace fs = std::filesystem;

// The four lists of a slot whose bag, gear, followers and parts are empty but read.
inline void GiveEmptyLists() {
    CunDangManager::currGoodsList = NewList<Ref<Goods>>();
    CunDangManager::currSuiCongGoodsList = NewList<Ref<Goods::Goods_SuiCong>>();
    CunDangManager::currUserGuaiWuList = NewList<Ref<User::UGuaiWuModel>>();
    CunDangManager::currBuJianList = NewList<Ref<BuJian>>();
}

// A level-6 record with the 16 unlocks ("大脑" only), the 19 races at their starting values
// and the 13 body raises at 0.
inline Ref<User> NewLevel6User() {
    auto user = New<User>();
    user->ULevel = 6;
    user->UNengLiang_curr = 100;
    user->UJieSuoBuJianList = NewList<Ref<User::BuJianJiHuoModel>>();
    for (const char* t : {"大脑", "脚", "爪", "心脏", "皮", "角", "胃", "腺体", "翅膀", "尖刺", "壳", "牙", "眼睛", "尾巴",
                          "钳子", "肌腱"}) {
        auto m = New<User::BuJianJiHuoModel>();
        m->BType = t;
        m->IsJieSuo = std::string(t) == "大脑";
        user->UJieSuoBuJianList->push_back(m);
    }
    user->UGongMingList = NewList<Ref<User::UGongMing>>();
    const std::pair<const char*, int> races[] = {
        {"兽人", 130}, {"巨魔", 110}, {"牛头人", 120}, {"亡灵", 160}, {"人类", 70},  {"矮人", 130}, {"侏儒", 50},
        {"暗夜精灵", 180}, {"鱼人", 50}, {"地精", 30}, {"狗头人", 20}, {"豺狼人", 50}, {"狼人", 90}, {"野兽", 100},
        {"龙类", 300}, {"雪人", 200}, {"食人魔", 30}, {"元素", 200}, {"恶魔", 360}};
    for (const auto& [sort, max] : races) {
        auto g = New<User::UGongMing>();
        g->GuaiWuSort = sort;
        g->GJinDu_max = max;
        const bool beast = std::string(sort) == "野兽";
        g->GJinDu_curr = beast ? 100 : 0;
        g->GJingHunCount = beast ? 100 : 0;
        user->UGongMingList->push_back(g);
    }
    user->UTiShengList = NewList<Ref<User::UTiShengValue>>();
    for (const char* t : {"生命", "物伤", "自然伤", "火伤", "奥伤", "冰伤", "暗伤", "物抗", "自然抗", "火抗", "奥抗", "冰抗",
                          "暗抗"}) {
        auto v = New<User::UTiShengValue>();
        v->TSort = t;
        user->UTiShengList->push_back(v);
    }
    return user;
}

// Slot "cundang1" of a fresh data folder made current, with a new level-6 record in memory (no
// file written yet), an empty but read bag, gear list, roster and part list, and the catalogue:
// where the fixtures that play on a slot of their own start. Returns the folder.
inline fs::path EnterNewSlot(const char* folder) {
    const fs::path dir = testutil::FreshDir(folder);
    eng::Files::SetDataDir(dir);
    testsupport::ClearLiveState();
    CunDangManager::currCunDangName = "cundang1";
    CunDangManager::currUserObj = NewLevel6User();
    GiveEmptyLists();
    BaseManager::LoadBaseMessage();
    return dir;
}
// Leaves the slot EnterNewSlot made: the live state emptied and no data folder.
inline void LeaveSlot() {
    testsupport::ClearLiveState();
    eng::Files::SetDataDir({});
}

// Every test plays in slot "cundang1" of its own data folder, with an empty bag, gear list,
// roster and part list and a new level-6 record in memory (no file written yet).
class ProgressionTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = EnterNewSlot("progression");
        eng::Log::SetEcho(false);
        eng::Log::ClearRecent();
    }
    void TearDown() override {
        LeaveSlot();
        eng::Log::SetEcho(true);
    }

    // Queues the next values of the game stream; each is clamped into the range it is drawn in.
    void Script(std::initializer_list<double> values) {
        for (double v : values) random_->Push(v);
    }
    std::size_t ScriptLeft() const { return random_->Pending(); }

    fs::path SlotFile(const std::string& name) const { return dir_ / "cundang1" / (name + ".json"); }
    bool Written(const std::string& name) const { return fs::exists(SlotFile(name)); }
    void RemoveSlotFiles() const {
        std::error_code ec;
        fs::remove_all(dir_ / "cundang1", ec);
    }
    static std::string ReadFile(const fs::path& p) { return testsupport::ReadBytes(p); }
    static void WriteFile(const fs::path& p, const std::string& bytes) {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
    static bool Logged(eng::LogType type, const std::string& part) {
        for (const auto& [t, m] : eng::Log::Recent()) {
            if (t == type && m.find(part) != std::string::npos) return true;
        }
        return false;
    }
    static int ErrorCount() {
        int n = 0;
        for (const auto& entry : eng::Log::Recent()) n += entry.first == eng::LogType::Error;
        return n;
    }

    static User& Player() { return *CunDangManager::currUserObj; }
    static std::vector<Ref<Goods>>& Bag() { return *CunDangManager::currGoodsList; }
    static std::vector<Ref<Goods::Goods_SuiCong>>& Gear() { return *CunDangManager::currSuiCongGoodsList; }

private:
    fs::path dir_;
    std::shared_ptr<eng::ScriptedRandom> random_ = std::make_shared<eng::ScriptedRandom>();
    eng::ScopedGameRandom guard_{random_};
};

}  // namespace progtest
