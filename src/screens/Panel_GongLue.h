// The hub's guide page ("攻略" in the menu): a fixed text of advice with a close button.
#pragma once

#include "engine/Node.h"

// Places the hidden page (named "Panel_GongLue") under the canvas.
eng::Node& BuildPanel_GongLue(eng::Node& canvas);
