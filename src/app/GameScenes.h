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

// What ending the process (the window closed, an interrupt) does to the running scene: in
// "Main" the slot is saved with its leave time, as the menu's exit saves it.
void OnGameQuit();

}  // namespace app
