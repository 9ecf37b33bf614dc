// What a widget can take from the pointer beyond a click. A press goes to the top-most target
// under the pointer; a drag goes to the pressed node or the nearest node above it that takes
// drags (a scroll view takes the drags that start on its rows); the wheel goes to the nearest
// scroll view above the top-most node under the pointer.
#pragma once

#include <string>

#include "engine/RectTransform.h"

namespace eng {

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(Vec2 p) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(Vec2 p) = 0;
    virtual void OnDrag(Vec2 p) = 0;
    virtual void OnEndDrag(Vec2 p) = 0;
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    // delta > 0 scrolls up, towards the start of the content.
    virtual void OnWheel(float delta) = 0;
};

// A widget that takes typed text while it has the focus.
class TextInputHandler {
public:
    virtual ~TextInputHandler() = default;
    virtual void OnFocus() = 0;
    virtual void OnBlur() = 0;
    virtual void OnTextInput(const std::string& utf8) = 0;
    virtual void OnKey(int key) = 0;  // an InputKey value
};

}  // namespace eng
