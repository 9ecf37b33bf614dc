// Scene "Main" until its screens are built: the placeholder, plus a line that shows which slot
// was entered and where its player stands.
#pragma once

#include <string>

#include "engine/Scene.h"

namespace app {

void BuildMainPlaceholderScene(eng::Scene& scene);

// "存档：cundang1\n等级：L6\n艾尔文森林 - 明镜湖", from the live state; "" with no slot entered.
std::string MainPlaceholderSlotText();

}  // namespace app
