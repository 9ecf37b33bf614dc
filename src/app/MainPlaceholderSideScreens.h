// Until the main screen is built, scene "Main"'s placeholder opens the story player, the
// settings screen and the error-log viewer from a row of buttons of its own.
#pragma once

#include "engine/Node.h"

namespace app {

// The three screens, the buttons that open them, the common dialogs they use and the
// error-log hook, all under the placeholder's canvas.
void PlaceMainSideScreens(eng::Node& canvas);

}  // namespace app
