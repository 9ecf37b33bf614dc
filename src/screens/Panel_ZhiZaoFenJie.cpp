// Crafting's rules: which recipes a stomach and a level reach, the colour of a recipe's level,
// and breaking equipment down into energy essences.
#include <algorithm>
#include <array>
#include <string_view>

#include "content/BaseManager.h"
#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "progression/GoodsManager.h"
#include "screens/BagEntry.h"
#include "screens/Panel_ZhiZao.h"

namespace {

// Each stomach size and the recipe sizes it can make; any other size makes every recipe.
struct WeiChiCun {
    std::string_view wei;
    std::array<std::string_view, 3> peiFang;
};
constexpr std::array<WeiChiCun, 3> kWeiChiCun = {{
    {"小", {"小", "", ""}},
    {"中", {"小", "中", ""}},
    {"大", {"小", "中", "大"}},
}};

// Equipment levels up to `maxLevel` break into `jingHua`; the value's base counts from `from`.
struct JingHuaTier {
    int maxLevel;
    int from;
    const char* jingHua;
};
constexpr std::array<JingHuaTier, 3> kJingHuaTiers = {{
    {15, 0, "初级能量精华"},
    {30, 15, "次级能量精华"},
    {45, 30, "中级能量精华"},
}};
constexpr JingHuaTier kTopTier{0, 45, "高级能量精华"};

struct PinZhiBonus {
    std::string_view gName;
    int bonus;
};
constexpr std::array<PinZhiBonus, 3> kPinZhiBonus = {{{"绿色装备", 70}, {"蓝色装备", 120}, {"紫色装备", 220}}};
constexpr int kOtherBonus = 20;
constexpr int kJingHuaCost = 50;

// Adds one essence of that kind to the winnings, keeping the order in which kinds were first won.
void AddJingHua(List<Ref<Goods>>& won, const std::string& kind) {
    for (const auto& g : *won)
        if (g->GName_base == kind) {
            ++g->GCount;
            return;
        }
    if (Ref<Goods> g = GoodsManager::CreateGoodsByGoodsBaseName(kind, 1, 1)) won->push_back(g);
}

}  // namespace

bool Panel_ZhiZao::ChiCunKeZhiZao(const std::string& weiChiCun, const std::string& peiFangChiCun) {
    for (const auto& row : kWeiChiCun)
        if (row.wei == weiChiCun)
            return !peiFangChiCun.empty() &&
                   std::find(row.peiFang.begin(), row.peiFang.end(), peiFangChiCun) != row.peiFang.end();
    return true;
}

std::string Panel_ZhiZao::GetPeiFangLevelColor(int peiFangLevel, int userLevel) {
    const int b = peiFangLevel, l = userLevel;
    if (b > l) return "red";
    if (l > b + 6) return "#5B5B5B";
    if (l > b + 3) return "#005757";
    return "#5B4B00";
}

List<Ref<Goods::Goods_ZhiZao>> Panel_ZhiZao::GetPeiFangList(const std::string& gType, const Ref<BuJian>& wei,
                                                            int userLevel) {
    auto out = NewList<Ref<Goods::Goods_ZhiZao>>();
    BaseManager::LoadBaseMessage();
    if (!wei || !BaseManager::list_GoodsZhiZao) return out;
    for (const auto& p : *BaseManager::list_GoodsZhiZao)
        if (p && p->GType == gType && p->GLevel <= userLevel && ChiCunKeZhiZao(wei->BChiCun, p->GChiCun))
            out->push_back(p);
    return out;
}

Ref<Goods::Goods_ZhiZao> Panel_ZhiZao::GetPeiFangByName(const std::string& gName_base) {
    if (gName_base.empty()) return nullptr;
    BaseManager::LoadBaseMessage();
    if (const auto& list = BaseManager::list_GoodsZhiZao)
        for (const auto& p : *list)
            if (p && p->GName_base == gName_base) return p;
    return nullptr;
}

std::pair<std::string, int> Panel_ZhiZao::GetFenJieJingHua(int gLevel) {
    for (const auto& t : kJingHuaTiers)
        if (gLevel <= t.maxLevel) return {t.jingHua, gLevel - t.from};
    return {kTopTier.jingHua, gLevel - kTopTier.from};
}

int Panel_ZhiZao::GetFenJieValue(const Goods& g, int n) {
    int bonus = kOtherBonus;
    for (const auto& b : kPinZhiBonus)
        if (b.gName == g.GName.str()) bonus = b.bonus;
    return (GetFenJieJingHua(g.GLevel).second / 3 + bonus) * n;
}

void Panel_ZhiZao::DoFenJie() {
    AudioManager::PlayYinXiao(AudioManager::YinXiao::点击, false);
    OpenFenJiePicker();
}

void Panel_ZhiZao::FenJieGoods(const IntDict& dic_select) {
    if (!dic_select) return;
    auto won = NewList<Ref<Goods>>();
    for (const auto& [gId, count] : *dic_select) {
        const Ref<Goods> g = BagEntry(gId);
        if (!g) continue;
        // The picker never offers more than a stack holds; a larger count must not pay more.
        const int n = std::clamp(count, 0, std::max(g->GCount, 0));
        const std::string kind = GetFenJieJingHua(g->GLevel).first;
        for (int value = GetFenJieValue(*g, n); value >= MyTool::RollDianOne(1, 100); value -= kJingHuaCost)
            AddJingHua(won, kind);
    }
    GoodsManager::DelGoodsList(dic_select);
    if (won->empty()) {
        OpenWaringForm("<color=red>很遗憾没有获得任何物品！</color>", 2, 1.5f);
    } else {
        std::string text = "获得物品：";
        for (const auto& g : *won) text += "《" + GoodsManager::GetGoodsShowNameByGoodsObj(g, true) + "》";
        GoodsManager::AddGoodsList(won);
        OpenWaringForm(text, 2, 1.5f);
    }
    AfterChange();
}
