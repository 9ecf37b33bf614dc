// The pooled rows of the hub's lists. The row templates are shared with the bag and the task
// list, which lay them out wider: the hub sets what it needs through the label text (a size
// tag) and stretches the label over the row with the template's own margins, so a row that
// goes back to the pool reads the same to the next screen.
#pragma once

#include <functional>
#include <string>

#include "engine/Node.h"

namespace mainrows {

// Rows of the narrow columns draw their labels at this size.
inline constexpr int kRowTextSize = 30;

void SetLabel(eng::Node& row, const std::string& label, int size = kRowTextSize);
// The row is its own button: its listeners are replaced by this one.
void Bind(eng::Node& row, std::function<void()> onClick);

}  // namespace mainrows
