// Scene "Fire": the battle screen with its two sides, the battle log, the commands, the
// combatant detail pop-up, the common dialogs and the sound player.
#pragma once

#include "engine/Scene.h"

// The item screens of the scene (the single-item picker and the item detail it opens) belong
// to the management screens, which the battle does not know; whoever registers the scene places
// them, beside the battle screen and under the common dialogs, and hands the picker to
// Panel_fire::openJuanZhouPicker.
using PlaceFireItemScreens = void (*)(eng::Node& canvas);

void BuildFireScene(eng::Scene& scene);
void BuildFireSceneWithItems(eng::Scene& scene, PlaceFireItemScreens placeItemScreens);
