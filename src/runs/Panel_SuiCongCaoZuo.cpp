/*
 * Shows one party member's sheet and removes that member from the current run on a button press.
 * The opener passes the member and a callback, which runs after the removal so that it can redraw
 * from the shortened list.
 */
#include "runs/Panel_SuiCongCaoZuo.h"

#include <algorithm>

#include "content/GuaiWuManager.h"
#include "core/CunDangManager.h"
#include "core/ui/UiFind.h"
#include "core/ui/UiKit.h"
#include "core/ui/comScrollText.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "runs/LiLianLayoutKit.h"

void Panel_SuiCongCaoZuo::LoadSuiCongCaoZuoMessage(std::function<void()> callback_, const Ref<GuaiWu>& currGuaiWuObj_) {
    callback = std::move(callback_);
    currGuaiWuObj = currGuaiWuObj_;
    // The button is assigned last, so it stands for both lookups.
    if (!btn) {
        class_text = uifind::Ref<comScrollText>(node(), "Canvas/Image_content/comScrollText");
        btn = uifind::Ref<eng::Button>(node(), "Canvas/Image_content/comButton");
    }
    class_text->setCurrTextShow(currGuaiWuObj ? GuaiWuManager::GetGuaiWuShowMessageByGuaiWuObj(currGuaiWuObj) : "");
    // The pop-up is reused for each member; without this, one press would run DoRemove once per
    // earlier opening.
    btn->onClick.RemoveAllListeners();
    btn->onClick.AddListener([this] { DoRemove(); });
}

void Panel_SuiCongCaoZuo::DoRemove() {
    if (const auto& run = CunDangManager::currTanSuoModel_temp; run && run->CurrChengYuanList) {
        auto& party = *run->CurrChengYuanList;
        // This very member: two bosses of one name are two members.
        const auto it = std::find(party.begin(), party.end(), currGuaiWuObj);
        if (it != party.end()) party.erase(it);
    }
    // Runs on a local copy, so a callback that loads this pop-up anew cannot destroy the function
    // while it runs.
    if (const auto cb = callback) cb();
    node().SetActive(false);
}

eng::Node& BuildPanel_SuiCongCaoZuo(eng::Node& canvas) {
    // The button name here must match the path looked up at the first load.
    eng::Node& root = lilian::TextActionDialog(canvas, "Panel_SuiCongCaoZuo",
                                               {.panel = {90.f, 260.f, 900.f, 1400.f},
                                                .title = "随从",
                                                .text = {40.f, 120.f, 820.f, 1100.f},
                                                .textSize = 34,
                                                .button = "comButton",
                                                .buttonRect = {270.f, 1260.f, 360.f, 110.f},
                                                .caption = "<color=red>移出队伍</color>"});
    return uikit::HiddenWith<Panel_SuiCongCaoZuo>(root);
}
