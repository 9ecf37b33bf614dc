// Scene "Fire_TanSuo": the exploration run screen with its spoils pop-up, the settlement with
// its taming panel, the item screens the scene's assembler places, the common dialogs and the
// sound player.
#pragma once

#include <functional>

#include "engine/Node.h"
#include "engine/Scene.h"

// placeItemScreens puts the potion picker and the item detail (and any screen the settlement
// opens) under the canvas; it runs after the run screen and the settlement are placed and
// before the common dialogs, so the dialogs are drawn over them.
void BuildFireTanSuoScene(eng::Scene& scene, const std::function<void(eng::Node& canvas)>& placeItemScreens);

// The parts of the scene, for tests that assemble one of their own.
void RegisterTanSuoRows();
eng::Node& BuildPanel_TanSuo(eng::Node& canvas);
eng::Node& BuildPanel_LastJieSuan(eng::Node& canvas);
