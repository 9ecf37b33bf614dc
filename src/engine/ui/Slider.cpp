/*
 * Keeps a number inside two bounds and shows it by moving the anchors of the fill and handle
 * nodes. Presses and drags become a fraction of the slider's width, then a value. Each later
 * change of the value goes through Set, which clamps, redraws and only then tells the listeners,
 * so they see the finished state.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"

namespace eng {

Slider::Slider(const Slider& other)
    : Selectable(other), PointerDownHandler(), DragHandler(), fillRect(other.fillRect), handleRect(other.handleRect),
      min_(other.min_), max_(other.max_), value_(other.value_), whole_(other.whole_) {}

float Slider::Clamp(float v) const {
    // Below the minimum gives the minimum, else above the maximum the maximum; with the bounds
    // crossed that still gives one of them.
    if (!(v == v)) v = min_;  // NaN
    if (v < min_) v = min_;
    else if (v > max_) v = max_;
    // Rounding comes after bounding and cannot leave the range, since whole-number mode keeps the
    // bounds whole too.
    return whole_ ? std::nearbyint(v) : v;
}

void Slider::Set(float v, bool notify) {
    const float next = Clamp(v);
    if (next == value_) return;
    value_ = next;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float v) {
    if (whole_) v = std::nearbyint(v);
    if (v == min_) return;
    min_ = v;
    Set(value_, true);
    // Set returns early when the value stays the same, yet its fraction has moved: 5 in 0..10 sits
    // at 0.5, but in 4..10 at about 0.17.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    if (whole_) v = std::nearbyint(v);
    if (v == max_) return;
    max_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    whole_ = on;
    if (on) {
        min_ = std::nearbyint(min_);
        max_ = std::nearbyint(max_);
    }
    Set(value_, true);
}

float Slider::normalizedValue() const {
    // Equal bounds would divide by zero.
    if (!(max_ != min_)) return 0.f;
    return std::clamp((value_ - min_) / (max_ - min_), 0.f, 1.f);
}

void Slider::OnPointerDown(Vec2 p) {
    if (!IsInteractable()) return;
    const RectF r = node().WorldRect();
    if (!(r.w > 0)) return;
    const float t = std::clamp((p.x - r.x) / r.w, 0.f, 1.f);
    // With a width of 200 and bounds 0..10, a press 50 from the left gives t = 0.25 and the value
    // 2.5.
    SetValue(min_ + t * (max_ - min_));
}

void Slider::UpdateVisuals() const {
    const float t = normalizedValue();
    if (Node* fill = fillRect.get()) {
        fill->rect().anchorMin = {0.f, 0.f};
        fill->rect().anchorMax = {t, 1.f};
        // A zero sizeDelta makes the fill cover exactly the span between its anchors. The handle
        // below keeps its own sizeDelta, and so its width.
        fill->rect().sizeDelta = {0.f, 0.f};
        fill->rect().anchoredPosition = {0.f, 0.f};
    }
    if (Node* handle = handleRect.get()) {
        handle->rect().anchorMin = {t, 0.f};
        handle->rect().anchorMax = {t, 1.f};
        handle->rect().anchoredPosition.x = 0.f;
    }
}

void Slider::OnCloned(const CloneMap& map) {
    fillRect = map.Map(fillRect);
    handleRect = map.Map(handleRect);
}

std::string Slider::DumpValue() const {
    auto num = [](float v) {
        std::string s = std::to_string(v);
        while (!s.empty() && s.back() == '0') s.pop_back();
        // std::to_string writes six decimals: 2.500000 becomes 2.5. The point stops the stripping,
        // so 10.000000 ends as 10 and not 1.
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    };
    return "slider=" + num(value_) + " [" + num(min_) + ".." + num(max_) + "]";
}

}  // namespace eng
