// The bag file, making bag entries, and the queries over the bag.
#include "content/BaseManager.h"
#include "core/CunDangManager.h"
#include "engine/Guid.h"
#include "progression/GoodsManager.h"
#include "progression/ProgressionDetail.h"

using progression::FindFirst;

// Loads and saves the live bag, builds entries for it and answers queries over it. All of it works
// on the list held by CunDangManager, which has to be read before the queries find anything. The
// two Create methods only build an entry and leave storing it to the caller. A part's entry is
// tied to its part record through GBuJianId, and GPosition tells the fused entry (1) from the
// others (0).
SaveReadStatus GoodsManager::ReadGoodsListSave() {
    return progression::ReadSlotList(SaveSlots::kGoodsList, "背包", CunDangManager::currGoodsList);
}

void GoodsManager::SaveGoodsList() { MyTool::SaveObjAsJson(CunDangManager::currGoodsList, SaveSlots::kGoodsList); }

Ref<Goods> GoodsManager::CreateGoodsByGoodsBaseName(const std::string& goodsName_Base, int count, int gLevel) {
    // The name must match the catalogue exactly, and the first such row supplies level, sort and
    // description.
    const Ref<Goods::Goods_Base> row =
        FindFirst(BaseManager::list_GoodsBase, [&](const Goods::Goods_Base& r) { return r.GName == goodsName_Base; });
    if (!row) {
        eng::Log::Error("根据基础物品名称[" + goodsName_Base + "]创建物品对象失败");
        return nullptr;
    }
    auto goods = New<Goods>();
    goods->GId = eng::NewGuid();
    goods->GName_base = goodsName_Base;
    goods->GName = goodsName_Base;
    goods->GCount = count;
    // A catalogue level of 0 means the kind has none: a row at 0 with gLevel 30 gives 30, while a
    // row at 20 stays 20 whatever gLevel says.
    goods->GLevel = row->GLevel != 0 ? row->GLevel : gLevel;
    // The empty id marks an entry without a part, so DelGoodsList looks for no part record when
    // the stack runs out.
    goods->GBuJianId = "";
    goods->GSort = row->GSort;
    goods->GDesc = row->GDesc;
    goods->GPosition = 0;
    return goods;
}

Ref<Goods> GoodsManager::CreateGoodsByBuJianObj(const Ref<BuJian>& currBuJian) {
    if (!currBuJian) {
        eng::Log::Error("没有部件，不能创建部件的背包条目");
        return nullptr;
    }
    auto goods = New<Goods>();
    goods->GId = eng::NewGuid();
    goods->GName_base = currBuJian->BType;
    goods->GName = currBuJian->BName;
    goods->GCount = 1;
    goods->GLevel = currBuJian->BLevel;
    // This link is what lets DelGoodsList remove the part record together with its entry.
    goods->GBuJianId = currBuJian->Id;
    goods->GSort = "部件";
    goods->GPosition = 0;
    return goods;  // GDesc stays unset: a part's description is the part's own
}

List<Ref<Goods>> GoodsManager::GetGoodsListByTiaoJian(int position, const std::string& gSort,
                                                     const std::string& baseName) {
    // Callers get an empty list, not null, when the bag is unset.
    List<Ref<Goods>> found = NewList<Ref<Goods>>();
    if (!CunDangManager::currGoodsList) return found;
    for (const Ref<Goods>& g : *CunDangManager::currGoodsList) {
        if (!g || g->GPosition != position) continue;
        if (!gSort.empty() && g->GSort != gSort) continue;
        if (!baseName.empty() && g->GName_base != baseName) continue;
        found->push_back(g);
    }
    return found;
}

bool GoodsManager::ChangeBuJianByGoods(const Ref<Goods>& currGoods) {
    if (!currGoods || currGoods->GSort != "部件") return false;
    const Ref<User>& user = CunDangManager::currUserObj;
    if (!user) return false;
    // Fusing needs the part type unlocked on the player record. A part's entry keeps its type in
    // GName_base, which is why that is compared with BType.
    const Ref<User::BuJianJiHuoModel> unlock = FindFirst(
        user->UJieSuoBuJianList, [&](const User::BuJianJiHuoModel& m) { return m.BType == currGoods->GName_base; });
    if (!unlock || !unlock->IsJieSuo) return false;
    const Ref<Goods> fused = FindFirst(CunDangManager::currGoodsList, [&](const Goods& g) {
        return g.GName_base == currGoods->GName_base && !g.GBuJianId.IsNullOrEmpty() && g.GPosition == 1;
    });
    // The old entry is released before the new one is marked. If currGoods is itself the fused
    // entry, both writes hit the same object and it ends at 1; in the reverse order it would end
    // at 0.
    if (fused) fused->GPosition = 0;
    currGoods->GPosition = 1;
    // Only the live entries have changed; nothing is written here, so the caller has to save the
    // bag.
    return true;
}
