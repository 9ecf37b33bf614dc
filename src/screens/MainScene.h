// Scene "Main": the hub and every screen it opens, each placed once as a hidden sibling of the
// hub under the one canvas, in drawing order (the hub first, the common dialogs last).
#pragma once

#include "engine/Scene.h"

void BuildMainScene(eng::Scene& scene);
