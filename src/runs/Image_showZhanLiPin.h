// The spoils pop-up of the run screen: the rewards of the wave just won, shown for 5 s (a tap
// skips to the end); closing it by itself after the last wave ends the run.
#pragma once

#include "engine/Component.h"
#include "engine/Handles.h"

namespace eng {
class Text;
}
class comScrollText;
class Panel_TanSuo;

class Image_showZhanLiPin : public eng::Component {
    ENG_COMPONENT(Image_showZhanLiPin)

public:
    static constexpr float kShowSeconds = 5.f;

    Image_showZhanLiPin() = default;
    Image_showZhanLiPin(const Image_showZhanLiPin& other) : Component(other) {}

    float time_tot = 0.f;
    float time_leiji = 0.f;
    eng::ComponentRef<Panel_TanSuo> class_tansuo;

    eng::ComponentRef<comScrollText> class_text;
    eng::ComponentRef<eng::Text> text_closeSecond;

    // Takes the fight's outcome into the run record, shows its reward text and clears it.
    void LoadZhanLiPinMessage(Panel_TanSuo& tansuo);
    void LoadSecondShow();
    // A tap anywhere on the pop-up: jump to the end of the showing time.
    void TiaoGuo();

protected:
    void Update(float dt) override;

private:
    bool bound_ = false;
};
