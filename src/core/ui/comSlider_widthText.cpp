/*
 * Drives a slider and keeps a caption of its value and maximum in step with it. LoadSliderCtr
 * comes before the other methods, which use the references it fills in without checking them.
 * Changes of the slider arrive at one listener, which refreshes the caption and then calls the
 * stored callback.
 */
#include "core/ui/comSlider_widthText.h"

#include "core/MyTool.h"
#include "core/ui/UiFind.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/ui/Slider.h"

void comSlider_widthText::LoadSliderCtr(float minValue, float maxValue, std::function<void(float)> callbackOnChange,
                                        float defaultVal) {
    onChange_ = std::move(callbackOnChange);
    if (!currSlider) {
        text_show = uifind::Ref<eng::Text>(node(), "comText");
        currSlider = uifind::Ref<eng::Slider>(node(), "");
        currSlider->onValueChanged.AddListener([this](float v) {
            LoadShowValue();
            if (onChange_) onChange_(v);
        });
    }
    // The bounds come before the value, because SetSliderValue checks against them: with 0 to 10,
    // a default of 12 is dropped and the slider keeps the value it has.
    currSlider->SetMinValue(minValue);
    currSlider->SetMaxValue(maxValue);
    SetSliderValue(defaultVal);
}

void comSlider_widthText::SetSliderValue(float v) {
    eng::Slider& s = *currSlider;
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    if (!(s.minValue() <= v && v <= s.maxValue())) return;
    s.SetValue(v);
    LoadShowValue();
}

void comSlider_widthText::SetMinValue(float v) {
    currSlider->SetMinValue(v);
    LoadShowValue();
}

void comSlider_widthText::SetMaxValue(float v) {
    currSlider->SetMaxValue(v);
    LoadShowValue();
}

void comSlider_widthText::LoadShowValue() {
    const eng::Slider& s = *currSlider;
    text_show->text = MyTool::FormatG7(s.value()) + " / " + MyTool::FormatG7(s.maxValue());
}
