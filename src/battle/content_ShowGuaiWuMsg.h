// The combatant detail pop-up of the battle screen: the combatant's text with its effective
// attributes, redrawn every second while shown.
#pragma once

#include "core/BaseFormBehaviour.h"
#include "core/records/FireModel.h"
#include "core/records/RecordBase.h"

class Panel_fire;
class comScrollText;
namespace eng {
class Button;
class Text;
}

class content_ShowGuaiWuMsg : public BaseFormBehaviour {
    ENG_COMPONENT(content_ShowGuaiWuMsg)
public:
    content_ShowGuaiWuMsg() = default;
    content_ShowGuaiWuMsg(const content_ShowGuaiWuMsg& other) : BaseFormBehaviour(other) {}

    comScrollText* calss_showText = nullptr;
    eng::Button* btn1 = nullptr;
    eng::Text* text_btn1 = nullptr;
    eng::Button* btn2 = nullptr;
    eng::Text* text_btn2 = nullptr;
    eng::Button* btn3 = nullptr;
    eng::Text* text_btn3 = nullptr;
    eng::Button* btn_close = nullptr;
    float time_tot = 0.0f;
    Ref<FireModel> currObj;
    Panel_fire* class_fire = nullptr;

    void LoadGuaiWuMessage(const Ref<FireModel>& currObj_, Panel_fire* class_fire_);
    void LoadShowMessage();
    // The text the box shows: the combatant's message with its effective attributes.
    static std::string MessageOf(const Ref<FireModel>& fm, const Panel_fire& fire);

protected:
    void Update(float dt) override;

private:
    void FindWidgets();
    bool found_ = false;
};

namespace fire {
// Lays out the pop-up's widgets under root and adds the component.
void BuildShowGuaiWuMsg(eng::Node& root);
}  // namespace fire
