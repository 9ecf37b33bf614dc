// A close button: it hides the node it sits in (its parent), then runs a callback if given.
#pragma once

#include <functional>

#include "engine/Component.h"

class Image_close : public eng::Component {
    ENG_COMPONENT(Image_close)

public:
    void doCloseEvent(const std::function<void()>& callback);

protected:
    void Awake() override;
};
