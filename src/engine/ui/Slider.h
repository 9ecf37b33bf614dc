// A value between a minimum and a maximum, set by pressing or dragging along the slider and
// drawn as a filled bar with a handle. Setting a bound keeps the value inside the bounds (and
// tells the listeners when that moved it).
#pragma once

#include "engine/Handles.h"
#include "engine/Selectable.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Slider : public Selectable, public PointerDownHandler, public DragHandler {
    ENG_COMPONENT(Slider)

public:
    Slider() = default;
    Slider(const Slider& other);

    UiEventOf<float> onValueChanged;
    // Stretched from the left edge to the value; may be empty.
    NodeRef fillRect;
    // Pinned at the value along the slider; may be empty.
    NodeRef handleRect;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    float value() const { return value_; }
    bool wholeNumbers() const { return whole_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetWholeNumbers(bool on);
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // 0 at the minimum, 1 at the maximum (0 when the bounds are equal).
    float normalizedValue() const;

    void OnPointerDown(Vec2 p) override;
    void OnBeginDrag(Vec2 p) override { OnPointerDown(p); }
    void OnDrag(Vec2 p) override { OnPointerDown(p); }
    void OnEndDrag(Vec2 p) override { (void)p; }
    void OnCloned(const CloneMap& map) override;
    std::string DumpValue() const override;

private:
    void Set(float v, bool notify);
    float Clamp(float v) const;
    void UpdateVisuals() const;

    float min_ = 0.f, max_ = 1.f, value_ = 0.f;
    bool whole_ = false;
};

}  // namespace eng
