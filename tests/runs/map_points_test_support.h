// The fixture of the map-point tests: a running engine (the countdowns need one) in slot
// "cundang1" of an empty data folder, an empty point list, a scripted game stream, and a small
// world of its own that can stand in for the catalogue's maps.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/BaseManager.h"
#include "core/MyTool.h"
#include "core/core_test_support.h"
#include "engine/Random.h"
#include "runs/MapManager.h"
#include "support/MapPoint.h"

namespace maptest {

using Points = std::vector<std::string>;

inline Ref<Map::TanSuoObj_Base> Template(const char* name, int cd, int chance, const char* fenBu = "狼_灰狼_100",
                                         const char* stage = "随机", const char* type = "聚集点") {
    auto t = New<Map::TanSuoObj_Base>();
    t->TType = type;
    t->TName = name;
    t->QGuaiWuFenBuStr = fenBu;
    t->QShuaXinGaiLv = chance;
    t->QShuaXinCD = cd;
    t->QNanDu = 1;
    t->QBoCi = "1,1,1,1";
    t->QGuanQiaName = stage;
    return t;
}

inline Ref<Map::QuYu> Region(const char* map, const char* name, int level,
                             std::vector<Ref<Map::TanSuoObj_Base>> templates) {
    auto q = New<Map::QuYu>();
    q->QMapName = map;
    q->QName = name;
    q->QLevel_avg = level;
    q->QTanSuoObjList = NewList<Ref<Map::TanSuoObj_Base>>();
    *q->QTanSuoObjList = std::move(templates);
    return q;
}

// The same region as the world knows it, standing at another level with other templates: the
// base names still come from the world's copy.
inline Ref<Map::QuYu> Variant(const Ref<Map::QuYu>& known, int level,
                              std::vector<Ref<Map::TanSuoObj_Base>> templates) {
    return Region(known->QMapName.str().c_str(), known->QName.str().c_str(), level, std::move(templates));
}

using testsupport::MapPoint;

class MapPointsTest : public coretest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        BaseManager::LoadBaseMessage();
        catalogue_ = BaseManager::list_Map;
        CunDangManager::currCunDangName = "cundang1";
        CunDangManager::currTanSuoList = NewList<Ref<Map::TanSuoObj_Save>>();
        CunDangManager::currGoodsList = NewList<Ref<Goods>>();
        CunDangManager::currBuJianList = NewList<Ref<BuJian>>();
    }
    void TearDown() override {
        BaseManager::list_Map = catalogue_;
        CunDangManager::currTanSuoList = nullptr;
        CunDangManager::currGoodsList = nullptr;
        CunDangManager::currBuJianList = nullptr;
        EngineTest::TearDown();
    }

    // Map "试炼林地" stands in for the catalogue: region "四兽谷" (level 25) names four base
    // monsters, "三兽坡" (level 30) three; its fixed-stage camp names none.
    void UseTestWorld() {
        auto map = New<Map>();
        map->MName = "试炼林地";
        map->MQuYuList = NewList<Ref<Map::QuYu>>();
        map->MQuYuList->push_back(Region("试炼林地", "四兽谷", 25, {
            Template("游荡的野猪", 5, 100, "野猪_石牙野猪_100"),
            Template("霍格的营地", 10, 100, "", "霍格"),
            Template("散乱的灰狼", 10, 100, "狼_灰狼_100"),
            Template("灰狼的栖息地", 20, 100, "狼_灰狼_50,熊_山熊_50"),
            Template("聚集的山熊", 15, 100, "熊_山熊_100"),
            Template("圣地蜘蛛圣地", 25, 100, "蜘蛛_森林蜘蛛_100"),
        }));
        map->MQuYuList->push_back(Region("试炼林地", "三兽坡", 30, {
            Template("游荡的野猪", 5, 100, "野猪_石牙野猪_100"),
            Template("散乱的灰狼", 10, 100),
            Template("灰狼营地", 20, 100),
        }));
        BaseManager::list_Map = NewList<Ref<Map>>();
        BaseManager::list_Map->push_back(map);
    }
    static Ref<Map::QuYu> Known(const char* region) {
        return MapManager::GetOneQuYuObjByMapNameAndQuYuName("试炼林地", region);
    }

    // Queues the next values of the game stream; each is clamped into the range it is drawn in.
    void Script(std::initializer_list<double> values) {
        for (double v : values) random_->Push(v);
    }
    std::size_t ScriptLeft() const { return random_->Pending(); }
    // Throws away what a case left queued, so the next case starts from its own values.
    void DropScript() {
        while (random_->Pending() > 0) random_->Range(0, 1);
    }

    // The scouting level: 1 plus a fused eye worth r - 1.
    static void SetZhenCha(int r) {
        auto eye = New<BuJian>();
        eye->Id = "eye";
        eye->BType = "眼睛";
        eye->BVal = static_cast<float>(r - 1);
        CunDangManager::currBuJianList->assign({eye});
        auto slot = New<Goods>();
        slot->GBuJianId = "eye";
        slot->GPosition = 1;
        CunDangManager::currGoodsList->assign({slot});
    }

    static int Minutes(const std::string& key) { return TimerManager::Instance().GetDaoJiShiShengYuMinutes(key); }
    // Every countdown runs out, as after a long absence.
    static void ClearCountdowns() { TimerManager::XiaoChuJiShi(TimerManager::kMaxCatchUpMinutes); }

    // The live point list as "region:name".
    static Points Live() { return Describe(CunDangManager::currTanSuoList); }
    // The point file of the slot as "region:name", or "(missing)"/"(unreadable)".
    static Points Stored() {
        const auto read = MyTool::GetObjFromSaveData<List<Ref<Map::TanSuoObj_Save>>>(SaveSlots::kTanSuoList);
        if (!read.ok()) return {read.missing() ? "(missing)" : "(unreadable)"};
        return Describe(read.value);
    }
    static Ref<Map::TanSuoObj_Save> Find(const std::string& name) {
        for (const auto& p : *CunDangManager::currTanSuoList)
            if (p->TName == name) return p;
        return nullptr;
    }
    static Points Log() {
        Points lines;
        if (CunDangManager::currMainXiaoXiList)
            for (const Str& s : *CunDangManager::currMainXiaoXiList) lines.push_back(s.str());
        return lines;
    }

private:
    static Points Describe(const List<Ref<Map::TanSuoObj_Save>>& list) {
        Points out;
        if (list)
            for (const auto& p : *list) out.push_back(p->TQuYuName.str() + ":" + p->TName.str());
        return out;
    }

    List<Ref<Map>> catalogue_;
    std::shared_ptr<eng::ScriptedRandom> random_ = std::make_shared<eng::ScriptedRandom>();
    eng::ScopedGameRandom guard_{random_};
};

}  // namespace maptest
