/*
 * Shows the reward text of the fight just ended and closes itself when time_tot reaches
 * kShowSeconds. LoadZhanLiPinMessage hands the result to the run record and restarts the clocks,
 * then Update moves them on. A tap merely pushes time_tot to the limit, so tapping and waiting end
 * on the same path, which opens the settlement after the last wave.
 */
#include "runs/Image_showZhanLiPin.h"

#include <string>

#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "core/ui/Bind.h"
#include "core/ui/UiFind.h"
#include "core/ui/comScrollText.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "runs/Panel_TanSuo.h"

void Image_showZhanLiPin::LoadZhanLiPinMessage(Panel_TanSuo& tansuo) {
    class_tansuo = eng::ComponentRef<Panel_TanSuo>(&tansuo);
    time_tot = 0.f;
    if (!bound_) {
        if (auto* self = node().GetComponent<eng::Button>()) uikit::Bind(*self, [this] { TiaoGuo(); });
        uikit::Bind(uifind::Need<eng::Button>(node(), "comScrollText"), [this] { TiaoGuo(); });
        uikit::Bind(uifind::Need<eng::Button>(node(), "Image_close"), [this] { node().SetActive(false); });
        class_text = uifind::Ref<comScrollText>(node(), "comScrollText");
        text_closeSecond = uifind::Ref<eng::Text>(node(), "showCloseSecond");
        bound_ = true;
    }
    const Ref<FireModel::TanSuoModel> r = TanSuoRun();
    Ref<FireModel::FireJieSuanModel>& j = CunDangManager::currFireJieSuan_temp;
    if (r && j) r->TResult = j->Result;
    if (comScrollText* box = class_text.get()) box->setCurrTextShow(j ? j->MsgJieSuan + j->MsgJieSuan_temp : "");
    // j is a reference to the shared slot in CunDangManager, so this empties the slot itself. The
    // result and the text must be taken out before it.
    j = nullptr;
    time_leiji = 0.f;
    LoadSecondShow();
}

void Image_showZhanLiPin::LoadSecondShow() {
    if (eng::Text* t = text_closeSecond.get()) {
        // After 1.2 s this shows 5 - 1 = 4.
        t->text = "<color=red><size=55>" + std::to_string(static_cast<int>(kShowSeconds) - MyTool::RoundToInt(time_tot)) +
                  "</size></color> 秒后自动关闭";
    }
}

void Image_showZhanLiPin::TiaoGuo() {
    AudioManager::PlayYinXiao(AudioManager::YinXiao::点击, false);
    // Hiding is left to the next Update. The check keeps a clock already past the limit from being
    // set back.
    if (time_tot < kShowSeconds) time_tot = kShowSeconds;
}

void Image_showZhanLiPin::Update(float dt) {
    time_tot += dt;
    time_leiji += dt;
    // The label is rewritten about five times a second instead of on each frame.
    if (time_leiji >= 0.2f) {
        time_leiji = 0.f;
        LoadSecondShow();
    }
    if (time_tot < kShowSeconds) return;
    node().SetActive(false);
    Panel_TanSuo* tansuo = class_tansuo.get();
    const Ref<FireModel::TanSuoModel> r = TanSuoRun();
    // Before the last wave, or without a panel or run record, the pop-up just disappears.
    if (tansuo && r && r->CurrJinDu >= Panel_TanSuo::WaveCount(*r)) tansuo->OpenLastJieSuan();
}
