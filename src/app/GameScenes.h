// The game's scenes by name. A scene whose screens are not built yet shows a placeholder;
// a real scene replaces its entry in the table of GameScenes.cpp.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace app {

inline constexpr const char* kFirstScene = "Begin";

struct SceneEntry {
    const char* name;
    eng::SceneBuilder build;
};

const std::vector<SceneEntry>& GameScenes();
void RegisterGameScenes(eng::Engine& engine);

}  // namespace app
