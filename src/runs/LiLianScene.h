// Scene "Fire_LiLian": the training run screen with its party-member pop-up, the reward choice,
// the common dialogs and the sound player.
#pragma once

#include "engine/Scene.h"

void BuildFireLiLianScene(eng::Scene& scene);
