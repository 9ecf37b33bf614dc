// The progress bar of one craft, a child of the crafting screen: it fills in steps of 5 every
// 0.1 s of shown time and runs its completion once, when full. Hiding it before that (its own
// close button, or the crafting screen going away) drops the completion, so nothing is made.
#pragma once

#include "core/ui/FormDecls.h"

class Panel_ZhiZao_JinDu : public BaseFormBehaviour {
    ENG_COMPONENT(Panel_ZhiZao_JinDu)

public:
    static constexpr int kStep = 5;
    static constexpr int kFull = 100;
    static constexpr float kStepSeconds = 0.1f;

    Panel_ZhiZao_JinDu() = default;
    // A copy looks its widgets up again at its first load.
    Panel_ZhiZao_JinDu(const Panel_ZhiZao_JinDu& other) : BaseFormBehaviour(other) {}

    eng::ComponentRef<eng::Text> text_show;
    eng::ComponentRef<eng::Slider> currSlider;
    eng::ComponentRef<eng::Button> btn_close;

    std::function<void()> callback;
    int currVal = 0;
    float currTime_tot = 0;

    // Starts the bar from 0 for the product name; callback runs when it is full.
    void LoadJinDuMessage(const std::string& currShowName, std::function<void()> callback_);
    void LoadJinDuShow();

protected:
    void Update(float dt) override;
    void OnDisable() override;

private:
    void FindWidgets();
};
