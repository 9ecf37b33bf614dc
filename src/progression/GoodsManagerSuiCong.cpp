// The gear list of follower equipment: its file, adding, finding and deleting pieces.
#include "core/CunDangManager.h"
#include "progression/GoodsManager.h"
#include "progression/ProgressionDetail.h"

using progression::FindFirst;

namespace {

// Keeps the list of follower equipment: reads and writes its file, and adds, finds and removes
// pieces. Gear() returns a reference to the list CunDangManager holds, so every change made
// through it is seen by all other users of that list. A piece's GPosition holds the id of the
// follower wearing it and is empty while nobody does, which the queries and the deletion by
// follower both rest on. Adding and deleting save the file themselves.
List<Ref<Goods::Goods_SuiCong>>& Gear() { return CunDangManager::currSuiCongGoodsList; }

}  // namespace

SaveReadStatus GoodsManager::ReadSuiCongGoodsListSave() {
    return progression::ReadSlotList(SaveSlots::kSuiCongGoodsList, "随从装备", Gear());
}

void GoodsManager::SaveSuiCongGoodsList() { MyTool::SaveObjAsJson(Gear(), SaveSlots::kSuiCongGoodsList); }

void GoodsManager::AddGoods_SuiCong(const Ref<SuiCong>& currObj) {
    if (!currObj) return;
    if (!Gear()) {
        progression::LogListNotRead("随从装备列表", "加入随从装备");
        return;
    }
    // The handle itself is stored and not checked against the list, so adding the same piece twice
    // lists it twice.
    Gear()->push_back(currObj);
    SaveSuiCongGoodsList();
}

Ref<GoodsManager::SuiCong> GoodsManager::GetGoods_SuiCongById(const std::string& Id) {
    return FindFirst(Gear(), [&](const SuiCong& s) { return s.Id == Id; });
}

List<Ref<GoodsManager::SuiCong>> GoodsManager::GetGoods_SuiCongListByTiaoJian(int getType, const std::string& gSortName) {
    List<Ref<SuiCong>> found = NewList<Ref<SuiCong>>();
    // Any getType other than 0 or 1 ends here with an empty list, so the comparison below only has
    // to tell two cases apart.
    if (!Gear() || (getType != 0 && getType != 1)) return found;
    for (const Ref<SuiCong>& s : *Gear()) {
        if (!s) continue;
        const bool worn = !s->GPosition.IsNullOrEmpty();
        // With getType 1 the unworn pieces are skipped, with 0 the worn ones.
        if (worn != (getType == 1)) continue;
        if (!gSortName.empty() && s->GSort != gSortName) continue;
        found->push_back(s);
    }
    return found;
}

// An empty id names no follower: unworn pieces carry the empty text and must not match it.
Ref<GoodsManager::SuiCong> GoodsManager::GetGoods_SuiCongByGuaiWuId(const std::string& guaiWuId,
                                                                   const std::string& gSortName) {
    if (guaiWuId.empty()) return nullptr;
    return FindFirst(Gear(), [&](const SuiCong& s) { return s.GPosition == guaiWuId && s.GSort == gSortName; });
}

List<Ref<GoodsManager::SuiCong>> GoodsManager::GetGoods_SuiCongByGuaiWuId(const std::string& guaiWuId) {
    List<Ref<SuiCong>> found = NewList<Ref<SuiCong>>();
    if (!Gear() || guaiWuId.empty()) return found;
    for (const Ref<SuiCong>& s : *Gear()) {
        if (s && s->GPosition == guaiWuId) found->push_back(s);
    }
    return found;
}

void GoodsManager::DelGoods_SuiCong(const std::string& Id) {
    if (!Gear()) {
        progression::LogListNotRead("随从装备列表", "删除随从装备");
        return;
    }
    auto& gear = *Gear();
    // Stops at the first piece with this Id, so one call removes one piece at most.
    auto it = std::find_if(gear.begin(), gear.end(), [&](const Ref<SuiCong>& s) { return s && s->Id == Id; });
    if (it != gear.end()) gear.erase(it);
    SaveSuiCongGoodsList();
}

void GoodsManager::DelGoods_SuiCongByGuaiWuId(const std::string& guaiWuId) {
    // The empty id must be refused: it equals the GPosition of unworn pieces, and going on would
    // delete every one of them.
    if (!Gear() || guaiWuId.empty()) return;
    auto& gear = *Gear();
    const auto worn = [&](const Ref<SuiCong>& s) { return s && s->GPosition == guaiWuId; };
    // remove_if moves the kept pieces to the front in their old order and returns where the
    // leftovers start; the erase below cuts those off. Without it the list would keep its old
    // length.
    const auto firstGone = std::remove_if(gear.begin(), gear.end(), worn);
    // Nothing was worn by this follower, so the list is unchanged and the file write is saved.
    if (firstGone == gear.end()) return;
    gear.erase(firstGone, gear.end());
    SaveSuiCongGoodsList();
}
