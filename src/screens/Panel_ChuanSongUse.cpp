// Using a scroll. Energy and charge are both paid only when the move or the launch happens: a
// map scroll pays on arrival, a dungeon scroll gives both back when the launch is refused.
#include <string_view>

#include "content/GuanQiaModelManager.h"
#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "progression/UserManager.h"
#include "screens/Panel_ChuanSong.h"
#include "screens/Panel_ChuanSongDongHua.h"

namespace {

// The 50 is written out here and must be changed together with kNengLiang.
constexpr const char* kMeiNengLiang = "开启传送卷轴需要花费50点能量！";

struct DiTuJuanZhou {
    const char* cPlace;
    const char* map;
    const char* region;
};

// A map scroll works only if its full place name is listed here; map and region are what the
// arrival is given.
constexpr DiTuJuanZhou kDiTuJuanZhou[] = {
    {"传送卷轴-夜色镇", "暮色森林", "夜色镇"},
    {"传送卷轴-寒风营地", "西瘟疫之地", "寒风营地"},
    {"传送卷轴-瑟银岗哨", "灼热峡谷", "瑟银岗哨"},
};

std::string TrimBlanks(std::string s) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const std::size_t b = s.find_first_not_of(kBlanks);
    // A string of blanks only has no first character to keep and gives an empty result.
    if (b == std::string::npos) return {};
    const std::size_t e = s.find_last_not_of(kBlanks);
    return s.substr(b, e - b + 1);
}

int CurrNengLiang() { return CunDangManager::currUserObj ? CunDangManager::currUserObj->UNengLiang_curr : 0; }

}  // namespace

std::pair<std::string, std::string> Panel_ChuanSong::GetDiTuMuBiao(const std::string& cPlace) {
    for (const DiTuJuanZhou& s : kDiTuJuanZhou)
        if (cPlace == s.cPlace) return {s.map, s.region};
    return {};
}

std::string Panel_ChuanSong::GetFuBenKey(const std::string& cPlace) {
    static const std::string kPrefix = "传送卷轴-";
    std::string key = cPlace;
    // Removes each occurrence, searching on from the cut: 传送卷轴-安其拉废墟 becomes 安其拉废墟. A place
    // without the prefix is only trimmed.
    for (std::size_t at = key.find(kPrefix); at != std::string::npos; at = key.find(kPrefix, at))
        key.erase(at, kPrefix.size());
    return TrimBlanks(key);
}

void Panel_ChuanSong::DoDiTuJuanZhou(const Ref<User::UChuanSong>& charge) {
    const Ref<User>& user = CunDangManager::currUserObj;
    if (!charge || !user) return;
    const auto [map, region] = GetDiTuMuBiao(charge->CPlace);
    // A place missing from the table arrives here as two empty strings.
    if (!movehub::CheckMuBiao(*this, map, region)) return;
    if (map == user->UCurrMap.str()) {
        movehub::JuJue(*this, "已经在当前地图，不需要传送！", true);
        return;
    }
    // The record is saved here whether or not the scroll may be used; the energy itself goes
    // only on arrival.
    UserManager::SaveUserObj();
    // An early test that takes nothing: 49 is refused, 50 goes on to the picture.
    if (CurrNengLiang() < kNengLiang) {
        movehub::JuJue(*this, kMeiNengLiang, true);
        return;
    }
    OpenAndGetFormClass<Panel_ChuanSongDongHua>("Panel_ChuanSongDongHua")
        .LoadChuanSongDongHua([this, charge, map, region] { OnDiTuDaoDa(charge, map, region); },
                              Panel_ChuanSongDongHua::kMoFaChuanSong);
}

void Panel_ChuanSong::OnDiTuDaoDa(const Ref<User::UChuanSong>& charge, const std::string& map,
                                  const std::string& region) {
    // Tested again because energy or charge may have changed during the picture. AddNengLiang both
    // tests and takes, and it stands second so that an empty charge costs no energy.
    if (charge->CCount <= 0 || !UserManager::AddNengLiang(-kNengLiang)) {
        movehub::JuJue(*this, kMeiNengLiang, true);
        return;
    }
    charge->CCount -= 1;
    movehub::DaoDa(movehub::kChuanSong, map, region, class_main);
    if (callback) callback();
    node().SetActive(false);
}

void Panel_ChuanSong::DoFuBenJuanZhou(const Ref<User::UChuanSong>& charge) {
    if (!charge || !CunDangManager::currUserObj) return;
    const std::string key = GetFuBenKey(charge->CPlace);
    // The stage is looked up before anything is paid, so an unknown dungeon costs nothing.
    if (!GuanQiaModelManager::GetInstrance().GetGuanQiaModelByName(Str(key), false)) {
        movehub::JuJue(*this, "读取副本【" + key + "】失败！", false);
        return;
    }
    // Taken at once, unlike the map scroll, because no picture stands between the click and the
    // launch.
    if (!UserManager::AddNengLiang(-kNengLiang)) {
        movehub::JuJue(*this, kMeiNengLiang, true);
        return;
    }
    charge->CCount -= 1;
    // The payment is on record before the launch begins; giveBack therefore has to save again
    // after undoing it.
    UserManager::SaveUserObj();
    auto point = New<Map::TanSuoObj_Save>();
    point->TMapName = "未知";
    point->TQuYuName = "未知";
    point->TType = "副本";
    // TName keeps the full scroll name, while QGuanQiaName below gets the trimmed key that was
    // looked up above.
    point->TName = charge->CPlace;
    point->QGuaiWuFenBuStr = "";
    point->QNanDu = 0;
    point->QBoCi = "";
    point->QGuanQiaName = key;
    AudioManager::PlayYinXiao(AudioManager::YinXiao::传送, false);
    // A refused or failed launch keeps the charge and the energy.
    auto giveBack = [&charge] {
        charge->CCount += 1;
        UserManager::AddNengLiang(kNengLiang);
        UserManager::SaveUserObj();
    };
    bool started = false;
    try {
        // A hub without a BeginTanSuo function counts as a refusal.
        started = class_main.BeginTanSuo && class_main.BeginTanSuo(point);
    } catch (...) {
        // Charge and energy are restored first, then the exception goes on to the caller.
        giveBack();
        throw;
    }
    if (!started) {
        giveBack();
        return;
    }
    // Reached only after a successful launch; a refusal leaves the screen open.
    if (callback) callback();
    node().SetActive(false);
}
