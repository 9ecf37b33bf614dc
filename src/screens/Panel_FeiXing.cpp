/*
 * Lists the places the player can fly to and carries out the chosen flight. Loading clears the old
 * rows, stops at a red title if no "翅膀" part is fused, and otherwise adds a row per destination
 * that leads to DoFeiXing. A press checks the target and the energy, then starts the flight
 * picture, whose callback takes the energy, reports the arrival and hides the screen.
 */
#include "screens/Panel_FeiXing.h"

#include <algorithm>

#include "content/BaseManager.h"
#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "core/ui/UiFind.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "progression/UserManager.h"
#include "screens/Panel_ChuanSongDongHua.h"

namespace {

std::string NengLiangText(int cost) { return "能量不足，需要<color=blue>" + std::to_string(cost) + "</color>点能量"; }

}  // namespace

void Panel_FeiXing::FindWidgets() {
    const eng::Node& c = uifind::NodeAt(node(), "Canvas/Image_content");
    text_title = uifind::Ref<eng::Text>(c, "showTitle");
    tran_content = eng::NodeRef(uifind::NodeAt(c, "Scroll View/Viewport/Content"));
}

std::vector<Panel_FeiXing::MuDiDi> Panel_FeiXing::GetMuDiDiList(const std::string& currMap) {
    std::vector<MuDiDi> out;
    const auto& maps = BaseManager::list_Map;
    if (!maps) return out;
    for (const auto& m : *maps) {
        if (!m || !m->MLianJieMap) continue;
        for (const auto& link : *m->MLianJieMap) {
            if (!link || link->MapName.str() == currMap) continue;
            // The first link to a map fixes its region: if one map links to X with region P and a
            // later one to X with region Q, only X with P is listed.
            const bool known = std::any_of(out.begin(), out.end(), [&](const MuDiDi& d) { return d.map == link->MapName.str(); });
            if (!known) out.push_back({link->MapName.str(), link->DefaultQuYuName.str()});
        }
    }
    return out;
}

int Panel_FeiXing::GetFeiXingXiaoHao() {
    // Level 3 costs 200 - 60 = 140; level 9 would cost 20 and is raised to 30. The product is
    // taken in long long so an extreme level cannot overflow it.
    const long long cost = 200LL - 20LL * UserManager::GetTaoTuoLevel();
    return static_cast<int>(std::max<long long>(kMinXiaoHao, cost));
}

void Panel_FeiXing::LoadFeiXingMessage(MoveHub class_main_) {
    if (!tran_content) FindWidgets();
    class_main = std::move(class_main_);
    eng::Node* content = tran_content.get();
    if (!content) return;
    // Cleared before the wings are checked, so rows from an earlier opening do not stay under the
    // "未装备翅膀" title.
    XiaoHuiAllChildObj_fromPool(*content);
    const Ref<BuJian> wings = movehub::FirstFusedPart("翅膀");
    if (!wings) {
        text_title->text = "飞行（<color=red>未装备翅膀</color>）";
        return;
    }
    text_title->text = "飞行（<color=#642100>" + wings->BName.str() + "</color>）";
    const std::string currMap = CunDangManager::currUserObj ? CunDangManager::currUserObj->UCurrMap.str() : "";
    for (const MuDiDi& to : GetMuDiDiList(currMap)) {
        // The handler copies the destination, because the list it comes from is gone once the loop
        // ends.
        movehub::AddXuanZeRow(*this, *content, "<color=blue>" + to.map + "</color> — <color=#642100>" + to.region + "</color>",
                              [this, to] { DoFeiXing(to); });
    }
}

void Panel_FeiXing::DoFeiXing(const MuDiDi& to) {
    const Ref<User>& user = CunDangManager::currUserObj;
    if (!user) return;
    // A link may name a map or region the catalogue lacks; the record must never hold one.
    if (!movehub::CheckMuBiao(*this, to.map, to.region)) return;
    const int cost = GetFeiXingXiaoHao();
    if (user->UNengLiang_curr < cost) {
        movehub::JuJue(*this, NengLiangText(cost), true);
        return;
    }
    OpenAndGetFormClass<Panel_ChuanSongDongHua>("Panel_ChuanSongDongHua")
        .LoadChuanSongDongHua(
            [this, to, cost] {
                // Energy may have changed since the press, so a failed payment is refused here
                // again and the player stays put. The price is the one captured at the press.
                if (!UserManager::AddNengLiang(-cost)) {
                    movehub::JuJue(*this, NengLiangText(cost), true);
                    return;
                }
                movehub::DaoDa(movehub::kFeiXing, to.map, to.region, class_main);
                node().SetActive(false);
            },
            Panel_ChuanSongDongHua::kZiYouFeiXing);
}
