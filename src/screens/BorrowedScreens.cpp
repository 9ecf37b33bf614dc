/*
 * Places the hub's screens on the canvas of a fight scene and sets static hooks on the fight and
 * run classes that open them. A hook receives the calling screen at the time of the call and
 * captures nothing, so it holds no reference to a canvas that may be gone.
 */
#include "screens/BorrowedScreens.h"

#include <functional>
#include <utility>

#include "battle/Panel_fire.h"
#include "runs/Image_shoufu.h"
#include "runs/Panel_TanSuo.h"
#include "screens/Panel_Goods.h"
#include "screens/Panel_GoodsSelect_one.h"
#include "screens/Panel_GuaiWu.h"

void PlaceBorrowedFireScreens(eng::Node& canvas) {
    BuildPanel_GoodsSelect_one(canvas);
    BuildPanel_Goods(canvas);
    // The caller's callback is moved on to the picker, which reports the chosen item through it.
    Panel_fire::openJuanZhouPicker = [](Panel_fire& p, std::function<void(const Ref<Goods>&)> use) {
        p.OpenAndGetFormClass<Panel_GoodsSelect_one>("Panel_GoodsSelect_one")
            .LoadGoodsSelectMessage("使用战斗卷轴", "", 1, std::move(use), 0, 0);
    };
}

void PlaceBorrowedTanSuoScreens(eng::Node& canvas) {
    Panel_TanSuo::openChiYaoPicker = [](Panel_TanSuo& screen, std::function<void(const Ref<Goods>&)> chosen) {
        screen.OpenAndGetFormClass<Panel_GoodsSelect_one>("Panel_GoodsSelect_one")
            .LoadGoodsSelectMessage("吃药", "", 1, std::move(chosen), 0, 0);
    };
    Image_shoufu::openGuaiWuDetail = [](BaseFormBehaviour& settlement, const Ref<GuaiWu>& monster) {
        // Passes false and no callback, since a settlement monster is only looked at here.
        settlement.OpenAndGetFormClass<Panel_GuaiWu>("Panel_GuaiWu").LoadGuaiWuMessage(monster, false, nullptr);
    };
    BuildPanel_GuaiWu(canvas);
    BuildPanel_GoodsSelect_one(canvas);
    BuildPanel_Goods(canvas);
}
