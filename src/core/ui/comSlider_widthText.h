// A slider with the caption "value / maximum" in its child "comText".
#pragma once

#include "core/ui/FormDecls.h"

class comSlider_widthText : public BaseFormBehaviour {
    ENG_COMPONENT(comSlider_widthText)

public:
    comSlider_widthText() = default;
    comSlider_widthText(const comSlider_widthText& other) : BaseFormBehaviour(other) {}

    eng::ComponentRef<eng::Text> text_show;
    eng::ComponentRef<eng::Slider> currSlider;

    void LoadSliderCtr(float minValue, float maxValue, std::function<void(float)> callbackOnChange, float defaultVal);
    // Only a value inside the bounds is taken.
    void SetSliderValue(float v);
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void LoadShowValue();

private:
    // The slider's change is bound once, at the first load, and calls the latest load's callback.
    std::function<void(float)> onChange_;
};
