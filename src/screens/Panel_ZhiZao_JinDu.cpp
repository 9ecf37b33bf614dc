#include "screens/Panel_ZhiZao_JinDu.h"

#include "core/ui/Bind.h"
#include "core/ui/UiFind.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/ui/Slider.h"

void Panel_ZhiZao_JinDu::FindWidgets() {
    text_show = uifind::Ref<eng::Text>(node(), "comText");
    currSlider = uifind::Ref<eng::Slider>(node(), "comSlider_onlyshow");
    btn_close = uifind::Ref<eng::Button>(node(), "Image_close");
    uikit::Bind(*btn_close, [this] { node().SetActive(false); });
}

void Panel_ZhiZao_JinDu::LoadJinDuMessage(const std::string& currShowName, std::function<void()> callback_) {
    if (!btn_close) FindWidgets();
    callback = std::move(callback_);
    currVal = 0;
    // A bar cancelled part-way must not carry its gathered time into the next craft.
    currTime_tot = 0;
    text_show->text = "正在转化物品：" + currShowName;
    LoadJinDuShow();
}

void Panel_ZhiZao_JinDu::LoadJinDuShow() {
    if (!currSlider) return;
    currSlider->SetMinValue(0.f);
    currSlider->SetMaxValue(static_cast<float>(kFull));
    currSlider->SetValueWithoutNotify(static_cast<float>(currVal));
}

void Panel_ZhiZao_JinDu::Update(float dt) {
    // Shown without a craft (the screen came back after a cancelled one): nothing to fill.
    if (!callback) {
        node().SetActive(false);
        return;
    }
    currTime_tot += dt;
    if (currTime_tot < kStepSeconds) return;
    currVal += kStep;
    currTime_tot = 0;
    LoadJinDuShow();
    if (currVal < kFull) return;
    std::function<void()> done = std::move(callback);
    callback = nullptr;
    node().SetActive(false);
    done();
}

void Panel_ZhiZao_JinDu::OnDisable() {
    // Whatever hid the bar before it was full cancels the craft.
    callback = nullptr;
}
