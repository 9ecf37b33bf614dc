// A scroll view: a content node moved inside a viewport that clips it, by dragging or by the
// wheel. The position is kept inside the content (no overscroll). The normalized position
// runs from 0 at the left or bottom to 1 at the right or top, as screens test it to grow a
// list by pages at its bottom; listeners hear it whenever the content moves.
#pragma once

#include "engine/Component.h"
#include "engine/Handles.h"
#include "engine/RectTransform.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class ScrollRect : public Component, public DragHandler, public WheelHandler {
    ENG_COMPONENT(ScrollRect)

public:
    ScrollRect() = default;
    ScrollRect(const ScrollRect& other);

    NodeRef content;
    NodeRef viewport;  // empty: the scroll view's own node
    bool horizontal = false;
    bool vertical = true;
    float scrollSensitivity = 60.f;  // canvas pixels per wheel step
    UiEventOf<Vec2> onValueChanged;

    Vec2 normalizedPosition() const;
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetNormalizedPosition(Vec2 n);
    void SetVerticalNormalizedPosition(float v);
    // How far the content is scrolled from its start (top-left), canvas pixels before scale.
    Vec2 Offset() const;
    void ScrollTo(Vec2 offset);
    void ScrollBy(Vec2 delta) {
        const Vec2 o = Offset();
        ScrollTo({o.x + delta.x, o.y + delta.y});
    }
    // The largest offset the content allows (0 when it fits the viewport).
    Vec2 MaxOffset() const;
    // At the end of the content: nothing more below the viewport.
    bool AtBottom() const;
    // Brings the offset back inside the content after the content changed size; true when that
    // moved it (the listeners are not told: the layout pass tells them once it is done).
    bool ClampToContent();

    void OnBeginDrag(Vec2 p) override;
    void OnDrag(Vec2 p) override;
    void OnEndDrag(Vec2 p) override { (void)p; }
    void OnWheel(float delta) override;
    void OnCloned(const CloneMap& map) override;
    std::string DumpValue() const override;

private:
    Node* Viewport() const;
    void Place(Vec2 offset);  // sets the content, no clamping, no event

    Vec2 dragStartPointer_{}, dragStartOffset_{};
};

}  // namespace eng
