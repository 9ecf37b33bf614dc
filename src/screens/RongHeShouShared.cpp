/*
 * Searches the live player record, bag and parts for the fusion-beast screens. Each lookup returns
 * the first match in list order and gives null when the list or the match is missing, so callers
 * must test the result.
 */
#include "screens/RongHeShouShared.h"

#include "core/CunDangManager.h"
#include "progression/BuJianManager.h"

namespace ronghe {

Ref<BuJian> FusedPart(const std::string& bType) {
    const List<Ref<BuJian>> parts = BuJianManager::GetBuJianListByTiaoJian(1, bType);
    return parts && !parts->empty() ? parts->front() : nullptr;
}

Ref<User::URongHeShouBuJianModel> ChosenSkill(const std::string& bType) {
    const Ref<User>& user = CunDangManager::currUserObj;
    if (!user || !user->URongHeShouBuJianList) return nullptr;
    // Null entries in the stored list are skipped, not treated as its end.
    for (const auto& m : *user->URongHeShouBuJianList)
        if (m && m->BType == bType) return m;
    return nullptr;
}

Ref<Goods> FirstGoodsNamed(const std::string& gName) {
    if (const auto& bag = CunDangManager::currGoodsList)
        for (const auto& g : *bag)
            if (g && g->GName == gName) return g;
    return nullptr;
}

}  // namespace ronghe
