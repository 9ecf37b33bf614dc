/*
 * Makes short coloured texts rise up the screen and vanish. The queue takes a list of texts, and
 * its Update releases one after each pause by copying a row template; the row then moves itself
 * through the shared StartRise and RiseFrame and destroys its own node at the top. StartRise must
 * run before RiseFrame has any effect. A stand-alone text uses the same two steps with larger and
 * slower jumps.
 */
#include "core/ui/FloatingMessages.h"

#include "core/MyTool.h"
#include "core/ui/UiFind.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"

std::string FloatingColorOfType(int colorType) {
    switch (colorType) {
        case 1: return "#AE0000";
        case 2: return "#006030";
        case 3: return "blue";
        case 4: return "#9400D3";
        default: return "";
    }
}

namespace {

// A colour type without an entry gives an empty colour, and the text then stays untagged in its
// own colour.
std::string Coloured(const std::string& text, int colorType) {
    const std::string c = FloatingColorOfType(colorType);
    return c.empty() ? text : "<color=" + c + ">" + text + "</color>";
}

}  // namespace

void FloatingRise::StartRise(eng::Node& n, int left, int top, int moveFuDu, int step) {
    rTran_temp = eng::NodeRef(n);
    leftPosition = left;
    MyTool::LeftTop(n, static_cast<float>(left), static_cast<float>(top));
    currPosition = top;
    // The top coordinate shrinks as the text rises, so the target lies below the start in value.
    muBiaoPosition = top - moveFuDu;
    addVal = step;
    currTime = 0;
    loaded_ = true;
}

// Moves one step after each full interval and returns true once the target is reached or passed.
// From 100 with a rise of 12 and a step of 5 the target is 88, and the positions 95, 90, 85 end it
// on the third step; a test for equality would miss it.
bool FloatingRise::RiseFrame(eng::Node& n, float dt, float interval) {
    if (!loaded_) return false;
    // The frame that fills the interval does not move the text; the next one does. With 0.016 a
    // frame and an interval of 0.01, that is one step every second frame.
    if (currTime < interval) {
        currTime += dt;
        return false;
    }
    currTime = 0;
    currPosition -= addVal;
    MyTool::LeftTop(n, static_cast<float>(leftPosition), static_cast<float>(currPosition));
    return muBiaoPosition >= currPosition;
}

// ---- one row of the queue

void comShowTempMessage_page::LoadTempMessage(const std::string& showText, int colorType, int leftPosition_,
                                              int topPosition_, int moveFuDu_, int moveSpeed_) {
    if (!text_show) text_show = uifind::Ref<eng::Text>(node(), "Text");
    text_show->text = Coloured(showText, colorType);
    StartRise(node(), leftPosition_, topPosition_, moveFuDu_, moveSpeed_ == 1 ? 3 : 5);
}

void comShowTempMessage_page::Update(float dt) {
    if (RiseFrame(node(), dt, 0.01f)) eng::Destroy(&node());
}

// ---- the stand-alone floating text

void comShowTempMessage::LoadTempMessage(const std::string& showText, int colorType, int leftPosition_, int topPosition_,
                                         int moveFuDu_, int moveSpeed_) {
    uifind::Need<eng::Text>(node(), "").text = Coloured(showText, colorType);
    StartRise(node(), leftPosition_, topPosition_, moveFuDu_, moveSpeed_ == 1 ? 5 : 15);
}

void comShowTempMessage::Update(float dt) {
    if (RiseFrame(node(), dt, 0.1f)) eng::Destroy(&node());
}

// ---- the queue

void ScreenObject_ShowTempMsg::LoadTempMessageList(const List<Str>& list_text_, int colorType_) {
    list_text = list_text_;
    colorType = colorType_;
    currTime = 0;
    leftPosition = eng::kCanvasWidth / 3;
    topPosition = 2 * eng::kCanvasHeight / 3;
    totFuDu = eng::kCanvasHeight / 4;
}

void ScreenObject_ShowTempMsg::Update(float dt) {
    if (!list_text || list_text->empty()) return;
    currTime += dt;
    // Starting again from 0 means that even a very long frame releases a single message, which
    // keeps the rows apart.
    if (currTime > 0.4f) {
        currTime = 0;
        CreateOneMessage();
    }
}

void ScreenObject_ShowTempMsg::CreateOneMessage() {
    if (!list_text || list_text->empty()) return;
    // Copied before the erase, which destroys the element. The message also leaves the list before
    // the checks below, so one that cannot be shown is not tried again.
    const std::string text = list_text->front();
    list_text->erase(list_text->begin());
    const eng::Node* tmpl = comShowTempMessage_page.get();
    eng::Node* parent = node().parent();
    if (!tmpl || !parent) {
        eng::Log::Warning("ScreenObject_ShowTempMsg: no row template or no parent to show \"" + text + "\" in");
        return;
    }
    // The row becomes a sibling of the queue, not its child.
    eng::Node& row = CreateGameObj(*tmpl, *parent);
    row.SetActive(true);
    // The leading :: picks the class, since the queue has a member of the same name. The speed of
    // 2 gives steps of 5.
    uifind::Need<::comShowTempMessage_page>(row, "").LoadTempMessage(text, colorType, leftPosition, topPosition, totFuDu, 2);
}
