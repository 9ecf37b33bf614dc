// The picture and the input of the alert window (Alert.h): the text wrapped in the game's font
// above one button, on the portrait canvas. It draws through any renderer and takes input as
// events, so it is tested off screen.
#pragma once

#include <string>
#include <vector>

#include "engine/Renderer.h"
#include "engine/TextLayout.h"

namespace eng {

// The window it is shown in: the canvas at three eighths, small enough for any screen.
constexpr int kAlertWindowWidth = kCanvasWidth * 3 / 8;
constexpr int kAlertWindowHeight = kCanvasHeight * 3 / 8;

class AlertBox {
public:
    AlertBox(std::string text, std::string button) : text_(std::move(text)), button_(std::move(button)) {}

    // One whole frame. A text too long for the canvas at the usual size is drawn smaller.
    void Draw(Renderer& r);
    // True once the alert is done: its button pressed and released on it, Enter, Escape or the
    // window closed. A click counts only on a button a frame has placed.
    bool Handle(const InputEvent& e);
    bool Done() const { return done_; }

    // What the last Draw placed (canvas pixels), and the text size it took.
    const std::vector<LaidLine>& Lines() const { return lines_; }
    const RectF& Button() const { return buttonRect_; }
    int TextSize() const { return size_; }

private:
    // Lays the text out at the largest size that leaves room for the button.
    void Place(Renderer& r);

    std::string text_, button_;
    std::vector<LaidLine> lines_;
    RectF buttonRect_{};
    float labelX_ = 0, labelY_ = 0;
    int size_ = 0;
    bool pressed_ = false, done_ = false;
};

}  // namespace eng
