// The frame of the screens as wide as the canvas allows (content panel at x 40, 1000 wide):
// the title and a close control at the panel's top-right corner.
#pragma once

#include "engine/Node.h"

// Makes the hidden-to-be screen `name` and returns its content panel "Canvas/Image_content";
// uikit::FormRoot gives the screen's root.
eng::Node& BuildWideForm(eng::Node& canvas, const char* name, const char* title, float y, float h,
                         int titleSize = 48);
