// A message box of the system's own, for a failure met before the game's screens exist.
#pragma once

#include <string>

namespace eng {

// False when no display can show it.
bool ShowAlert(const std::string& title, const std::string& text);

}  // namespace eng
