// Adding items to the bag under the stacking rules, and taking them out by count.
#include <algorithm>
#include <vector>

#include "core/CunDangManager.h"
#include "core/NumberText.h"
#include "progression/GoodsManager.h"
#include "progression/ProgressionDetail.h"
#include "progression/UserManager.h"

namespace {

bool IsChuanSongJuanZhou(const Goods& g) { return g.GName.str().starts_with("传送卷轴"); }

bool InBag(const List<Ref<Goods>>& bag, const Ref<Goods>& g) {
    return std::find(bag->begin(), bag->end(), g) != bag->end();
}

// The grade a "随从装备" entry carries in GDesc, as a whole decimal number (blanks around it
// allowed); nothing for anything else.
std::optional<int> ParseGrade(const Str& desc) { return ParseNumberText<int>(desc.str()); }

// Every unit of a "随从装备" entry becomes a new piece of its kind and grade, with values of its own.
void AddAsSuiCongPieces(const Goods& g, int count) {
    const std::optional<int> grade = ParseGrade(g.GDesc);
    if (!grade || *grade < 1 || *grade > 5) {
        eng::Log::Error("随从装备[" + g.GName + "]的品质[" + g.GDesc + "]不是1到5的数字，没有加入");
        return;
    }
    const Ref<Goods::Goods_SuiCong_Base> kind = GoodsManager::GetGoods_SuiCong_BaseByName(g.GName);
    if (!kind) {
        eng::Log::Error("没有名为[" + g.GName + "]的随从装备，没有加入");
        return;
    }
    const List<Ref<Goods::Goods_SuiCong>>& gear = CunDangManager::currSuiCongGoodsList;
    if (!gear) {
        progression::LogListNotRead("随从装备列表", "加入随从装备");
        return;
    }
    // The list must stay one its reader takes again: a damaged count gets the room that is left.
    const std::size_t room = rec::kMaxSavedListItems - std::min(gear->size(), rec::kMaxSavedListItems);
    if (count > 0 && static_cast<std::size_t>(count) > room) {
        eng::Log::Error("随从装备[" + g.GName + "]要加入" + std::to_string(count) + "件，随从装备列表只能再放" +
                        std::to_string(room) + "件");
        count = static_cast<int>(room);
    }
    for (int i = 0; i < count; ++i) {
        if (Ref<Goods::Goods_SuiCong> piece = GoodsManager::CreateSuiCongGoodsByBaseObj(kind, *grade)) gear->push_back(piece);
    }
    // One write for the whole grant, not one for each piece of it.
    if (count > 0) GoodsManager::SaveSuiCongGoodsList();
}

// `count` is the item's count as it was handed in: when one object comes twice, the second
// time it must add what the caller meant, not what the first pass made of it.
void AddOne(const List<Ref<Goods>>& bag, const Ref<Goods>& g, int count) {
    if (IsChuanSongJuanZhou(*g)) {
        UserManager::AddChuanSong(g->GDesc == "可实现地图的定点传送" ? "地图" : "副本", g->GName, count);
        return;
    }
    if (g->GSort == "部件") {
        if (InBag(bag, g)) {
            eng::Log::Error("部件[" + g->GName + "]的背包条目已经在背包里，不再加入一次");
            return;
        }
        bag->push_back(g);
        return;
    }
    if (g->GSort == "随从装备") {
        AddAsSuiCongPieces(*g, count);
        return;
    }
    const Ref<Goods> stack = progression::FindFirst(
        bag, [&](const Goods& e) { return e.GName == g->GName && e.GLevel == g->GLevel; });
    if (stack) {
        stack->GCount = progression::SumToInt(stack->GCount, count);
    } else {
        bag->push_back(g);
    }
}

}  // namespace

void GoodsManager::AddGoodsOne(const Ref<Goods>& goods) { AddGoodsList(NewList<Ref<Goods>>({goods})); }

void GoodsManager::AddGoodsList(const List<Ref<Goods>>& list_goods) {
    const List<Ref<Goods>> bag = CunDangManager::currGoodsList;
    if (!bag) {
        progression::LogListNotRead("背包", "加入物品");
        return;
    }
    // A copy of the handles and counts: the list handed in may be the bag itself.
    std::vector<std::pair<Ref<Goods>, int>> items;
    if (list_goods) {
        for (const Ref<Goods>& g : *list_goods) {
            if (g) items.emplace_back(g, g->GCount);
        }
    }
    for (const auto& [g, count] : items) AddOne(bag, g, count);
    SaveGoodsList();
    UserManager::SaveUserObj();
}

void GoodsManager::DelGoodsOne(const std::string& gId, int count) {
    IntDict dic = NewDict<int>();
    dic->Set(gId, count);
    DelGoodsList(dic);
}

void GoodsManager::DelGoodsList(const IntDict& dic_goods) {
    const List<Ref<Goods>> bag = CunDangManager::currGoodsList;
    if (!bag) {
        progression::LogListNotRead("背包", "取出物品");
        return;
    }
    if (dic_goods) {
        for (const auto& [gId, count] : *dic_goods) {
            auto it = std::find_if(bag->begin(), bag->end(), [&](const Ref<Goods>& g) { return g && g->GId == gId; });
            if (it == bag->end()) continue;
            const Ref<Goods> entry = *it;
            const long long left = static_cast<long long>(entry->GCount) - count;
            if (left > 0) {
                entry->GCount = progression::SumToInt(left, 0);
                continue;
            }
            if (!entry->GBuJianId.IsNullOrEmpty() && CunDangManager::currBuJianList) {
                auto& parts = *CunDangManager::currBuJianList;
                auto part = std::find_if(parts.begin(), parts.end(),
                                         [&](const Ref<BuJian>& b) { return b && b->Id == entry->GBuJianId; });
                if (part != parts.end()) parts.erase(part);
            }
            bag->erase(it);
        }
    }
    SaveGoodsList();
}
