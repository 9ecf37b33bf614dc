// The frame the spirit and fusion-beast screens share: a form as wide as the canvas allows
// (content panel at x 40, 1000 wide) with its title and a close control at its top-right corner.
#pragma once

#include "engine/Node.h"

// Returns the form's root; its content panel "Canvas/Image_content" comes back through `content`.
eng::Node& BuildWideForm(eng::Node& canvas, const char* name, const char* title, float y, float h, eng::Node*& content);
