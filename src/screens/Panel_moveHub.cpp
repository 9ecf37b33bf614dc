#include "screens/Panel_moveHub.h"

#include "core/AudioManager.h"
#include "core/BaseFormBehaviour.h"
#include "core/CunDangManager.h"
#include "runs/MapManager.h"
#include "progression/UserManager.h"

namespace movehub {

std::string DaoDaXiaoXi(const std::string& verb, const std::string& map, const std::string& region) {
    return "<color=#3C3C3C>" + verb + "<color=#842B00>" + map + "</color>的<color=#484891>" + region +
           "</color>区域</color>";
}

void JuJue(BaseFormBehaviour& screen, const std::string& text, bool withSound) {
    if (withSound) AudioManager::PlayYinXiao(AudioManager::YinXiao::点击, false);
    screen.OpenWaringForm(text, 0, 1.5f);
}

bool CheckMuBiao(BaseFormBehaviour& screen, const std::string& map, const std::string& region) {
    if (!MapManager::GetMapByName(map)) {
        JuJue(screen, "找不到地图对象！", true);
        return false;
    }
    if (!MapManager::GetOneQuYuObjByMapNameAndQuYuName(map, region)) {
        JuJue(screen, "找不到区域对象！", true);
        return false;
    }
    return true;
}

void DaoDa(const std::string& verb, const std::string& map, const std::string& region, const MoveHub& hub) {
    const Ref<User>& user = CunDangManager::currUserObj;
    if (!user) return;
    user->UCurrMap = map;
    user->UCurrQuYu = region;
    UserManager::SaveUserObj();
    CunDangManager::GetInstrance().AddOneMainXiaoXi(DaoDaXiaoXi(verb, map, region));
    if (hub.LoadMapAndQuYuList) hub.LoadMapAndQuYuList();
    // The energy was paid on arrival, so the bar changes now.
    if (hub.LoadCurrUserMessage) hub.LoadCurrUserMessage();
    AudioManager::SuiJiPlayBackground("环境");
}

}  // namespace movehub
