// Starting an exploration: the run record FireModel::TanSuoModel built fresh from the player,
// the implement spirit in use, the fusion beast, the deployed followers and the point's stage,
// handed over in CunDangManager::currTanSuoModel_temp before scene "Fire_TanSuo" loads. The
// hub's start button and the teleport scrolls both come through here.
#pragma once

#include <string>

#include "core/records/Records.h"

class TanSuoLaunch {
public:
    static constexpr const char* kWeiKaiFang = "当前副本还没开放！";
    // The map name of a point a teleport scroll makes: such a point is in no saved list.
    static constexpr const char* kWeiZhiMap = "未知";

    struct Outcome {
        bool ok = false;
        std::string refusal;  // the red toast to show when not ok
    };

    // Builds the run, hands it over, logs the start, takes the point out of the saved list (by
    // map, region and name; a teleport-scroll point is not in it), saves the list and loads
    // "Fire_TanSuo". shownMap and shownQuYu are what the hub shows: the random stage takes the
    // region's average level (the player's level without a region) and the main-line items
    // still missing are those of the map's task. Refused, with nothing changed or saved, when
    // the point names a stage that does not exist or no combatant can be made of the player.
    static Outcome BeginTanSuo(const Ref<Map::TanSuoObj_Save>& currTanSuo, const Ref<Map>& shownMap,
                               const Ref<Map::QuYu>& shownQuYu);
    // The run record alone, nothing handed over or saved; null with the refusal text set.
    static Ref<FireModel::TanSuoModel> CreateTanSuoModel(const Ref<Map::TanSuoObj_Save>& currTanSuo,
                                                         const Ref<Map>& shownMap, const Ref<Map::QuYu>& shownQuYu,
                                                         std::string& refusal);

    // The abilities of the spirit in use that take effect: those of its lit slots whose part
    // type is fused into the artifact, each once, in slot order.
    static List<Str> GetNengLiNameList();
    // The abilities' bonuses on one monster in place: self abilities only on the player's own
    // combatant, ally abilities only on the others; then the regeneration, the "自然恢复"
    // bonus and the attribute caps.
    static void ChuLiQiHunJiaCheng(const Ref<GuaiWu>& currGuaiWu_temp, const List<Str>& nengLiNameList);
    // currVal × upVal in single precision, rounded half to even, at least minVal.
    static int GetJiaCheng_temp(int currVal, float upVal, int minVal);
};
