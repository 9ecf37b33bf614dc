// The base of widgets that take pointer clicks: buttons now, toggles and sliders later.
#pragma once

#include "engine/Component.h"

namespace eng {

class Selectable : public Component {
public:
    bool interactable = true;

    // A node whose Selectable refuses clicks still covers what lies under it.
    virtual bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
    // A press and a release over this node.
    virtual void OnPointerClick() {}
};

}  // namespace eng
