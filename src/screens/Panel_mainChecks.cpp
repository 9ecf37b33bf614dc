// What each start of scene "Main" checks: the countdowns caught up on the time away, the
// opening story and the new-player guide (once per slot), the task notices and the refresh of
// the side-line task.
#include <algorithm>
#include <string>

#include "content/BaseManager.h"
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "core/TimerManager.h"
#include "core/ui/Panel_JuQing.h"
#include "engine/Log.h"
#include "progression/UserManager.h"
#include "progression/WorkManager.h"
#include "screens/Panel_WorkList.h"
#include "screens/Panel_main.h"

namespace {

constexpr const char* kOpening = "初次登场";
constexpr const char* kGuide = "新手指引1";
constexpr int kZhiXianLevel = 20;

// Returns the first episode with that name. A catalogue that isn't loaded and a name that isn't
// found both end in a logged error and null, so callers must test the result.
Ref<JuQing> Episode(const char* name) {
    if (BaseManager::list_JuQing)
        for (const auto& j : *BaseManager::list_JuQing)
            if (j && j->JName.str() == name) return j;
    eng::Log::Error(std::string("没有名为") + name + "的剧情");
    return nullptr;
}

}  // namespace

void Panel_main::DoLiXianJiShi() {
    const Ref<User>& user = CunDangManager::currUserObj;
    // Without a stored closing time there is no absence to measure, so the network time isn't even
    // asked for.
    if (!user || user->UTimeClose.IsNullOrEmpty()) return;
    const std::string net = MyTool::GetNetDateTime();
    // An empty network time skips the catch-up for this start instead of measuring against an
    // unknown moment.
    if (net.empty()) return;
    TimerManager::DoLiXianXiaoChu(net, user->UTimeClose);
}

void Panel_main::CheckJuQing() {
    const Ref<User>& user = CunDangManager::currUserObj;
    // Progress 0 is the gate: the callback below raises it to 1 and saves, so later starts of this
    // slot return here. If the episode is missing, progress stays 0 and the next start tries
    // again.
    if (!user || user->UJuQingJinDu != 0) return;
    const Ref<JuQing> opening = Episode(kOpening);
    if (!opening) return;
    OpenAndGetFormClass<Panel_JuQing>("Panel_JuQing").LoadJuQing(opening, [this] {
        // Stored as soon as the opening ends: the guide that follows is never played again,
        // so the part it hands over is handed over once.
        if (const Ref<User>& u = CunDangManager::currUserObj) {
            u->UJuQingJinDu += 1;
            UserManager::SaveUserObj();
        }
        Invoke("ShowXinShouZhiYin", 1.0, &Panel_main::ShowXinShouZhiYin);
    }, "");
}

void Panel_main::ShowXinShouZhiYin() {
    const Ref<JuQing> guide = Episode(kGuide);
    if (!guide) return;
    OpenAndGetFormClass<Panel_JuQing>("Panel_JuQing").LoadJuQing(guide, [this] {
        eng::Log::Info("新手指引完成");
        OpenAndGetForm("Panel_ShuoMing");
    }, "新手指引");
}

// Reports whether a notice was shown. The first finished task ends the search, so several finished
// tasks of one type still give one notice.
bool Panel_main::ShowWorkNotice(const std::string& wType, const char* lead) {
    const List<Ref<Work>> works = WorkManager::GetWorkListByTiaoJian(wType, "", "未完成");
    if (!works) return false;
    for (const auto& w : *works) {
        if (!w || !WorkManager::CheckWorkIsDown(w)) continue;
        OpenAndGetFormClass<Panel_WorkList>("Panel_WorkList").LoadWorkListMessage([] {});
        OpenWaringForm(std::string(lead) + "<color=blue>" + w->WName.str() + "</color>完成了", 1, 1.5f);
        return true;
    }
    return false;
}

void Panel_main::CheckZhuXianWork() {
    if (!CunDangManager::currUserObj) return;
    // Side-line tasks are looked at only when no main-line notice appeared, so one start shows at
    // most one. The refresh comes afterwards because it may remove the very side-line task being
    // announced.
    if (!ShowWorkNotice("主线", "主线任务")) ShowWorkNotice("其它", "支线任务");
    RefreshZhiXianWork();
}

void Panel_main::RefreshZhiXianWork() {
    const Ref<User>& user = CunDangManager::currUserObj;
    auto& works = CunDangManager::currWorkList;
    // Level 19 stops here, level 20 goes on.
    if (!user || user->ULevel < kZhiXianLevel || !works) return;
    const auto side = std::find_if(works->begin(), works->end(), [](const Ref<Work>& w) {
        return w && w->WType.str() == "其它";
    });
    if (side != works->end()) {
        // Minutes left on the countdown keep the present side-line task; at 0 it is erased and
        // replaced. With no such task in the list, the countdown isn't consulted and one is
        // created at once.
        if (TimerManager::Instance().GetDaoJiShiShengYuMinutes(WorkManager::kZhiXianCD) != 0) return;
        works->erase(side);
    }
    WorkManager::CreateZhiXianWork();
}
