// Scene "Fire": the battle screen with its two sides, the battle log, the commands, the
// combatant detail pop-up, the common dialogs and the sound player.
#pragma once

#include "engine/Scene.h"

void BuildFireScene(eng::Scene& scene);
