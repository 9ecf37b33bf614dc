#include "app/GameScenes.h"

#include "battle/FireScene.h"
#include "engine/Engine.h"
#include "engine/Guard.h"
#include "runs/FireTanSuoScene.h"
#include "runs/Panel_LastJieSuan.h"
#include "runs/Panel_ShiLian.h"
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
    // Each scene keeps what its own way out keeps. An exploration's map and a fight are given
    // up, as when the game dies: the launch paid for them and what they gained so far is saved.
    const std::string scene = eng::ActiveSceneName();
    eng::Guarded(nullptr, "Scene " + scene, "OnGameQuit", [&scene] {
        if (scene == "Main") Panel_main::SaveOnLeave();
        if (scene == "Fire_TanSuo") Panel_LastJieSuan::LeaveOnQuit();
        if (scene == "Fire_LiLian") Panel_ShiLian::RetreatOnQuit();
    });
}

}  // namespace app
