// Small layout pieces shared by the training screens.
#pragma once

#include <string>

#include "engine/Node.h"

namespace lilian {

// A show-only bar with its label "comText" over it.
eng::Node& Bar(eng::Node& parent, float x, float y, float w, float h);
// A pooled row's button pinned to the row's right edge, its caption in the child "Text".
eng::Node& RightButton(eng::Node& row, const std::string& name, float w, float h, const std::string& caption);
// A label filling the row but for insets on its left and right.
eng::Node& RowLabel(eng::Node& row, const std::string& name, float left, float right, int size);

}  // namespace lilian
