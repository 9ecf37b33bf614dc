// Storing parts with their bag entries, equipping and unequipping, deleting, and the listings
// that start from the bag.
#include <algorithm>
#include <vector>

#include "core/CunDangManager.h"
#include "engine/Log.h"
#include "progression/BuJianManager.h"
#include "progression/GoodsManager.h"
#include "progression/ProgressionDetail.h"
#include "progression/UserManager.h"

using progression::FindFirst;

namespace {

bool IsEntryOf(const Goods& g, const std::string& buJianId) { return g.GBuJianId == buJianId; }

bool IsStored(const Ref<BuJian>& part) {
    // Parts are compared by id, not by object, so a second object carrying a stored id counts as
    // stored. The part must not be null.
    return FindFirst(CunDangManager::currBuJianList, [&](const BuJian& b) { return b.Id == part->Id; }) != nullptr;
}

// An empty id would match the entry of every ordinary item (their GBuJianId is ""), so the
// pair repair would sweep the bag: refuse it outright.
bool UsablePartId(const std::string& buJianId, const std::string& doing) {
    if (!buJianId.empty()) return true;
    eng::Log::Error("部件编号为空，" + doing + "没有进行");
    return false;
}

void TakeFollowersOffDeployment() {
    const List<Ref<User::UGuaiWuModel>>& roster = CunDangManager::currUserGuaiWuList;
    if (!roster) return;
    for (const Ref<User::UGuaiWuModel>& m : *roster) {
        // The flags are cleared in memory for the whole roster first, then written once.
        if (m) m->IsChuZhan = false;
    }
    UserManager::SaveUserGuaiWuList();
}

void RemoveRecordWithoutEntry(const std::string& buJianId) {
    List<Ref<BuJian>>& parts = CunDangManager::currBuJianList;
    if (!parts) return;
    auto it = std::find_if(parts->begin(), parts->end(), [&](const Ref<BuJian>& b) { return b && b->Id == buJianId; });
    // The file is written only when a record was really removed.
    if (it == parts->end()) return;
    parts->erase(it);
    BuJianManager::SaveBuJianList();
}

}  // namespace

void BuJianManager::AddBuJianList(const List<Ref<BuJian>>& list) {
    // Both lists must have been read before a part is stored; with only one of them the part and
    // its bag entry could not be added as a pair.
    if (!CunDangManager::currBuJianList || !CunDangManager::currGoodsList) {
        progression::LogListNotRead(CunDangManager::currBuJianList ? "背包" : "部件列表", "加入部件");
        return;
    }
    std::vector<Ref<BuJian>> fresh;
    auto entries = NewList<Ref<Goods>>();
    if (list) {
        for (const Ref<BuJian>& part : *list) {
            if (!part) continue;
            // New parts join the live list only after the loop, so IsStored cannot see a part that
            // appears twice in the same call; this check catches the second one.
            const bool twice = std::any_of(fresh.begin(), fresh.end(), [&](const Ref<BuJian>& b) { return b->Id == part->Id; });
            if (twice || IsStored(part)) {
                eng::Log::Error("部件[" + part->BName + "]已经存入，不再加入一次");
                continue;
            }
            fresh.push_back(part);
            entries->push_back(GoodsManager::CreateGoodsByBuJianObj(part));
        }
    }
    // The parts are held before the bag names them: a save that fails (and throws) after its
    // dialog then never leaves a bag entry whose part is missing.
    CunDangManager::currBuJianList->insert(CunDangManager::currBuJianList->end(), fresh.begin(), fresh.end());
    GoodsManager::AddGoodsList(entries);
    SaveBuJianList();
    GoodsManager::SaveGoodsList();
}

void BuJianManager::ZhuangBeiBuJian(const std::string& gId) {
    const Ref<Goods> entry = FindFirst(CunDangManager::currGoodsList, [&](const Goods& g) { return g.GId == gId; });
    if (!entry) return;
    // The entry found is the live one in the bag, so the change is in place before the save below
    // writes it.
    entry->GPosition = 1;
    GoodsManager::SaveGoodsList();
}

