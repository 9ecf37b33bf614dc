#include "app/GameScenes.h"

#include "app/MainPlaceholderScene.h"
#include "app/PlaceholderScene.h"
#include "core/ui/BeginScene.h"
#include "runs/LiLianScene.h"

namespace app {

namespace {

eng::SceneBuilder Placeholder(const char* name) {
    return [name](eng::Scene& s) { BuildPlaceholderScene(s, name); };
}

}  // namespace

const std::vector<SceneEntry>& GameScenes() {
    static const std::vector<SceneEntry> scenes = {
        {"Begin", BuildBeginScene},
        {"Main", BuildMainPlaceholderScene},
        {"Fire_TanSuo", Placeholder("Fire_TanSuo")},
        {"Fire_LiLian", BuildFireLiLianScene},
        {"Fire", Placeholder("Fire")},
    };
    return scenes;
}

void RegisterGameScenes(eng::Engine& engine) {
    for (const SceneEntry& e : GameScenes()) engine.RegisterScene(e.name, e.build);
}

}  // namespace app
