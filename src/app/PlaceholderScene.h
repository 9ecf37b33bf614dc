// The stand-in for a scene whose screens are not written yet: its name and the game's title.
#pragma once

#include <string>

#include "engine/Scene.h"

namespace app {

void BuildPlaceholderScene(eng::Scene& scene, const std::string& sceneName);

}  // namespace app
