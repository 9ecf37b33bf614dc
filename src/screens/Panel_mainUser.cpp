// The hub's player panel: level and members, the experience bar (the load bar from level 60)
// and the energy bar, and the energy the hub gains while it is loaded.
#include <string>

#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "engine/Text.h"
#include "engine/ui/Slider.h"
#include "progression/UserManager.h"
#include "screens/Panel_main.h"

namespace {

// The bar's value, 0 to 100.
float Percent(int cur, int max) {
    // A maximum of 0 or less gives an empty bar instead of a division by zero. Multiplying as
    // double keeps a large value from overflowing int: 37 of 150 is 24.67, shown as 25.
    return max <= 0 ? 0.f : static_cast<float>(MyTool::RoundToInt(static_cast<double>(cur) * 100.0 / max));
}

// The value is set without notifying, so a redraw doesn't fire the slider's change listeners.
void ShowBar(eng::Slider& bar, eng::Text& label, int cur, int max, const std::string& text) {
    bar.SetValueWithoutNotify(Percent(cur, max));
    label.text = text;
}

}  // namespace

void Panel_main::LoadCurrUserMessage() {
    const Ref<User>& user = CunDangManager::currUserObj;
    if (!user) return;
    const std::string b = MyTool::GetColorComTuXian();
    me_showText->text = "<color=#4F4F4F>等级：<color=" + b + ">L" + std::to_string(user->ULevel) +
                        "</color>\n成员：<color=" + b + ">1</color></color>";
    LoadCurrUserJingYanShow();
    LoadCurrUserNengLiangShow();
}

void Panel_main::LoadCurrUserJingYanShow() {
    const Ref<User>& user = CunDangManager::currUserObj;
    if (!user) return;
    // Below kMaxLevel the bar shows experience with a percentage label. From that level on, the
    // same bar and label show the load as plain numbers, for example "35 / 80".
    if (user->ULevel < UserManager::kMaxLevel) {
        const int max = UserManager::GetMaxJingYan();
        const int cur = user->UJingYan_curr;
        const int shown =
            max <= 0 ? 0 : MyTool::RoundToInt(static_cast<float>(cur) * 100.f / static_cast<float>(max));
        ShowBar(*me_showJingYan, *me_showJingYan_text, cur, max, std::to_string(shown) + "%");
        return;
    }
    const int max = UserManager::GetMaxFuHe();
    const int cur = UserManager::GetCurrFuHe();
    ShowBar(*me_showJingYan, *me_showJingYan_text, cur, max, std::to_string(cur) + " / " + std::to_string(max));
}

void Panel_main::LoadCurrUserNengLiangShow() {
    const Ref<User>& user = CunDangManager::currUserObj;
    if (!user) return;
    const int max = UserManager::GetMaxNengLiang();
    const int cur = user->UNengLiang_curr;
    ShowBar(*me_showNengLiang, *me_showNengLiang_text, cur, max, std::to_string(cur) + " / " + std::to_string(max));
}

// Collects frame times until kJingLiSeconds is reached, then adds one point of energy. The surplus
// is dropped, so even a very long frame gives a single point.
void Panel_main::AddJingLiTime(float dt) {
    currTotTime_addJingLi += dt;
    if (currTotTime_addJingLi < kJingLiSeconds) return;
    // Reset before the user check, so time spent without a user doesn't build up into a gain
    // later.
    currTotTime_addJingLi = 0.f;
    if (!CunDangManager::currUserObj) return;
    UserManager::AddNengLiang(1);
    // Redrawn after the gain, since the bar reads the user's current energy.
    LoadCurrUserNengLiangShow();
}