void BuJianManager::XieZaiBuJian(const std::string& buJianId) {
    if (!UsablePartId(buJianId, "卸下部件")) return;
    // This refers to the live bag, so the erase below takes the surplus entries out of the bag
    // itself.
    const List<Ref<Goods>>& bag = CunDangManager::currGoodsList;
    if (!bag) {
        progression::LogListNotRead("背包", "卸下部件");
        return;
    }
    auto first = std::find_if(bag->begin(), bag->end(), [&](const Ref<Goods>& g) { return g && IsEntryOf(*g, buJianId); });
    if (first == bag->end()) {
        RemoveRecordWithoutEntry(buJianId);
        return;
    }
    const Ref<Goods> entry = *first;
    // The search starts after the first match, so exactly one entry stays. With three entries for
    // one part the first is kept and put back at position 0, and the other two go, even if one of
    // them was the fused one.
    bag->erase(std::remove_if(std::next(first), bag->end(),
                              [&](const Ref<Goods>& g) { return g && IsEntryOf(*g, buJianId); }),
               bag->end());
    entry->GPosition = 0;
    GoodsManager::SaveGoodsList();
    // A spare brain leaving the bag must not send the followers home while another brain
    // stays fused and still holds them.
    if (entry->GName_base == "大脑" && !GetBuJianByTypeHasZhuangBei("大脑")) TakeFollowersOffDeployment();
}

void BuJianManager::DelBuJianOne(const std::string& bujianId) {
    if (!UsablePartId(bujianId, "删除部件")) return;
    // Unequipping first reduces the part to a single entry and releases the followers if this was
    // the last fused brain, so removing one entry below is enough.
    XieZaiBuJian(bujianId);
    // The entry is looked up again because unequipping may have found none and dropped the
    // orphaned record instead. After a normal removal the caller still has to write the part list,
    // as BuJianQiangHua does.
    const Ref<Goods> entry =
        FindFirst(CunDangManager::currGoodsList, [&](const Goods& g) { return IsEntryOf(g, bujianId); });
    if (entry) GoodsManager::DelGoodsOne(entry->GId, 1);
}

List<Ref<BuJian>> BuJianManager::GetBuJianListByTiaoJian(int position, const std::string& bType) {
    // The result is a new list, empty but not null when the bag has not been read. Changing the
    // list leaves the bag alone, while changing a part in it changes the stored record.
    auto found = NewList<Ref<BuJian>>();
    if (!CunDangManager::currGoodsList) return found;
    for (const Ref<Goods>& g : *CunDangManager::currGoodsList) {
        if (!g || g->GBuJianId.IsNullOrEmpty() || g->GPosition != position) continue;
        const Ref<BuJian> part = GetBuJianById(g->GBuJianId);
        // An entry whose record is missing is passed over, so the result can be shorter than the
        // number of matching entries.
        if (!part) continue;
        if (bType.empty() || part->BType == bType) found->push_back(part);
    }
    return found;
}

Ref<BuJian> BuJianManager::GetBuJianById(const std::string& Id) {
    return FindFirst(CunDangManager::currBuJianList, [&](const BuJian& b) { return b.Id == Id; });
}

Ref<BuJian> BuJianManager::GetBuJianByTypeHasZhuangBei(const std::string& bType) {
    // The type is matched against the entry's GName_base, not the record's BType as in the listing
    // above, so part entries must carry their type there. If the first fused entry has lost its
    // record the answer is null, even when a later one is intact.
    const Ref<Goods> entry = FindFirst(CunDangManager::currGoodsList,
                                       [&](const Goods& g) { return g.GName_base == bType && g.GPosition == 1; });
    if (!entry) return nullptr;
    return GetBuJianById(entry->GBuJianId);
}
