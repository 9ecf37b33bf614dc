/*
 * Sets up a slider for choosing a whole number between two bounds and hands the choice over on
 * confirmation. Each load writes the three labels, then sets the slider's range before its value,
 * and attaches the listeners last. The live label and the confirm button round the slider's value
 * with the same function, so the two agree.
 */
#include "core/ui/Panel_CountSet.h"

#include "core/AudioManager.h"
#include "core/MyTool.h"
#include "core/ui/Bind.h"
#include "core/ui/UiFind.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/ui/Slider.h"

namespace {

std::string Current(float v) { return "<color=blue>" + std::to_string(MyTool::RoundToInt(v)) + "</color>"; }

}  // namespace

void Panel_CountSet::FindWidgets() {
    if (slider_countSet) return;
    const eng::Node& content = uifind::NodeAt(node(), "Canvas/Image_content");
    text_showMin = uifind::Ref<eng::Text>(content, "showMinCount");
    text_showCurr = uifind::Ref<eng::Text>(content, "showCurrCount");
    text_showMax = uifind::Ref<eng::Text>(content, "showMaxCount");
    slider_countSet = uifind::Ref<eng::Slider>(content, "comSlider");
    btn1 = uifind::Ref<eng::Button>(content, "comButton1");
    btn2 = uifind::Ref<eng::Button>(content, "comButton2");
}

void Panel_CountSet::LoadCountSetMessage(int minCount, int maxCount, std::function<void(int)> callback, int defaultCount) {
    FindWidgets();
    // Both comparisons are strict: with bounds 1 and 10, a default of 5 starts at 5, while 0, 10
    // or 12 starts at 1.
    const int start = (minCount < defaultCount && defaultCount < maxCount) ? defaultCount : minCount;
    if (maxCount < minCount)
        eng::Log::Info("当前最小值" + std::to_string(minCount) + "已超过最大值" + std::to_string(maxCount));
    text_showMin->text = "最小：<color=#6C6C6C>" + std::to_string(minCount) + "</color>";
    text_showCurr->text = "<color=blue>" + std::to_string(start) + "</color>";
    text_showMax->text = "最大：<color=#6C6C6C>" + std::to_string(maxCount) + "</color>";
    eng::Slider& s = *slider_countSet;
    s.SetMinValue(static_cast<float>(minCount));
    s.SetMaxValue(static_cast<float>(maxCount));
    s.SetValue(static_cast<float>(start));

    // Without this, each load would add one more listener writing the same label.
    s.onValueChanged.RemoveAllListeners();
    s.onValueChanged.AddListener([this](float v) {
        if (eng::Text* t = text_showCurr.get()) t->text = Current(v);
    });
    // Hides the dialog before calling back, so a callback that shows it again is not undone. An
    // empty callback makes this button act like the other one.
    uikit::Bind(*btn1, [this, callback] {
        AudioManager::PlayYinXiao(AudioManager::YinXiao::点击, false);
        node().SetActive(false);
        if (callback) callback(MyTool::RoundToInt(slider_countSet->value()));
    });
    uikit::Bind(*btn2, [this] {
        AudioManager::PlayYinXiao(AudioManager::YinXiao::点击, false);
        node().SetActive(false);
    });
}
