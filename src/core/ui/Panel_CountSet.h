// The quantity picker: a slider from a minimum to a maximum with the current whole number
// shown; confirming hands the rounded value (halves to even) to the caller.
#pragma once

#include "core/ui/FormDecls.h"

class Panel_CountSet : public BaseFormBehaviour {
    ENG_COMPONENT(Panel_CountSet)

public:
    Panel_CountSet() = default;
    Panel_CountSet(const Panel_CountSet& other) : BaseFormBehaviour(other) {}

    eng::ComponentRef<eng::Text> text_showMin, text_showCurr, text_showMax;
    eng::ComponentRef<eng::Slider> slider_countSet;
    eng::ComponentRef<eng::Button> btn1, btn2;

    // Starts at defaultCount when it lies strictly between the bounds, else at minCount.
    void LoadCountSetMessage(int minCount, int maxCount, std::function<void(int)> callback, int defaultCount);

private:
    void FindWidgets();
};
