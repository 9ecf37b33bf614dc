// The story player, the settings screen and the error-log viewer as scene "Main" places them:
// each a hidden full-screen node named after its class, with its body at "Canvas/Image_content"
// and the widget names its load looks up. Place them before the common dialogs, so the dialogs
// they open are drawn over them.
#pragma once

#include "engine/Node.h"

eng::Node& BuildPanel_JuQing(eng::Node& parent);
eng::Node& BuildPanel_GameSet(eng::Node& parent);
eng::Node& BuildPanel_ErrLog(eng::Node& parent);
