/*
 * Runs one walk as a small state machine. LoadMoveMessage resets the counters, fixes target, price
 * and speed, and binds the departure button to DoChuFa, which starts the walk. FixedUpdate then
 * turns game time into bar steps, and at the last one DoDaoDa takes the energy and hands over to
 * movehub::DaoDa. The flag isMoving gates this path: steps count only after departure, and arrival
 * or hiding the screen clears it.
 */
#include "screens/Panel_move.h"

#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "core/ui/Bind.h"
#include "core/ui/UiFind.h"
#include "core/ui/comScrollText.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/ui/Slider.h"
#include "progression/UserManager.h"

namespace {

constexpr const char* kMeiNengLiang = "没有足够的能量执行移动";

// Without a player record the energy counts as 0, so any positive cost is refused instead of
// reading through null.
int CurrNengLiang() { return CunDangManager::currUserObj ? CunDangManager::currUserObj->UNengLiang_curr : 0; }

}  // namespace

void Panel_move::FindWidgets() {
    btn_close = eng::NodeRef(uifind::NodeAt(node(), "Image_close"));
    const eng::Node& c = uifind::NodeAt(node(), "Canvas/Image_content");
    showText_scroll = uifind::Ref<comScrollText>(c, "comScrollText");
    slider_jindu = uifind::Ref<eng::Slider>(c, "comSlider_jindu");
    btn_chufa = uifind::Ref<eng::Button>(c, "comButton");
}

void Panel_move::LoadMoveMessage(const Ref<Map::QuYu>& quQuObj, MoveHub class_main_) {
    // The button reference stands for the whole set of widgets: while it is empty, none has been
    // looked up.
    if (!btn_chufa) FindWidgets();
    class_main = std::move(class_main_);
    isMoving = false;
    // OnDisable leaves both counters as they were, so without this reset a walk cut short at step
    // 60 would start its successor at 60.
    currJinDu = 0;
    time_cd_leiji = 0;
    // A null region hides the screen without a toast; for an unknown place CheckMuBiao has already
    // shown one.
    if (!quQuObj || !movehub::CheckMuBiao(*this, quQuObj->QMapName, quQuObj->QName)) {
        node().SetActive(false);
        return;
    }
    val_NengLiangXiaoHao = UserManager::GetMoveXiaoHao();
    val_moveSuDu = movehub::FirstFusedPart("脚") != nullptr ? 2 : 1;
    // The names are copied as text, so arrival does not depend on the region object passed in
    // here.
    mapName = quQuObj->QMapName.str();
    quYuName = quQuObj->QName.str();
    // DoChuFa hides both controls, so a reused screen has to bring them back.
    if (eng::Node* close = btn_close.get()) close->SetActive(true);
    btn_chufa->node().SetActive(true);
    hasNengLiang = CurrNengLiang() >= val_NengLiangXiaoHao;
    if (!hasNengLiang) {
        movehub::JuJue(*this, kMeiNengLiang, false);
        node().SetActive(false);
        return;
    }
    const std::string c = MyTool::GetColorComText();
    showText_scroll->setCurrTextShow("目标：<color=" + c + ">" + quYuName + "</color> " +
                                     MyTool::GetLevelShow(quQuObj->QLevel_avg) + "\n花费：<color=red>" +
                                     std::to_string(val_NengLiangXiaoHao) + "</color>点能量" +
                                     "\n信息：<color=#6C6C6C>" + movehub::TanSuoNames(*quQuObj, false) + "</color>");
    LoadJinDu();
    uikit::Bind(*btn_chufa, [this] { DoChuFa(); });
}

void Panel_move::LoadJinDu() {
    eng::Slider* bar = slider_jindu.get();
    if (!bar) return;
    bar->SetMinValue(0.f);
    bar->SetMaxValue(static_cast<float>(kFull));
    bar->SetValueWithoutNotify(static_cast<float>(currJinDu));
}

void Panel_move::DoChuFa() {
    if (isMoving) return;
    AudioManager::PlayYinXiao(AudioManager::YinXiao::点击, false);
    // Energy only grows while the screen is open, but the check is cheap and keeps the
    // arrival's payment from ever being refused half-way.
    if (CurrNengLiang() < val_NengLiangXiaoHao) {
        movehub::JuJue(*this, kMeiNengLiang, false);
        node().SetActive(false);
        return;
    }
    isMoving = true;
    // Once under way a walk cannot be called off.
    if (eng::Node* close = btn_close.get()) close->SetActive(false);
    btn_chufa->node().SetActive(false);
}

void Panel_move::FixedUpdate(float dt) {
    if (!isMoving) return;
    // Speed scales the time, not the step: a tick of 0.02 s at speed 2 adds 0.04 and gives two
    // steps, so the bar fills in 1 s instead of 2 s.
    time_cd_leiji += dt * static_cast<float>(val_moveSuDu);
    // One long tick may hold several steps, and the remainder carries over: 0.05 s at speed 1
    // gives two steps and keeps 0.01. The second condition stops the count at kFull.
    while (time_cd_leiji >= kStepSeconds && currJinDu < kFull) {
        time_cd_leiji -= kStepSeconds;
        ++currJinDu;
    }
    LoadJinDu();
    if (currJinDu >= kFull) DoDaoDa();
}

void Panel_move::DoDaoDa() {
    isMoving = false;
    // Payment comes before the move, so a refused payment leaves the player's region unchanged.
    if (!UserManager::AddNengLiang(-val_NengLiangXiaoHao)) {
        movehub::JuJue(*this, kMeiNengLiang, false);
        node().SetActive(false);
        return;
    }
    movehub::DaoDa(movehub::kDaoDa, mapName, quYuName, class_main);
    node().SetActive(false);
}

void Panel_move::OnDisable() {
    // Nothing was paid yet, so a walk cut short simply stops.
    isMoving = false;
}
