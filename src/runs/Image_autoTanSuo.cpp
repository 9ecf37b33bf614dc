/*
 * Counts down on the run screen and asks the panel for the next fight when the count runs out. The
 * player's choice is kept in the user's settings, while isKaiQiDaoJiShi tells whether a countdown
 * is running now. LoadDaoJiShiMessage has to come first, because it supplies the panel and the
 * labels and starts the count that Update lowers.
 */
#include "runs/Image_autoTanSuo.h"

#include <string>

#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "core/ui/Bind.h"
#include "core/ui/UiFind.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "progression/UserManager.h"
#include "runs/Panel_TanSuo.h"

bool Image_autoTanSuo::IsKaiQi() {
    const Ref<User>& u = CunDangManager::currUserObj;
    return u && u->UGameSetObj && u->UGameSetObj->Value_AutoTanSuo == kKaiQi;
}

void Image_autoTanSuo::LoadDaoJiShiMessage(Panel_TanSuo& tansuo) {
    class_tansuo = eng::ComponentRef<Panel_TanSuo>(&tansuo);
    if (!bound_) {
        if (auto* b = node().GetComponent<eng::Button>()) {
            uikit::Bind(*b, [this] { QieHuan(); });
        }
        text_content = uifind::Ref<eng::Text>(node(), "showContent");
        tran_num = eng::NodeRef(uifind::NodeAt(node(), "showNum"));
        text_num = uifind::Ref<eng::Text>(node(), "showNum");
        bound_ = true;
    }
    time_daojishi = static_cast<float>(totNum);
    currDaoJiShi = totNum;
    isKaiQiDaoJiShi = IsKaiQi();
    LoadNameShow();
}

void Image_autoTanSuo::LoadNameShow() {
    const bool on = IsKaiQi();
    if (eng::Text* t = text_content.get()) t->text = on ? "<color=#46A3FF>自动探索</color>" : "<color=#7B7B7B>自动探索</color>";
    if (eng::Text* n = text_num.get()) n->text = std::to_string(currDaoJiShi);
    if (eng::Node* n = tran_num.get()) n->SetActive(on);
}

void Image_autoTanSuo::QieHuan() {
    const Ref<User>& u = CunDangManager::currUserObj;
    if (!u) return;
    if (!u->UGameSetObj) u->UGameSetObj = New<User::UGameSet>();
    // Any stored value other than kKaiQi counts as off, so the first press on fresh settings that
    // do not hold it switches the control on.
    u->UGameSetObj->Value_AutoTanSuo = IsKaiQi() ? kGuanBi : kKaiQi;
    time_daojishi = static_cast<float>(totNum);
    currDaoJiShi = totNum;
    isKaiQiDaoJiShi = IsKaiQi();
    LoadNameShow();
    // Saved last: a failed write tells the player, and the control already shows what is set.
    UserManager::SaveUserObj();
}

void Image_autoTanSuo::Update(float dt) {
    Panel_TanSuo* tansuo = class_tansuo.get();
    // While the settlement is open the time stands still, and it goes on from the same value
    // afterwards.
    if (!isKaiQiDaoJiShi || !tansuo || tansuo->isOpenLastJieSuan) return;
    time_daojishi -= dt;
    const int n = MyTool::RoundToInt(time_daojishi);
    // The rounded number decides, not the raw time: from 4 the display reaches 0 when about 0.5 s
    // is left, so the fight starts after roughly 3.5 s.
    if (n == currDaoJiShi) return;
    currDaoJiShi = n;
    if (eng::Text* t = text_num.get()) t->text = std::to_string(n);
    if (n > 0) return;
    // Cleared before BeginTanSuo, so a countdown restarted during that call would not be switched
    // off again.
    isKaiQiDaoJiShi = false;
    const auto& j = CunDangManager::currFireJieSuan_temp;
    if (!(j && j->IsJinJiCheTui)) tansuo->BeginTanSuo();
}
