// The game's scenes by name; GameScenes.cpp holds the table of their builders.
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
