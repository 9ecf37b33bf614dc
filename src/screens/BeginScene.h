// Scene "Begin": the start screen with its slot rows, the edition, about and privacy panels,
// the common dialogs and the game's sound player.
#pragma once

#include "engine/Scene.h"

void BuildBeginScene(eng::Scene& scene);
