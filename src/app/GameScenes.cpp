#include "app/GameScenes.h"

#include "battle/FireScene.h"
#include "battle/Panel_fire.h"
#include "core/ui/BeginScene.h"
#include "runs/FireTanSuoScene.h"
#include "runs/LiLianScene.h"
#include "runs/Image_shoufu.h"
#include "runs/Panel_TanSuo.h"
#include "screens/MainScene.h"
#include "screens/Panel_GuaiWu.h"
#include "screens/Panel_Goods.h"
#include "screens/Panel_GoodsSelect_one.h"
#include "screens/Panel_main.h"

namespace app {

namespace {

// The battle's scroll button opens the management screens' single-item picker, whose rows open
// the read-only item detail over it.
void PlaceFireItemScreens(eng::Node& canvas) {
    BuildPanel_GoodsSelect_one(canvas);
    BuildPanel_Goods(canvas);
    Panel_fire::openJuanZhouPicker = [](Panel_fire& p, std::function<void(const Ref<Goods>&)> use) {
        p.OpenAndGetFormClass<Panel_GoodsSelect_one>("Panel_GoodsSelect_one")
            .LoadGoodsSelectMessage("使用战斗卷轴", "", 1, std::move(use), 0, 0);
    };
}

// The run screen's potion picker is the shared single-item picker, beside its item detail; the
// settlement's monsters open the follower sheet read-only.
void BuildFireTanSuo(eng::Scene& s) {
    Panel_TanSuo::openChiYaoPicker = [](Panel_TanSuo& screen, std::function<void(const Ref<Goods>&)> chosen) {
        screen.OpenAndGetFormClass<Panel_GoodsSelect_one>("Panel_GoodsSelect_one")
            .LoadGoodsSelectMessage("吃药", "", 1, std::move(chosen), 0, 0);
    };
    Image_shoufu::openGuaiWuDetail = [](BaseFormBehaviour& settlement, const Ref<GuaiWu>& monster) {
        settlement.OpenAndGetFormClass<Panel_GuaiWu>("Panel_GuaiWu").LoadGuaiWuMessage(monster, false, nullptr);
    };
    BuildFireTanSuoScene(s, [](eng::Node& canvas) {
        BuildPanel_GuaiWu(canvas);
        BuildPanel_GoodsSelect_one(canvas);
        BuildPanel_Goods(canvas);
    });
}

}  // namespace

const std::vector<SceneEntry>& GameScenes() {
    static const std::vector<SceneEntry> scenes = {
        {"Begin", BuildBeginScene},
        {"Main", BuildMainScene},
        {"Fire_TanSuo", BuildFireTanSuo},
        {"Fire_LiLian", BuildFireLiLianScene},
        {"Fire", [](eng::Scene& s) { BuildFireSceneWithItems(s, PlaceFireItemScreens); }},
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
