// The bag's recycle: every white loose part and every white unworn follower equipment piece
// goes for energy in one go.
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "core/CunDangManager.h"
#include "progression/BuJianManager.h"
#include "progression/GoodsManager.h"
#include "progression/UserManager.h"
#include "screens/Panel_BaoGuo.h"

namespace {

// Energy for one follower equipment piece, whatever its level, while a loose part's yield grows
// with its level.
constexpr int kSuiCongNengLiang = 8;

// A damaged negative level must not cost energy.
int BuJianNengLiang(const BuJian& b) { return std::max(0, b.BLevel) / 20 + 5; }

// Position 0 with an empty type asks for loose parts of every type; the quality test then keeps
// only quality 1, white.
std::vector<Ref<BuJian>> WhiteLooseParts() {
    std::vector<Ref<BuJian>> out;
    if (const auto parts = BuJianManager::GetBuJianListByTiaoJian(0, ""))
        for (const auto& b : *parts)
            if (b && b->BPinZhi == 1) out.push_back(b);
    return out;
}

std::vector<Ref<Goods::Goods_SuiCong>> WhiteUnwornPieces() {
    std::vector<Ref<Goods::Goods_SuiCong>> out;
    if (const auto pieces = GoodsManager::GetGoods_SuiCongListByTiaoJian(0, ""))
        for (const auto& p : *pieces)
            if (p && p->GPinZhi == 1) out.push_back(p);
    return out;
}

}  // namespace

void Panel_BaoGuo::DoHuiShou() {
    OpenSureForm(
        "确定要<color=red>吞噬全部品阶为白色的部件和随从装备</color>吗？",
        [this](bool sure) {
            // Nothing is gathered until the player agrees, so HuiShou works on the bag as it
            // stands at that moment.
            if (sure) HuiShou();
        },
        "部件回收确认");
}

void Panel_BaoGuo::HuiShou() {
    // Both lists are complete before the first deletion, so the loops below walk their own copies
    // and not the lists the managers are changing.
    const auto parts = WhiteLooseParts();
    const auto pieces = WhiteUnwornPieces();
    if (parts.empty() && pieces.empty()) {
        OpenWaringForm("没有可供吞噬的部件或随从装备", 0, 1.5f);
        return;
    }
    // A level 45 part yields 45 / 20 + 5 = 7, so together with two equipment pieces at 8 each the
    // sum is 23. The wide type keeps a huge bag from overflowing before the cap below.
    long long sum = 0;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        sum += BuJianNengLiang(**it);
        BuJianManager::DelBuJianOne((*it)->Id);
    }
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
        sum += kSuiCongNengLiang;
        GoodsManager::DelGoods_SuiCong((*it)->Id);
    }
    const int nengLiang = static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max()));
    // Both item lists and the user are saved only after the loops, when the deletions and the
    // energy gain belong together.
    GoodsManager::SaveGoodsList();
    BuJianManager::SaveBuJianList();
    UserManager::AddNengLiang(nengLiang);
    UserManager::SaveUserObj();
    OpenWaringForm("共吞噬<color=red>" + std::to_string(parts.size() + pieces.size()) +
                       "</color>个部件或随从装备，一共获得<color=blue>" + std::to_string(nengLiang) + "</color>点能量",
                   1, 1.5f);
    // The opener refreshes first; the reload then returns the bag to tab "全部" at its first page.
    // It takes the callback by value, so passing the member that it overwrites does no harm.
    if (const auto cb = callback) cb();
    LoadBaoGuoMessage(callback);
}
