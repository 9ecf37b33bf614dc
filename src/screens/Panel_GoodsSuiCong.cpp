/*
 * Shows the detail text of one follower-gear piece and lets the player destroy it after a
 * confirmation. A load stores the piece and the opener's callback, fills the text and binds the
 * button to DoCuiHui. On a yes, the piece is deleted by its Id, the callback runs and the screen
 * hides. The builder at the end lays out the dialog whose node names the first load looks up.
 */
#include "screens/Panel_GoodsSuiCong.h"

#include "core/AudioManager.h"
#include "core/ui/UiFind.h"
#include "core/ui/UiKit.h"
#include "core/ui/comScrollText.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "progression/GoodsManager.h"
#include "runs/LiLianLayoutKit.h"

void Panel_GoodsSuiCong::LoadSuiCongGoodsMesage(const Ref<Goods::Goods_SuiCong>& sObj, std::function<void()> callback_) {
    // The lookup runs once, with btn_1 as the flag. It is assigned last, after the text widget has
    // been found.
    if (!btn_1) {
        const eng::Node& c = uifind::NodeAt(node(), "Canvas/Image_content");
        show_content = uifind::Ref<comScrollText>(c, "comScrollText");
        btn_1 = uifind::Ref<eng::Button>(c, "comButton1");
    }
    currObj = sObj;
    callback = std::move(callback_);
    // Without a piece there is nothing to show or destroy, so the screen logs the error and hides
    // itself. The early return also keeps a null piece from reaching DoCuiHui through a fresh
    // binding.
    if (!currObj) {
        eng::Log::Error("随从装备详情：没有装备对象");
        node().SetActive(false);
        return;
    }
    show_content->setCurrTextShow(GoodsManager::GetGoods_SuiCongShowMsg(currObj));
    // The button lives on between loads. Without clearing it, a second load would leave two
    // listeners and one click would ask twice.
    btn_1->onClick.RemoveAllListeners();
    btn_1->onClick.AddListener([this] { DoCuiHui(); });
}

void Panel_GoodsSuiCong::DoCuiHui() {
    // The answer comes later, so the dialog keeps its own reference to the piece. The piece
    // destroyed is then the one named in the question, even if currObj has changed meanwhile.
    const Ref<Goods::Goods_SuiCong> piece = currObj;
    OpenSureForm(
        "确定要<color=red>摧毁《" + GoodsManager::GetGoods_SuiCongShowName(piece) + "》</color>吗？",
        [this, piece](bool sure) {
            if (!sure) return;
            AudioManager::PlayYinXiao(AudioManager::YinXiao::打造, false);
            GoodsManager::DelGoods_SuiCong(piece->Id);
            // The callback runs after the deletion, so an opener that reloads its slots in it
            // finds this one empty. It is called through a copy, which stays valid if the member
            // is replaced during the call.
            if (const auto cb = callback) cb();
            node().SetActive(false);
        },
        "操作确认");
}

eng::Node& BuildPanel_GoodsSuiCong(eng::Node& canvas) {
    // "comButton1" must stay the same as the name looked up in LoadSuiCongGoodsMesage.
    eng::Node& root = lilian::TextActionDialog(canvas, "Panel_GoodsSuiCong",
                                               {.panel = {110.f, 380.f, 860.f, 1080.f},
                                                .title = "随从装备",
                                                .text = {40.f, 120.f, 780.f, 780.f},
                                                .textSize = 36,
                                                .button = "comButton1",
                                                .buttonRect = {250.f, 940.f, 360.f, 110.f},
                                                .caption = "<color=red>摧 毁</color>"});
    return uikit::HiddenWith<Panel_GoodsSuiCong>(root);
}
