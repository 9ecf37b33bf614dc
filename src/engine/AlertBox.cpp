/*
 * Lays out and draws a message with one button, and decides from the input when it is closed. Draw
 * places everything anew for each frame, and Handle tests the pointer against the button rectangle
 * of the last Draw, so a Draw has to come before the first event. Once done, the box stays done.
 */
#include "engine/AlertBox.h"

#include <algorithm>
#include <string_view>

namespace eng {

namespace {

constexpr Color kBackground{34, 38, 48, 255};
constexpr Color kInk{236, 236, 236, 255};
constexpr Color kButtonUp{58, 118, 196, 255};
constexpr Color kButtonDown{40, 88, 150, 255};

constexpr float kMargin = 90;
constexpr int kLargestSize = 52, kSmallestSize = 16;

}  // namespace

void AlertBox::Place(Renderer& r) {
    const float width = kCanvasWidth - 2 * kMargin;
    float lineHeight = 0, buttonHeight = 0, total = 0;
    // Tries sizes from 52 down in steps of 4 until text, gap and button fit between the margins.
    // At 16 it stops even if they do not, since 12 would be below the smallest size.
    for (size_ = kLargestSize;; size_ -= 4) {
        const int size = size_;
        const MeasureFn measure = [&r, size](std::string_view s) { return r.MeasureText(s, size).w; };
        lineHeight = r.LineHeight(size_) * 1.15f;
        lines_ = LayoutText(text_, {kMargin, 0, width, 0}, TextAnchor::UpperLeft, lineHeight, true, measure);
        buttonHeight = size_ * 2.2f;
        // The gap above the button is 1.5 times the font size: at 52 that is 78, with a button
        // 114.4 high.
        total = lineHeight * static_cast<float>(lines_.size()) + size_ * 1.5f + buttonHeight;
        if (total <= kCanvasHeight - 2 * kMargin || size_ - 4 < kSmallestSize) break;
    }
    // Centres the block, but text too long even at the smallest size starts at the margin and runs
    // over at the bottom.
    const float top = std::max(kMargin, (kCanvasHeight - total) / 2);
    // The lines were laid out from y = 0, as the top is known only once their number is.
    for (LaidLine& line : lines_) line.y += top;
    const SizeF label = r.MeasureText(button_, size_);
    // At least 6 font sizes wide, more for a long label, but never wider than the text: at size
    // 52, a label of 100 gives max(312, 204) = 312.
    const float buttonWidth = std::min(width, std::max(size_ * 6.f, label.w + size_ * 2.f));
    buttonRect_ = {(kCanvasWidth - buttonWidth) / 2, top + total - buttonHeight, buttonWidth, buttonHeight};
    labelX_ = buttonRect_.x + (buttonWidth - label.w) / 2;
    labelY_ = buttonRect_.y + (buttonHeight - label.h) / 2;
}

void AlertBox::Draw(Renderer& r) {
    Place(r);
    r.BeginFrame(kBackground);
    for (const LaidLine& line : lines_) {
        // Empty lines are not drawn but still count towards the height.
        if (!line.text.empty()) r.DrawText(line.x, line.y, line.text, size_, kInk);
    }
    r.FillRect(buttonRect_, pressed_ ? kButtonDown : kButtonUp);
    r.DrawText(labelX_, labelY_, button_, size_, kInk);
    r.EndFrame();
}

bool AlertBox::Handle(const InputEvent& e) {
    const bool onButton = buttonRect_.Contains(e.x, e.y);
    switch (e.type) {
        case InputType::Quit: done_ = true; break;
        case InputType::Key: done_ = done_ || e.key == InputKey::Enter || e.key == InputKey::Escape; break;
        case InputType::PointerDown: pressed_ = onButton; break;
        case InputType::PointerUp:
            // A click counts only if it was both pressed and released on the button, so sliding
            // off before the release cancels it.
            done_ = done_ || (pressed_ && onButton);
            pressed_ = false;
            break;
        default: break;
    }
    return done_;
}

}  // namespace eng
