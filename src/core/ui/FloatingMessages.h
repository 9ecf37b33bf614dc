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

// The rise both floating texts share; they differ in their pace and in where their label sits.
// Waits for its text before it moves, so a pooled row stands still until it is loaded.
struct FloatingRise {
    int leftPosition = 0;
    int muBiaoPosition = 0;  // the top inset to rise to
    int currPosition = 0;
    int addVal = 0;
    eng::NodeRef rTran_temp;
    float currTime = 0;

    // Places `n` at its start; each step then rises `step` towards `moveFuDu` higher.
    void StartRise(eng::Node& n, int left, int top, int moveFuDu, int step);
    // One frame: every `interval` seconds a step; true once the target is reached.
    bool RiseFrame(eng::Node& n, float dt, float interval);

private:
    bool loaded_ = false;
};

class comShowTempMessage_page : public BaseFormBehaviour, public FloatingRise {
    ENG_COMPONENT(comShowTempMessage_page)

public:
    comShowTempMessage_page() = default;
    comShowTempMessage_page(const comShowTempMessage_page& other) : BaseFormBehaviour(other) {}

    eng::ComponentRef<eng::Text> text_show;

    void LoadTempMessage(const std::string& showText, int colorType, int leftPosition_, int topPosition_, int moveFuDu_,
                         int moveSpeed_);

protected:
    void Update(float dt) override;
};

class comShowTempMessage : public eng::Component, public FloatingRise {
    ENG_COMPONENT(comShowTempMessage)

public:
    comShowTempMessage() = default;
    comShowTempMessage(const comShowTempMessage& other) : Component(other) {}


    void LoadTempMessage(const std::string& showText, int colorType, int leftPosition_, int topPosition_, int moveFuDu_,
                         int moveSpeed_);

protected:
    void Update(float dt) override;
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
