// The refresh of one region's exploration points: the templates' own points on their
// countdowns and chances, and the elite groups found by scouting.
#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "core/TimerManager.h"
#include "engine/Log.h"
#include "progression/ProgressionDetail.h"
#include "progression/UserManager.h"
#include "runs/MapJingYingZuTable.h"
#include "runs/MapManager.h"

namespace {

using Point = Map::TanSuoObj_Save;
using Template = Map::TanSuoObj_Base;

// Elite groups below this many base names would repeat the same few monsters.
constexpr std::size_t kMinBaseNames = 4;
// Templates on shorter countdowns refresh too often to be allowed a chance at elite groups.
constexpr int kMinJingYingZuCD = 11;
// Treasure goblins and rifts only show up where the monsters can fight them off.
constexpr int kMinFixedGroupLevel = 20;

bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

bool EndsWith(std::string_view s, std::string_view p) {
    return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
}

std::string RemoveAll(std::string s, std::string_view word) {
    for (std::size_t at = s.find(word); at != std::string::npos; at = s.find(word, at)) s.erase(at, word.size());
    return s;
}

// The monsters a region's random templates are named after, each with its template's
// distribution; a name counts as often as a template carries it.
struct BaseNames {
    std::vector<std::string> names;
    std::vector<Str> fenBu;
};

// The word that marks a name as that of a monster gathering, first match deciding.
std::string_view GatheringWord(std::string_view name) {
    for (std::string_view w : {"游荡的", "散乱的", "聚集的"})
        if (StartsWith(name, w)) return w;
    for (std::string_view w : {"营地", "老巢", "圣地"})
        if (EndsWith(name, w)) return w;
    return {};
}

// Taken from the catalogue's copy of the region, so the elite groups always draw on the monsters
// the region is known for.
BaseNames CollectBaseNames(const Map::QuYu& quYu) {
    BaseNames base;
    const Ref<Map::QuYu> known = MapManager::GetOneQuYuObjByMapNameAndQuYuName(quYu.QMapName, quYu.QName);
    if (!known || !known->QTanSuoObjList) return base;
    for (const Ref<Template>& t : *known->QTanSuoObjList) {
        if (!t || t->QGuanQiaName != "随机") continue;
        const std::string_view word = GatheringWord(t->TName.str());
        if (word.empty()) continue;
        base.names.push_back(RemoveAll(t->TName.str(), word));
        base.fenBu.push_back(t->QGuaiWuFenBuStr);
    }
    return base;
}

bool RegionHas(const Map::QuYu& quYu, const std::function<bool(const Point&)>& pred) {
    for (const Ref<Point>& p : *CunDangManager::currTanSuoList) {
        if (p && p->TMapName == quYu.QMapName && p->TQuYuName == quYu.QName && pred(*p)) return true;
    }
    return false;
}

Ref<Point> NewPoint(const Map::QuYu& quYu) {
    auto p = New<Point>();
    p->TMapName = quYu.QMapName;
    p->TQuYuName = quYu.QName;
    return p;
}

Ref<Point> PointOfTemplate(const Map::QuYu& quYu, const Template& t) {
    Ref<Point> p = NewPoint(quYu);
    p->TType = t.TType;
    p->TName = t.TName;
    p->QGuaiWuFenBuStr = t.QGuaiWuFenBuStr;
    p->QNanDu = t.QNanDu;
    p->QBoCi = t.QBoCi;
    p->QGuanQiaName = t.QGuanQiaName;
    return p;
}

Ref<Point> PointOfGroup(const Map::QuYu& quYu, const runs::JingYingZuRow& row, std::string name, Str fenBu) {
    Ref<Point> p = NewPoint(quYu);
    p->TType = "精英组";
    p->TName = std::move(name);
    p->QGuaiWuFenBuStr = std::move(fenBu);
    p->QNanDu = row.nanDu;
    p->QBoCi = row.boCi;
    p->QGuanQiaName = "随机";
    return p;
}

// One roll out of 500 against the row's odds at this scouting level.
bool GroupFound(const runs::JingYingZuRow& row, int zhenCha) {
    const long long threshold = static_cast<long long>(row.chancePerLevel) * zhenCha;
    return MyTool::RollDianOne(1, runs::kJingYingZuRollMax) <= threshold;
}

void TryPrefixedGroups(const Map::QuYu& quYu, const BaseNames& base, int zhenCha) {
    if (base.names.size() < kMinBaseNames) return;
    for (const runs::JingYingZuRow& row : runs::PrefixedJingYingZu()) {
        // One group of a kind per region, whichever monster it is made of.
        if (RegionHas(quYu, [&](const Point& p) { return StartsWith(p.TName.str(), row.name); })) continue;
        if (!GroupFound(row, zhenCha)) continue;
        const int last = static_cast<int>(base.names.size()) - 1;
        const auto i = static_cast<std::size_t>(std::clamp(MyTool::RollDianOne(0, last), 0, last));
        Ref<Point> p = PointOfGroup(quYu, row, row.name + base.names[i], base.fenBu[i]);
        CunDangManager::currTanSuoList->push_back(p);
        MapManager::SaveTanSuoObj_SaveList();
        CunDangManager::GetInstrance().AddOneMainXiaoXi("<color=blue>强悍的侦查能力让你发现了【<color=#750000>" +
                                                        p->TName + "</color>】</color>");
    }
}

void TryFixedGroups(const Map::QuYu& quYu, int zhenCha) {
    for (const runs::JingYingZuRow& row : runs::FixedJingYingZu()) {
        if (RegionHas(quYu, [&](const Point& p) { return p.TName == row.name; })) continue;
        if (!GroupFound(row, zhenCha)) continue;
        CunDangManager::currTanSuoList->push_back(PointOfGroup(quYu, row, row.name, Str(row.fenBu)));
        MapManager::SaveTanSuoObj_SaveList();
    }
}

std::string JiShiName(const Map::QuYu& quYu, const Template& t) {
    return quYu.QMapName + "-" + quYu.QName + "-" + t.TName;
}

void RefreshTemplate(const Map::QuYu& quYu, const Template& t, const BaseNames& base, int zhenCha) {
    TimerManager& timer = TimerManager::Instance();
    const std::string key = JiShiName(quYu, t);
    if (timer.GetDaoJiShiShengYuMinutes(key) > 0) return;
    // The countdown restarts whether or not a point comes of it, so a point left unexplored
    // does not make its template roll on every visit.
    timer.AddDaoJiShi(key, t.QShuaXinCD);
    const int roll = MyTool::RollDianOne(1, 100);
    if (t.QShuaXinGaiLv >= roll && !RegionHas(quYu, [&](const Point& p) { return p.TName == t.TName; })) {
        CunDangManager::currTanSuoList->push_back(PointOfTemplate(quYu, t));
    }
    if (t.QShuaXinCD < kMinJingYingZuCD) return;
    TryPrefixedGroups(quYu, base, zhenCha);
    if (quYu.QLevel_avg < kMinFixedGroupLevel) return;
    TryFixedGroups(quYu, zhenCha);
}

}  // namespace

void MapManager::CreateTanSuoObjListByQuYuObj(const Ref<Map::QuYu>& quYuObj) {
    if (!quYuObj) {
        eng::Log::Error("没有给出区域，探索点的刷新没有进行");
        return;
    }
    if (!CunDangManager::currTanSuoList) {
        progression::LogListNotRead("探索点列表", "探索点的刷新");
        return;
    }
    const int zhenCha = UserManager::GetZhenChaLevel();
    const BaseNames base = CollectBaseNames(*quYuObj);
    if (quYuObj->QTanSuoObjList) {
        for (const Ref<Template>& t : *quYuObj->QTanSuoObjList) {
            if (t) RefreshTemplate(*quYuObj, *t, base, zhenCha);
        }
    }
    SaveTanSuoObj_SaveList();
}
