// Raises a follower buys with its training coins: the caps by kind and size, the offers, and
// applying one.
#include <vector>

#include "content/GuaiWuManager.h"
#include "progression/ProgressionDetail.h"
#include "progression/TiShengTables.h"
#include "progression/UserManager.h"

namespace {

// A size without a row gives null, which SuiCongTiShengCaps turns into caps of 0.
const progression::TiXingBeiLv* BeiLvOf(const std::string& tiXing) {
    for (const progression::TiXingBeiLv& b : progression::TiXingBeiLvTable()) {
        if (tiXing == b.tiXing) return &b;
    }
    return nullptr;
}

// The follower must have a monster, since it is dereferenced unchecked; callers get theirs from
// RaisableFollower.
IntDict CapsOf(const User::UGuaiWuModel& follower) {
    const GuaiWu& g = *follower.GuaiWuObj;
    return UserManager::GetTiShengShangXianDicList_SuiCong(g.GName_base, g.GTiXing);
}

// Null means the attribute was never raised, which callers treat as a raise of 0.
Ref<User::UTiShengValue> RaiseOf(const User::UGuaiWuModel& follower, const std::string& tSort) {
    return progression::FindFirst(follower.GShuXingUpList,
                                  [&](const User::UTiShengValue& t) { return t.TSort == tSort; });
}

// Only a follower with a monster can be raised; the roster never holds one without.
Ref<User::UGuaiWuModel> RaisableFollower(const std::string& gId) {
    Ref<User::UGuaiWuModel> follower = UserManager::GetUserGuaiWuModelById(gId);
    return follower && follower->GuaiWuObj ? follower : nullptr;
}

}  // namespace

IntDict progression::SuiCongTiShengCaps(const GuaiWu::GuaiWu_Base* kind, const std::string& tiXing) {
    const progression::TiXingBeiLv* beiLv = BeiLvOf(tiXing);
    IntDict caps = NewDict<int>();
    for (const progression::SuiCongTiSheng& t : progression::SuiCongTiShengTable()) {
        // Life has a multiple of its own and all other attributes share one. A life multiple of 3
        // on a base life of 50, for instance, caps the raise at 150.
        const int multiple = !beiLv ? 0 : (std::string_view(t.tSort) == "生命" ? beiLv->life : beiLv->other);
        // Widened before multiplying, so the product of two ints cannot overflow.
        const long long cap = kind ? static_cast<long long>(multiple) * (kind->*t.baseValue) : 0;
        // Every attribute of the table gets an entry, even with cap 0. A missing key therefore
        // means an unknown attribute, not one that is closed.
        caps->Set(t.tSort, progression::SumToInt(cap, 0));
    }
    return caps;
}

IntDict UserManager::GetTiShengShangXianDicList_SuiCong(const std::string& gName_base, const std::string& tiXing) {
    const Ref<GuaiWu::GuaiWu_Base> kind = GuaiWuManager::GetGuaiWu_BaseByName(gName_base);
    // An unknown kind is logged but still gives a full dictionary of zeros, so callers need no
    // null check and simply find nothing to raise.
    if (!kind) eng::Log::Error("没有名为[" + gName_base + "]的怪物种类，随从的属性提升上限都为0");
    return progression::SuiCongTiShengCaps(kind.get(), tiXing);
}

// Only draws offers; the follower stays unchanged until one of them is passed to
// DoTiShengShuXing_SuiCong.
List<Ref<User::UTiShengValue>> UserManager::ChouQuKeTiShengShuXing_SuiCong(const std::string& gId, int getCount) {
    List<Ref<User::UTiShengValue>> offers = NewList<Ref<User::UTiShengValue>>();
    const Ref<User::UGuaiWuModel> follower = RaisableFollower(gId);
    if (!follower) return offers;
    const IntDict caps = CapsOf(*follower);
    List<Str> open = NewList<Str>();
    for (const auto& [tSort, cap] : *caps) {
        const Ref<User::UTiShengValue> raise = RaiseOf(*follower, tSort);
        // Leaves out attributes with cap 0 and those already raised to their cap.
        if (cap > 0 && (!raise || raise->TValue < cap)) open->push_back(Str(tSort));
    }
    const List<Str> chosen = MyTool::RollDianFromList(open, getCount);
    for (const Str& tSort : *chosen) {
        const progression::TiShengRange range = progression::TiShengRangeOf(tSort);
        auto offer = New<User::UTiShengValue>();
        offer->TSort = tSort;
        // The roll does not look at the room left under the cap; the cut is made when the offer is
        // applied.
        offer->TValue = MyTool::RollDianOne(range.low, range.high);
        offers->push_back(offer);
    }
    return offers;
}

void UserManager::DoTiShengShuXing_SuiCong(const std::string& gId, const Ref<User::UTiShengValue>& currTiSheng) {
    const Ref<User::UGuaiWuModel> follower = RaisableFollower(gId);
    if (!follower || !currTiSheng) return;
    const IntDict caps = CapsOf(*follower);
    const int* cap = caps->find(currTiSheng->TSort);
    if (!cap) {
        eng::Log::Error("随从不能提升属性[" + currTiSheng->TSort + "]");
        return;
    }
    // Reached only after the attribute was found among the caps, so a refused raise leaves no
    // empty entry behind.
    if (!follower->GShuXingUpList) follower->GShuXingUpList = NewList<Ref<User::UTiShengValue>>();
    Ref<User::UTiShengValue> raise = RaiseOf(*follower, currTiSheng->TSort);
    if (!raise) {
        raise = New<User::UTiShengValue>();
        raise->TSort = currTiSheng->TSort;
        raise->TValue = 0;
        follower->GShuXingUpList->push_back(raise);
    }
    // With 48 stored, a cap of 50 and an offer of 5, the result is 50.
    raise->TValue = std::min(progression::SumToInt(raise->TValue, currTiSheng->TValue), *cap);
    // A life raise stored before its cap fell (the kind or size changed) is cut back too.
    const Ref<User::UTiShengValue> life = RaiseOf(*follower, "生命");
    const int* lifeCap = caps->find("生命");
    // Has no effect when life was the attribute just raised, since that was held to the same cap
    // above.
    if (life && lifeCap && life->TValue > *lifeCap) life->TValue = *lifeCap;
    // Saves the raise with the whole roster. No coins are taken in this method.
    SaveUserGuaiWuList();
}
