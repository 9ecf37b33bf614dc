#include "screens/MainScene.h"

#include "core/ErrorLogOnGUIMyTools.h"
#include "core/ui/CommonDialogs.h"
#include "core/ui/MainSideScreens.h"
#include "core/ui/UiKit.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "screens/Panel_BaoGuo.h"
#include "screens/Panel_ChuanSong.h"
#include "screens/Panel_ChuanSongDongHua.h"
#include "screens/Panel_FeiXing.h"
#include "screens/Panel_Goods.h"
#include "screens/Panel_GoodsSelect_more.h"
#include "screens/Panel_GoodsSelect_one.h"
#include "screens/Panel_GongLue.h"
#include "screens/Panel_GoodsSuiCong.h"
#include "screens/Panel_GuaiWu.h"
#include "screens/Panel_LiLianDuiHuan.h"
#include "screens/Panel_Map.h"
#include "screens/Panel_MyMessage.h"
#include "screens/Panel_NanDuSelect.h"
#include "screens/Panel_QiHun.h"
#include "screens/Panel_RongHeShou.h"
#include "screens/Panel_ShuoMing.h"
#include "screens/Panel_SuiCongList.h"
#include "screens/Panel_SureGoodsNeedForm.h"
#include "screens/Panel_TiJiaoCaiLiao.h"
#include "screens/Panel_WorkList.h"
#include "screens/Panel_ZhiZao.h"
#include "screens/Panel_main.h"
#include "screens/Panel_main_OtherMsg.h"
#include "screens/Panel_move.h"

namespace {

// One placement per screen the hub opens, in the order they are drawn. A screen that joins
// the scene gets its own placement here, called from BuildMainScene.

void PlaceBag(eng::Node& canvas) { BuildPanel_BaoGuo(canvas); }

// The follower list; the follower detail and its gear go right after it, so the list's rows
// open them on top.
void PlaceFollowers(eng::Node& canvas) {
    BuildPanel_SuiCongList(canvas);
    BuildPanel_GuaiWu(canvas);
    BuildPanel_GoodsSuiCong(canvas);
    BuildPanel_NanDuSelect(canvas);
    BuildPanel_LiLianDuiHuan(canvas);
}

void PlaceTasks(eng::Node& canvas) { BuildPanel_WorkList(canvas); }

void PlaceQiHun(eng::Node& canvas) {
    BuildPanel_QiHun(canvas);
    BuildPanel_QiHunOne(canvas);
    BuildPanel_NengLiSelect(canvas);
}

// The world map, region travel, teleport scrolls and flight; the teleport picture goes last,
// over the scroll and flight screens that open it.
void PlaceWorldMap(eng::Node& canvas) {
    BuildPanel_Map(canvas);
    BuildPanel_move(canvas);
    BuildPanel_ChuanSong(canvas);
    BuildPanel_FeiXing(canvas);
    BuildPanel_ChuanSongDongHua(canvas);
}

void PlaceZhiZao(eng::Node& canvas) { BuildPanel_ZhiZao(canvas); }

void PlaceRongHeShou(eng::Node& canvas) {
    BuildPanel_RongHeShou(canvas);
    BuildPanel_RongHeShouJiHuo(canvas);
}

void PlaceProfile(eng::Node& canvas) { PlaceProfileScreens(canvas); }

// The item pickers, the cost dialogs and the item detail, opened from the screens above.
void PlaceSharedPickers(eng::Node& canvas) {
    BuildPanel_GoodsSelect_one(canvas);
    BuildPanel_GoodsSelect_more(canvas);
    BuildPanel_SureGoodsNeedForm(canvas);
    BuildPanel_TiJiaoCaiLiao(canvas);
    BuildPanel_Goods(canvas);
}

// The story player over everything the hub shows, the guide overlay that follows it, the
// settings and the error log.
void PlaceStoryAndSettings(eng::Node& canvas) {
    BuildPanel_GongLue(canvas);
    BuildPanel_ShuoMing(canvas);
    BuildPanel_JuQing(canvas);
    BuildPanel_GameSet(canvas);
    BuildPanel_ErrLog(canvas);
}

}  // namespace

void BuildMainScene(eng::Scene& scene) {
    eng::Node& canvas = scene.CreateRoot("Canvas");
    canvas.rect().StretchToParent();
    canvas.AddComponent<eng::Image>(eng::Color{235, 225, 205, 255});
    BuildPanel_main(canvas);
    BuildPanel_main_OtherMsg(canvas);
    PlaceBag(canvas);
    PlaceFollowers(canvas);
    PlaceTasks(canvas);
    PlaceQiHun(canvas);
    PlaceWorldMap(canvas);
    PlaceZhiZao(canvas);
    PlaceRongHeShou(canvas);
    PlaceProfile(canvas);
    PlaceSharedPickers(canvas);
    PlaceStoryAndSettings(canvas);
    PlaceCommonDialogs(canvas);
    canvas.AddComponent<ErrorLogOnGUIMyTools>();
}
