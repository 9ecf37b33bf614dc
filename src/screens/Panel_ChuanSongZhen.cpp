/*
 * Starts a teleport from an array point to the map and region its target string names. Target and
 * energy are checked first, then the picture opens, and its callback takes the energy and
 * completes the move.
 */
#include "screens/Panel_ChuanSongZhen.h"

#include "core/BaseFormBehaviour.h"
#include "core/CunDangManager.h"
#include "engine/Handles.h"
#include "progression/UserManager.h"
#include "screens/Panel_ChuanSongDongHua.h"

namespace chuansongzhen {

namespace {

std::string NengLiangText(int cost) {
    return "激活此传送阵需要消耗 <color=blue>" + std::to_string(cost) + "</color> 点能量！";
}

// The first two "_" pieces of the target; a piece that is missing reads as "".
std::pair<std::string, std::string> SplitMuBiao(const std::string& s) {
    const std::size_t a = s.find('_');
    if (a == std::string::npos) return {s, ""};
    const std::size_t b = s.find('_', a + 1);
    // A third piece is dropped: "a_b_c" gives a and b.
    return {s.substr(0, a), s.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1)};
}

}  // namespace

void DoChuanSongZhen(BaseFormBehaviour& hubScreen, const Map::TanSuoObj_Save& point, const MoveHub& hub) {
    const Ref<User>& user = CunDangManager::currUserObj;
    if (!user) return;
    const auto [map, region] = SplitMuBiao(point.QGuanQiaName);
    if (!movehub::CheckMuBiao(hubScreen, map, region)) return;
    // Fixed at the start and captured, so the arrival charges the amount that was tested: a walk
    // of 5 makes 10.
    const int cost = 2 * UserManager::GetMoveXiaoHao();
    if (user->UNengLiang_curr < cost) {
        movehub::JuJue(hubScreen, NengLiangText(cost), false);
        return;
    }
    // The callback runs seconds later, so it holds a handle it can test instead of a bare
    // reference to the screen.
    eng::ComponentRef<BaseFormBehaviour> screen(&hubScreen);
    hubScreen.OpenAndGetFormClass<Panel_ChuanSongDongHua>("Panel_ChuanSongDongHua")
        .LoadChuanSongDongHua(
            [screen, map, region, cost, hub] {
                // Energy may have been spent during the picture; a failed payment ends the move
                // here.
                if (!UserManager::AddNengLiang(-cost)) {
                    if (BaseFormBehaviour* s = screen.get()) movehub::JuJue(*s, NengLiangText(cost), false);
                    return;
                }
                movehub::DaoDa(movehub::kChuanSong, map, region, hub);
            },
            Panel_ChuanSongDongHua::kMoFaChuanSong);
}

}  // namespace chuansongzhen
