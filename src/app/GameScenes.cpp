#include "app/GameScenes.h"

#include "app/PlaceholderScene.h"
#include "core/ui/BeginScene.h"
#include "screens/MainScene.h"
#include "screens/Panel_main.h"

namespace app {

namespace {

eng::SceneBuilder Placeholder(const char* name) {
    return [name](eng::Scene& s) { BuildPlaceholderScene(s, name); };
}

}  // namespace

const std::vector<SceneEntry>& GameScenes() {
    static const std::vector<SceneEntry> scenes = {
        {"Begin", BuildBeginScene},
        {"Main", BuildMainScene},
        {"Fire_TanSuo", Placeholder("Fire_TanSuo")},
        {"Fire_LiLian", Placeholder("Fire_LiLian")},
        {"Fire", Placeholder("Fire")},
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
