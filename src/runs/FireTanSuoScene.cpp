/*
 * Assembles the run scene under one stretched canvas, where later children are drawn over earlier
 * ones; an empty placeItemScreens is skipped, leaving those screens out.
 */
#include "runs/FireTanSuoScene.h"

#include "core/AudioManager.h"
#include "core/ui/CommonDialogs.h"

void BuildFireTanSuoScene(eng::Scene& scene, const std::function<void(eng::Node& canvas)>& placeItemScreens) {
    eng::Node& canvas = scene.CreateRoot("Canvas");
    canvas.rect().StretchToParent();
    BuildPanel_TanSuo(canvas);
    BuildPanel_LastJieSuan(canvas);
    if (placeItemScreens) placeItemScreens(canvas);
    PlaceCommonDialogs(canvas);
    AudioManager::Create(&canvas);
}
