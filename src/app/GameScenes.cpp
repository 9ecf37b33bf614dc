#include "app/GameScenes.h"

#include "battle/FireScene.h"
#include "runs/FireTanSuoScene.h"
#include "runs/LiLianScene.h"
#include "screens/BeginScene.h"
#include "screens/BorrowedScreens.h"
#include "screens/MainScene.h"
#include "screens/Panel_main.h"

namespace app {

const std::vector<SceneEntry>& GameScenes() {
    static const std::vector<SceneEntry> scenes = {
        {"Begin", BuildBeginScene},
        {"Main", BuildMainScene},
        {"Fire_TanSuo", [](eng::Scene& s) { BuildFireTanSuoScene(s, PlaceBorrowedTanSuoScreens); }},
        {"Fire_LiLian", BuildFireLiLianScene},
        {"Fire", [](eng::Scene& s) { BuildFireSceneWithItems(s, PlaceBorrowedFireScreens); }},
    };
    return scenes;
}

void RegisterGameScenes(eng::Engine& engine) {
    for (const SceneEntry& e : GameScenes()) engine.RegisterScene(e.name, e.build);
}

void OnGameQuit() {
    if (eng::ActiveSceneName() == "Main") Panel_main::SaveOnLeave();
}

}  // namespace app
