#include "screens/MainScene.h"

#include "core/ErrorLogOnGUIMyTools.h"
#include "core/ui/CommonDialogs.h"
#include "core/ui/UiKit.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "screens/MainSideScreens.h"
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

using Placement = void (*)(eng::Node& canvas);

template <eng::Node& (*Build)(eng::Node&)>
void Place(eng::Node& canvas) {
    Build(canvas);
}

// Every screen of the hub once, in drawing order: a screen comes after the ones that open it,
// so it is drawn over them. A screen that joins the scene gets its place in this list.
constexpr Placement kPlacements[] = {
    Place<BuildPanel_main>,
    Place<BuildPanel_main_OtherMsg>,
    Place<BuildPanel_BaoGuo>,
    // The follower list; the follower detail and its gear go right after it, so the list's
    // rows open them on top.
    Place<BuildPanel_SuiCongList>,
    Place<BuildPanel_GuaiWu>,
    Place<BuildPanel_GoodsSuiCong>,
    Place<BuildPanel_NanDuSelect>,
    Place<BuildPanel_LiLianDuiHuan>,
    Place<BuildPanel_WorkList>,
    Place<BuildPanel_QiHun>,
    Place<BuildPanel_QiHunOne>,
    Place<BuildPanel_NengLiSelect>,
    // The world map, region travel, teleport scrolls and flight; the teleport picture goes
    // last, over the scroll and flight screens that open it.
    Place<BuildPanel_Map>,
    Place<BuildPanel_move>,
    Place<BuildPanel_ChuanSong>,
    Place<BuildPanel_FeiXing>,
    Place<BuildPanel_ChuanSongDongHua>,
    Place<BuildPanel_ZhiZao>,
    Place<BuildPanel_RongHeShou>,
    Place<BuildPanel_RongHeShouJiHuo>,
    PlaceProfileScreens,
    // The item pickers, the cost dialogs and the item detail, opened from the screens above.
    Place<BuildPanel_GoodsSelect_one>,
    Place<BuildPanel_GoodsSelect_more>,
    Place<BuildPanel_SureGoodsNeedForm>,
    Place<BuildPanel_TiJiaoCaiLiao>,
    Place<BuildPanel_Goods>,
    // The story player over everything the hub shows, the guide overlay that follows it, the
    // settings and the error log.
    Place<BuildPanel_GongLue>,
    Place<BuildPanel_ShuoMing>,
    Place<BuildPanel_JuQing>,
    Place<BuildPanel_GameSet>,
    Place<BuildPanel_ErrLog>,
    PlaceCommonDialogs,
};

}  // namespace

void BuildMainScene(eng::Scene& scene) {
    eng::Node& canvas = scene.CreateRoot("Canvas");
    canvas.rect().StretchToParent();
    canvas.AddComponent<eng::Image>(eng::Color{235, 225, 205, 255});
    for (const Placement place : kPlacements) place(canvas);
    canvas.AddComponent<ErrorLogOnGUIMyTools>();
}
