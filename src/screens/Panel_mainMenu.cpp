// The hub's menu: every entry, the condition it is shown on, its sound and the screen it
// opens. A screen placed in scene "Main" later gets its entry here.
#include <functional>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "core/ui/Panel_ErrLog.h"
#include "core/ui/Panel_GameSet.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "progression/BuJianManager.h"
#include "screens/Panel_BaoGuo.h"
#include "screens/Panel_Map.h"
#include "screens/Panel_QiHun.h"
#include "screens/Panel_RongHeShou.h"
#include "screens/Panel_SuiCongList.h"
#include "screens/Panel_WorkList.h"
#include "screens/Panel_ZhiZao.h"
#include "screens/Panel_main.h"
#include "screens/Panel_mainRows.h"

namespace {

using YinXiao = AudioManager::YinXiao;

// One row of the menu table. The sound is a pointer so that null can stand for silence; it points
// at the namespace constants below, which live as long as the program.
struct MenuEntry {
    const char* label;
    std::function<bool()> shown;  // null: always
    const YinXiao* sound;         // null: silent
    // The panel comes in as an argument because the table is built once and belongs to no
    // particular panel.
    std::function<void(Panel_main&)> open;
};

constexpr int kMenuTextSize = 40;
constexpr YinXiao kFanShu = YinXiao::翻书;
constexpr YinXiao kDianJi = YinXiao::点击;

// Gates the entries that depend on a body part, such as "胃" for 制造. A null list and an empty one
// both count as not having the part.
bool Fused(const char* bType) {
    const List<Ref<BuJian>> parts = BuJianManager::GetBuJianListByTiaoJian(1, bType);
    return parts && !parts->empty();
}

// Built on the first call and never changed afterwards, so references to its entries stay valid;
// the click handlers in LoadMenuList rely on that. The order here is the order on screen. The 魂器
// condition checks for a user before reading the level, and passes from level 10 (9 is still too
// low).
const std::vector<MenuEntry>& Entries() {
    static const std::vector<MenuEntry> entries = {
        {"背包", nullptr, &kFanShu, [](Panel_main& m) {
             // The callback handed to the bag redraws the hub's energy bar, so a change of energy
             // made there can show without rebuilding the whole player panel.
             m.OpenAndGetFormClass<Panel_BaoGuo>("Panel_BaoGuo").LoadBaoGuoMessage([&m] { m.LoadCurrUserNengLiangShow(); });
         }},
        {"随从", [] { return Fused("大脑"); }, &kFanShu, [](Panel_main& m) {
             m.OpenAndGetFormClass<Panel_SuiCongList>("Panel_SuiCongList").LoadSuiCongMessage([] { eng::Log::Info("回调了"); });
         }},
        {"任务", nullptr, &kFanShu, [](Panel_main& m) {
             m.OpenAndGetFormClass<Panel_WorkList>("Panel_WorkList").LoadWorkListMessage([] { eng::Log::Info("回调了"); });
         }},
        {"魂器", [] { return CunDangManager::currUserObj && CunDangManager::currUserObj->ULevel > 9; }, &kFanShu,
         [](Panel_main& m) { m.OpenAndGetFormClass<Panel_QiHun>("Panel_QiHun").LoadQiHunListMsg(); }},
        {"地图", nullptr, &kFanShu, [](Panel_main& m) { m.OpenAndGetFormClass<Panel_Map>("Panel_Map").LoadMap(); }},
        {"制造", [] { return Fused("胃"); }, &kFanShu, [](Panel_main& m) {
             m.OpenAndGetFormClass<Panel_ZhiZao>("Panel_ZhiZao").LoadZhiZaoMesage([] { eng::Log::Info("触发了制造的回调函数"); });
         }},
        {"融合兽", [] { return Fused("腺体"); }, &kFanShu, [](Panel_main& m) {
             m.OpenAndGetFormClass<Panel_RongHeShou>("Panel_RongHeShou").LoadRongHeShouMessage([] {
                 eng::Log::Info("融合兽回调了");
             });
         }},
        {"<color=red>error</color>", nullptr, nullptr,
         [](Panel_main& m) { m.OpenAndGetFormClass<Panel_ErrLog>("Panel_ErrLog").LoadErrLogMessage(); }},
        {"设置", nullptr, &kFanShu,
         [](Panel_main& m) { m.OpenAndGetFormClass<Panel_GameSet>("Panel_GameSet").LoadPanel_GameSetMessage(); }},
        {"攻略", nullptr, nullptr, [](Panel_main& m) { m.OpenAndGetForm("Panel_GongLue"); }},
        {"<color=red>退出</color>", nullptr, &kDianJi, [](Panel_main& m) { m.DoExit(); }},
    };
    return entries;
}

}  // namespace

// Conditions are evaluated only while this runs, so an entry unlocked later appears at the next
// call. Old rows go back to the pool first; otherwise each call would add a second set below them.
void Panel_main::LoadMenuList() {
    XiaoHuiAllChildObj_fromPool(*tran_menu);
    for (const MenuEntry& e : Entries()) {
        // An empty condition means the entry is shown, so it must be tested before it is called.
        if (e.shown && !e.shown()) continue;
        eng::Node& row = CreateGameObj_fromPool(kBtnPrefab, *tran_menu);
        mainrows::SetLabel(row, e.label, kMenuTextSize);
        // Holding the entry by reference is sound because the table is static; a copy of the table
        // local to this method would leave the handler dangling.
        mainrows::Bind(row, [this, &e] {
            if (e.sound) AudioManager::PlayYinXiao(*e.sound, false);
            e.open(*this);
        });
    }
}
