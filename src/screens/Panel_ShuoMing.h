// The new-player guide overlay of scene "Main": shown once after the guide story, it blinks six
// areas of the hub one after the other, types an explanation for each and goes on with a tap.
#pragma once

#include <map>
#include <vector>

#include "core/ui/FormDecls.h"

class Panel_ShuoMing : public BaseFormBehaviour {
    ENG_COMPONENT(Panel_ShuoMing)

public:
    static constexpr float kBlinkSeconds = 0.5f;
    static constexpr float kTypeSpeed = 5.f;  // characters each typing call adds per second of frame time

    Panel_ShuoMing() = default;
    // A copy sets itself up again when it is first shown.
    Panel_ShuoMing(const Panel_ShuoMing& other) : BaseFormBehaviour(other) {}

    eng::ComponentRef<eng::Text> showContent;
    std::vector<std::string> list_imgName;
    std::vector<std::string> list_shuoming;
    std::map<std::string, eng::NodeRef> dic_img;
    int currIndex = 0;
    float currTotTime = 0.f;
    float wordLength = 0.f;
    int lastWordLength = -1;
    std::string currStr;
    bool isReadEnd = false;
    int currReadIndex = 0;

    // Toggles the area of the current step.
    void LoadShow();
    void StartShowText();
    void ShowTextOneByOne();
    // The overlay's tap.
    void OnTap();

protected:
    void Awake() override;
    void Update(float dt) override;
    void OnDisable() override;

private:
    eng::Node* CurrArea() const;
    void EndTyping();
};

// Places the hidden overlay (named after its class, its six areas laid over the hub's) under
// the canvas. The hub shows it once the guide story ends.
eng::Node& BuildPanel_ShuoMing(eng::Node& canvas);
