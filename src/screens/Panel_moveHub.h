// What the travel, teleport and flight screens need of the main screen, and the one way every
// change of the player's region ends. The main screen hands its own operations; a screen
// tested on its own hands counters.
#pragma once

#include <functional>
#include <string>

#include "core/records/Records.h"

class BaseFormBehaviour;
namespace eng {
class Node;
}

struct MoveHub {
    // Rebuilds map, regions, points and message log for the player's region.
    std::function<void()> LoadMapAndQuYuList;
    // The player panel with both bars.
    std::function<void()> LoadCurrUserMessage;
    // Starts an exploration of the point and leaves the scene; false when it was refused.
    std::function<bool(const Ref<Map::TanSuoObj_Save>&)> BeginTanSuo;
};

namespace movehub {

// The verbs of the message-log line of an arrival.
inline constexpr const char* kDaoDa = "到达了";
inline constexpr const char* kChuanSong = "传送到了";
inline constexpr const char* kFeiXing = "飞到了";

// The message-log line of an arrival.
std::string DaoDaXiaoXi(const std::string& verb, const std::string& map, const std::string& region);

// The first part of that type fused into the artifact; null when none is.
Ref<BuJian> FirstFusedPart(const std::string& bType);

// The names of the region's point templates joined by "、"; with markFuBen a dungeon's name is
// written in red.
std::string TanSuoNames(const Map::QuYu& q, bool markFuBen);

// A pooled choosing row in the list, with its label; its choose button runs only `choose`.
void AddXuanZeRow(BaseFormBehaviour& screen, eng::Node& content, const std::string& label, std::function<void()> choose);

// The red toast of a refusal, shown from the screen for 1.5 s; withSound plays 点击 first.
void JuJue(BaseFormBehaviour& screen, const std::string& text, bool withSound);

// True when the map is in the catalogue and has the region. Otherwise shows "找不到地图对象！"
// or "找不到区域对象！" (with 点击) and gives false, so the player record only ever names
// places of the catalogue.
bool CheckMuBiao(BaseFormBehaviour& screen, const std::string& map, const std::string& region);

// The end of every move: the record names the new place and is saved, the log gets its line,
// the hub shows the new region (which spawns its points) and ambient music starts again.
void DaoDa(const std::string& verb, const std::string& map, const std::string& region, const MoveHub& hub);

}  // namespace movehub
