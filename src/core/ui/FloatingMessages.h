// Floating messages: texts that rise from a point and vanish. comShowTempMessage_page is one
// row released by the queue ScreenObject_ShowTempMsg; comShowTempMessage is the same text on
// its own (faster, and it writes into the label on its own node).
#pragma once

#include <string>

#include "core/BaseFormBehaviour.h"
#include "core/records/RecordBase.h"
#include "engine/Handles.h"

namespace eng {
class Text;
}

// Colour types of floating texts: 1 "#AE0000", 2 "#006030", 3 "blue", 4 "#9400D3"; others none.
std::string FloatingColorOfType(int colorType);

class comShowTempMessage_page : public BaseFormBehaviour {
    ENG_COMPONENT(comShowTempMessage_page)

public:
    comShowTempMessage_page() = default;
    comShowTempMessage_page(const comShowTempMessage_page& other) : BaseFormBehaviour(other) {}

    eng::ComponentRef<eng::Text> text_show;
    int leftPosition = 0;
    int muBiaoPosition = 0;  // the top inset to rise to
    int currPosition = 0;
    int addVal = 0;
    eng::NodeRef rTran_temp;
    float currTime = 0;

    void LoadTempMessage(const std::string& showText, int colorType, int leftPosition_, int topPosition_, int moveFuDu_,
                         int moveSpeed_);

protected:
    void Update(float dt) override;

private:
    bool loaded_ = false;
};

class comShowTempMessage : public eng::Component {
    ENG_COMPONENT(comShowTempMessage)

public:
    comShowTempMessage() = default;
    comShowTempMessage(const comShowTempMessage& other) : Component(other) {}

    int leftPosition = 0;
    int muBiaoPosition = 0;
    int currPosition = 0;
    int addVal = 0;
    eng::NodeRef rTran_temp;
    float currTime = 0;

    void LoadTempMessage(const std::string& showText, int colorType, int leftPosition_, int topPosition_, int moveFuDu_,
                         int moveSpeed_);

protected:
    void Update(float dt) override;

private:
    bool loaded_ = false;
};

// Releases its waiting texts one every 0.4 s as rising rows, a third of the screen from the
// left and two thirds down, each rising a quarter of the screen.
class ScreenObject_ShowTempMsg : public BaseFormBehaviour {
    ENG_COMPONENT(ScreenObject_ShowTempMsg)

public:
    ScreenObject_ShowTempMsg() = default;
    ScreenObject_ShowTempMsg(const ScreenObject_ShowTempMsg& other)
        : BaseFormBehaviour(other), comShowTempMessage_page(other.comShowTempMessage_page) {}

    // The row template: a node with a comShowTempMessage_page and a "Text" label.
    eng::NodeRef comShowTempMessage_page;
    // The caller's list: texts leave it as they are released.
    List<Str> list_text;
    int colorType = 0;
    int leftPosition = 0, topPosition = 0, totFuDu = 0;
    float currTime = 0;

    void LoadTempMessageList(const List<Str>& list_text_, int colorType_);
    void CreateOneMessage();

    void OnCloned(const eng::CloneMap& map) override { comShowTempMessage_page = map.Map(comShowTempMessage_page); }

protected:
    void Update(float dt) override;
};
