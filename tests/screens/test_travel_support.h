// The fixture of the world-map, travel, teleport and flight tests: the five screens and the
// common dialogs in a live scene, a new slot (level 6, 100 energy, at 艾尔文森林 明镜湖, 20
// charges of "传送卷轴-安其拉废墟") in a fresh data folder, and a stand-in for the main screen
// that counts its refreshes and records the explorations it is asked to start.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HeldPart.h"
#include "content/BaseManager.h"
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "core/SaveSlots.h"
#include "core/dialogs_test_support.h"
#include "slot/test_slot_start_support.h"
#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Guid.h"
#include "engine/test_platform_util.h"
#include "runs/MapManager.h"
#include "screens/Panel_ChuanSong.h"
#include "screens/Panel_ChuanSongDongHua.h"
#include "screens/Panel_FeiXing.h"
#include "screens/Panel_Map.h"
#include "screens/Panel_move.h"
#include "support/Pictures.h"

namespace traveltest {

inline const std::string kMoveScreen = "Canvas/Panel_move";
inline const std::string kMove = kMoveScreen + "/";
inline const std::string kScrolls = "Canvas/Panel_ChuanSong/Canvas/Image_content/";
inline const std::string kFly = "Canvas/Panel_FeiXing/Canvas/Image_content/";
inline const std::string kMap = "Canvas/Panel_Map/Canvas/Image_content/";
inline const std::string kPicture = "Canvas/Panel_ChuanSongDongHua";

class TravelScreens : public slottest::NewSlotScene {
protected:
    void SetUp() override {
        build_ = [](eng::Node& canvas) {
            BuildPanel_Map(canvas);
            BuildPanel_move(canvas);
            BuildPanel_ChuanSong(canvas);
            BuildPanel_FeiXing(canvas);
            BuildPanel_ChuanSongDongHua(canvas);
            AudioManager::Create(&canvas);
        };
        ASSERT_NO_FATAL_FAILURE(SetUpOnSlotOne("travel-screens"));
        Frame();
        hub_.LoadMapAndQuYuList = [this] { ++mapRefreshes_; };
        hub_.LoadCurrUserMessage = [this] { ++userRefreshes_; };
        hub_.BeginTanSuo = [this](const Ref<Map::TanSuoObj_Save>& p) {
            launched_.push_back(p);
            return launchOk_;
        };
    }

    static User& Me() { return *CunDangManager::currUserObj; }
    static Ref<User> StoredUser() {
        auto read = MyTool::GetObjFromSaveData<Ref<User>>(SaveSlots::kUserObj);
        return read.ok() ? read.value : nullptr;
    }
    // Energy and place of the player as the file holds them.
    static std::string StoredPlace() {
        const Ref<User> u = StoredUser();
        return u ? u->UCurrMap + "/" + u->UCurrQuYu + " " + std::to_string(u->UNengLiang_curr) : "<no file>";
    }
    static std::string Place() { return Me().UCurrMap + "/" + Me().UCurrQuYu + " " + std::to_string(Me().UNengLiang_curr); }
    static std::string NewestLog() {
        const auto& log = CunDangManager::currMainXiaoXiList;
        return log && !log->empty() ? log->front().str() : "";
    }
    // The toast's text while it shows, "" when hidden; a refusal shows in red.
    std::string Toast() { return Shown("Canvas/Image_Waring") ? TextAt("Canvas/Image_Waring/comText") : ""; }
    static std::string Red(const std::string& text) { return "<color=red>" + text + "</color>"; }

    // A part of that type fused into the artifact, with its value.
    static Ref<BuJian> Fuse(const std::string& type, const std::string& name, float val) {
        return testsupport::HoldNewPart(type, name, 1, 10, val);
    }
    static Ref<User::UChuanSong> Charge(const std::string& place) {
        if (Me().UChuanSongList)
            for (const auto& c : *Me().UChuanSongList)
                if (c && c->CPlace == place) return c;
        return nullptr;
    }
    static Ref<User::UChuanSong> AddCharge(const std::string& type, const std::string& place, int count) {
        if (!Me().UChuanSongList) Me().UChuanSongList = NewList<Ref<User::UChuanSong>>();
        auto c = New<User::UChuanSong>();
        c->CType = type;
        c->CPlace = place;
        c->CCount = count;
        Me().UChuanSongList->push_back(c);
        return c;
    }
    static std::string Row(const std::string& list, int i) {
        return list + "Scroll View/Viewport/Content/#" + std::to_string(i) + "/";
    }
    int RowCount(const std::string& list) const { return Rows(list + "Scroll View/Viewport/Content"); }
    void RunUntilHidden(const std::string& path, double maxSeconds) {
        const eng::Micros end = e_.clock().FrameTimeUs() + eng::SecondsToMicros(maxSeconds);
        while (Shown(path) && e_.clock().FrameTimeUs() < end) Frame();
    }
    eng::RgbaImage Shoot(const std::string& name) { return testsupport::Shoot(e_, testutil::FreshDir("travel-pictures"), name); }

    // A small world in place of the catalogue's, for as long as the object lives.
    class SmallWorld {
    public:
        SmallWorld() : saved_(BaseManager::list_Map) { BaseManager::list_Map = NewList<Ref<Map>>(); }
        ~SmallWorld() { BaseManager::list_Map = saved_; }
        SmallWorld(const SmallWorld&) = delete;
        SmallWorld& operator=(const SmallWorld&) = delete;
        // A map with its links (map, default region) and regions, each region with its points
        // (type, name); a region given no points has an empty list.
        Map& Add(const std::string& name, std::vector<std::pair<std::string, std::string>> links,
                 std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> regions) {
            auto m = New<Map>();
            m->MName = name;
            m->MLianJieMap = NewList<Ref<Map::MapLianJie>>();
            for (const auto& [map, region] : links) {
                auto l = New<Map::MapLianJie>();
                l->MapName = map;
                l->DefaultQuYuName = region;
                m->MLianJieMap->push_back(l);
            }
            m->MQuYuList = NewList<Ref<Map::QuYu>>();
            for (const auto& [region, points] : regions) {
                auto q = New<Map::QuYu>();
                q->QMapName = name;
                q->QName = region;
                q->QLevel_avg = 5;
                q->QTanSuoObjList = NewList<Ref<Map::TanSuoObj_Base>>();
                for (const auto& [type, point] : points) {
                    auto t = New<Map::TanSuoObj_Base>();
                    t->TType = type;
                    t->TName = point;
                    q->QTanSuoObjList->push_back(t);
                }
                m->MQuYuList->push_back(q);
            }
            BaseManager::list_Map->push_back(m);
            return *m;
        }

    private:
        List<Ref<Map>> saved_;
    };

    MoveHub hub_;
    int mapRefreshes_ = 0, userRefreshes_ = 0;
    std::vector<Ref<Map::TanSuoObj_Save>> launched_;
    bool launchOk_ = true;
};

}  // namespace traveltest
