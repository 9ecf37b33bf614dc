/*
 * Builds the scene's single canvas, stretched to its parent, and hangs each panel, the common
 * dialogs and the sound player under that one node.
 */
#include "runs/LiLianScene.h"

#include "core/AudioManager.h"
#include "core/ui/CommonDialogs.h"
#include "engine/Node.h"
#include "runs/Panel_GetJiangLi.h"
#include "runs/Panel_ShiLian.h"
#include "runs/Panel_SuiCongCaoZuo.h"

void BuildFireLiLianScene(eng::Scene& scene) {
    eng::Node& canvas = scene.CreateRoot("Canvas");
    canvas.rect().StretchToParent();
    BuildPanel_ShiLian(canvas);
    BuildPanel_SuiCongCaoZuo(canvas);
    BuildPanel_GetJiangLi(canvas);
    PlaceCommonDialogs(canvas);
    AudioManager::Create(&canvas);
}
