// The pointer, wheel and keyboard input of the widgets beyond plain clicks (which the
// PointerRouter delivers): presses with their position, drags, the wheel, and typed text for
// the text field that has the focus.
#pragma once

#include <string>
#include <vector>

#include "engine/Handles.h"
#include "engine/RectTransform.h"
#include "engine/Renderer.h"

namespace eng {

class Node;
class Component;
class PointerRouter;

class UiInput {
public:
    // A drag starts once the pointer has moved this far from where it was pressed.
    static constexpr float kDragThreshold = 10.f;

    void Down(const std::vector<Node*>& roots, Vec2 p);
    // A drag that starts withdraws the click the press would have given.
    void Move(const std::vector<Node*>& roots, Vec2 p, PointerRouter& pointer);
    void Up(Vec2 p);
    void Wheel(const std::vector<Node*>& roots, Vec2 p, float delta);
    void TextInput(const std::string& utf8);
    void Key(InputKey key);

    // The text field that gets typed text (a TextInputHandler component); null blurs.
    void Focus(Component* field);
    Component* Focused() const { return focus_.get(); }
    // Whether typed text is wanted now (a text field has the focus).
    bool WantsTextInput() const { return focus_.get() != nullptr; }
    bool Dragging() const { return dragging_; }

    // The top-most node under the point that draws or takes the pointer, within the clips of
    // its ancestors; null over empty canvas.
    static Node* TopMostAt(const std::vector<Node*>& roots, Vec2 p);

private:
    ComponentRef<Component> focus_;
    ComponentRef<Component> dragTarget_;
    Vec2 pressAt_{};
    bool pressed_ = false;
    bool dragging_ = false;
};

}  // namespace eng
