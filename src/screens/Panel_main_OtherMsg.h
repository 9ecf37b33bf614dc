// The clock and battery corner of scene "Main": the device's local time ("HH:mm") and its
// battery level, refreshed every 30 s. A machine without a battery says so instead of showing
// a full bar.
#pragma once

#include "core/ui/FormDecls.h"

class Panel_main_OtherMsg : public BaseFormBehaviour {
    ENG_COMPONENT(Panel_main_OtherMsg)

public:
    static constexpr float kRefreshSeconds = 30.f;
    static constexpr const char* kNoBattery = "无电池";

    Panel_main_OtherMsg() = default;
    Panel_main_OtherMsg(const Panel_main_OtherMsg& other) : BaseFormBehaviour(other) {}

    eng::ComponentRef<eng::Text> text_showTime;
    eng::ComponentRef<eng::Slider> slider_showDianLiang;
    eng::ComponentRef<eng::Text> text_showDianLiang;
    float currTime_tot = 0.f;

    // Clock and battery as the device reports them now.
    void LoadShow();

protected:
    void Awake() override;
    void Update(float dt) override;
};

// Places the corner (named after its class) under the canvas of scene "Main", over the top
// right of the hub's player panel.
eng::Node& BuildPanel_main_OtherMsg(eng::Node& canvas);
