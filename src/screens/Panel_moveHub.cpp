/*
 * Holds the steps shared by screens that change the player's region. A screen tests its target
 * with CheckMuBiao, refuses through JuJue and finishes with DaoDa, which updates the live player
 * record, saves it, logs the arrival and then refreshes the main screen through the hub's
 * callbacks. DaoDa does not test the place itself, so the check has to come first. The remaining
 * functions supply list rows, display text and a part lookup.
 */
#include "screens/Panel_moveHub.h"

#include "core/AudioManager.h"
#include "core/BaseFormBehaviour.h"
#include "core/CunDangManager.h"
#include "core/ui/Bind.h"
#include "core/ui/UiFind.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "progression/BuJianManager.h"
#include "runs/MapManager.h"
#include "screens/one_select_prefab.h"
#include "progression/UserManager.h"

namespace movehub {

// The map and region names carry their own colours inside the outer tag; the verb and the joining
// words keep the outer one.
std::string DaoDaXiaoXi(const std::string& verb, const std::string& map, const std::string& region) {
    return "<color=#3C3C3C>" + verb + "<color=#842B00>" + map + "</color>的<color=#484891>" + region +
           "</color>区域</color>";
}

Ref<BuJian> FirstFusedPart(const std::string& bType) {
    const List<Ref<BuJian>> parts = BuJianManager::GetBuJianListByTiaoJian(1, bType);
    // A null list and an empty one both give null, so callers need a single test.
    return parts && !parts->empty() ? parts->front() : nullptr;
}

std::string TanSuoNames(const Map::QuYu& q, bool markFuBen) {
    std::string names;
    if (!q.QTanSuoObjList) return names;
    for (const auto& t : *q.QTanSuoObjList) {
        // Null entries are skipped before the separator is added, so 甲, null, 乙 gives "甲、乙" with
        // no doubled mark.
        if (!t) continue;
        if (!names.empty()) names += "、";
        names += markFuBen && t->TType == "副本" ? "<color=red>" + t->TName + "</color>" : t->TName.str();
    }
    return names;
}

void AddXuanZeRow(BaseFormBehaviour& screen, eng::Node& content, const std::string& label, std::function<void()> choose) {
    eng::Node& row = screen.CreateGameObj_fromPool(kOneSelectPrefab, content);
    uifind::Need<eng::Text>(row, "comText").text = label;
    // A pooled row may still carry another screen's actions.
    if (auto* whole = row.GetComponent<eng::Button>()) whole->onClick.RemoveAllListeners();
    eng::Button& b = uifind::Need<eng::Button>(row, "Image_doSelect");
    uikit::Bind(b, std::move(choose));
}

void JuJue(BaseFormBehaviour& screen, const std::string& text, bool withSound) {
    if (withSound) AudioManager::PlayYinXiao(AudioManager::YinXiao::点击, false);
    screen.OpenWaringForm(text, 0, 1.5f);
}

bool CheckMuBiao(BaseFormBehaviour& screen, const std::string& map, const std::string& region) {
    // The map is tested first so that an unknown map is reported as such and not as a missing
    // region.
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
    // Without a player record nothing happens at all: no save, no log line, no hub call.
    if (!user) return;
    user->UCurrMap = map;
    user->UCurrQuYu = region;
    UserManager::SaveUserObj();
    // The line is added before the hub rebuilds the message log, so the rebuilt log can include
    // it.
    CunDangManager::GetInstrance().AddOneMainXiaoXi(DaoDaXiaoXi(verb, map, region));
    // Either callback may be left empty by the caller; calling an empty std::function would throw.
    if (hub.LoadMapAndQuYuList) hub.LoadMapAndQuYuList();
    // The energy was paid on arrival, so the bar changes now.
    if (hub.LoadCurrUserMessage) hub.LoadCurrUserMessage();
    AudioManager::SuiJiPlayBackground("环境");
}

}  // namespace movehub
