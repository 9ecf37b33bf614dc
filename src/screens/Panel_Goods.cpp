/*
 * Shows one item and, if the opener allows it, turns it into energy. LoadGoodsMessage stores the
 * entry, its part record and the callback; the callback serves both as the permission DoTunShi
 * checks and as the refresh TunShiGoods runs. After a confirmed question the entry is taken out,
 * the energy added and the player record saved.
 */
#include "screens/Panel_Goods.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/AudioManager.h"
#include "core/ui/Bind.h"
#include "core/ui/UiFind.h"
#include "core/ui/comScrollText.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "progression/BuJianManager.h"
#include "progression/GoodsManager.h"
#include "progression/UserManager.h"

namespace {

constexpr const char* kBuJian = "部件";
constexpr const char* kSuiCongZhuangBei = "随从装备";

}  // namespace

void Panel_Goods::FindWidgets() {
    const eng::Node& c = uifind::NodeAt(node(), "Canvas/Image_content");
    showTitle = uifind::Ref<eng::Text>(c, "showTitle");
    showContent = uifind::Ref<comScrollText>(c, "comScrollText");
    btn1 = uifind::Ref<eng::Button>(c, "comButton1");
}

void Panel_Goods::LoadGoodsMessage(const Ref<Goods>& gObj_, const Ref<BuJian>& bujianObj_,
                                   std::function<void()> callback_) {
    gObj = gObj_;
    bujianObj = bujianObj_;
    callback = std::move(callback_);
    if (!btn1) FindWidgets();
    showTitle->text = gObj && gObj->GSort == kBuJian ? "部件信息" : "物品信息";
    showContent->setCurrTextShow(GoodsManager::GetGoodsShowMsgByGoodsObj(gObj, bujianObj));
    uikit::Bind(*btn1, [this] { DoTunShi(); });
}

void Panel_Goods::DoTunShi() {
    AudioManager::PlayYinXiao(AudioManager::YinXiao::点击, false);
    if (!callback) {
        OpenWaringForm("一心不可二用，你正在忙别的！", 0, 1.5f);
        return;
    }
    OpenSureForm(
        "采用吞噬的手段获得能量是一种<color=red>最为浪费</color>的方案，确定要这么做吗？",
        [this](bool sure) {
            if (sure) TunShiGoods();
        },
        "操作确认");
}

int Panel_Goods::TunShiNengLiang(const Goods& g) {
    // A damaged stack with a negative count or level must not drain energy, nor a huge one
    // overflow it.
    const long long each = std::max(0, g.GLevel) / 10 + 5;
    // Four items of level 27 give 4 × (27 / 10 + 5) = 4 × 7 = 28; below level 10 each gives 5, and
    // a negative count gives 0.
    const long long total = static_cast<long long>(std::max(0, g.GCount)) * each;
    return static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max()));
}

void Panel_Goods::TakeOut(const Goods& g) {
    // Follower gear has its own removal call, which takes just the identifier and no count.
    if (g.GSort == kSuiCongZhuangBei) {
        GoodsManager::DelGoods_SuiCong(g.GId);
        return;
    }
    // The whole stack goes at once; a part's entry takes its part record with it.
    GoodsManager::DelGoodsOne(g.GId, std::max(1, g.GCount));
    if (g.GSort == kBuJian) BuJianManager::SaveBuJianList();
}

void Panel_Goods::TunShiGoods() {
    // Without an entry there is nothing to take out and nothing to gain.
    if (!gObj) return;
    const Ref<Goods> shown = gObj;
    // Worked out before TakeOut, since the removal may change the count it is based on.
    const int nengLiang = TunShiNengLiang(*shown);
    TakeOut(*shown);
    UserManager::AddNengLiang(nengLiang);
    UserManager::SaveUserObj();
    OpenWaringForm("获得<color=blue>" + std::to_string(nengLiang) + "</color>点能量", 1, 1.5f);
    // Runs after the removal, so the opener refreshes without the entry. The copy keeps the
    // function alive even if the call replaces the member.
    if (const auto cb = callback) cb();
    node().SetActive(false);
}
