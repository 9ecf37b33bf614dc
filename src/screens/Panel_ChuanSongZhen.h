// The teleport arrays among a region's exploration points (type "传送阵"): the main screen's
// start button sends the player to the map and region the point names ("map_region") after the
// 3-second teleport picture, for twice the energy of a walk, paid on arrival. The array stays
// in the point list for the next use.
#pragma once

#include "core/records/Records.h"
#include "screens/Panel_moveHub.h"

class BaseFormBehaviour;

namespace chuansongzhen {

inline constexpr const char* kType = "传送阵";

// The start action for such a point; `hubScreen` is the main screen, beside which the teleport
// picture and the toasts stand.
void DoChuanSongZhen(BaseFormBehaviour& hubScreen, const Map::TanSuoObj_Save& point, const MoveHub& hub);

}  // namespace chuansongzhen
