// Implement spirits: the file, making and choosing spirits, lighting slots and drawing offers.
#include <algorithm>
#include <set>

#include "content/BaseManager.h"
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "engine/Guid.h"
#include "engine/Log.h"
#include "progression/ProgressionDetail.h"
#include "progression/QiHunManager.h"

using progression::FindFirst;

namespace {

// Serves as both the price of the first lighting and the increase for each ability already held.
constexpr int kHunLiBuChang = 200;

// Both conditions are needed: a slot that is lit but empty, or filled but unlit, does not count as
// holding an ability.
bool HoldsAbility(const QiHun::QiHunBuJian& slot) { return slot.BIsJiHuo && slot.BNengLiObj != nullptr; }

// Every ability name on the spirit, lit or not: none of them may be offered again.
std::set<std::string> TakenNames(const QiHun& spirit) {
    std::set<std::string> taken;
    if (!spirit.QBuJianList) return taken;
    for (const Ref<QiHun::QiHunBuJian>& slot : *spirit.QBuJianList) {
        if (slot && slot->BNengLiObj) taken.insert(slot->BNengLiObj->NName.str());
    }
    return taken;
}

// The distinct catalogue names not yet taken: the most a draw can still hand out.
std::size_t RemainingCount(const List<Ref<QiHun::QiHunNengLi>>& catalogue, const std::set<std::string>& taken) {
    // A set counts a name once even if several catalogue rows share it, matching the draw, which
    // hands out each name once. The catalogue itself must not be null; the caller checks that
    // first.
    std::set<std::string> open;
    for (const Ref<QiHun::QiHunNengLi>& row : *catalogue) {
        if (row && !taken.contains(row->NName.str())) open.insert(row->NName.str());
    }
    return open.size();
}

}  // namespace

SaveReadStatus QiHunManager::ReadQiHunList() {
    return progression::ReadSlotList(SaveSlots::kQiHunList, "器魂", CunDangManager::currQiHunList);
}

void QiHunManager::SaveQiHunList() {
    progression::SaveSlotList(CunDangManager::currQiHunList, SaveSlots::kQiHunList, "器魂列表", "保存器魂");
}

Ref<QiHun> QiHunManager::CreateQiHunObj(const std::string& qName) {
    auto spirit = New<QiHun>();
    spirit->Id = eng::NewGuid();
    spirit->QName = qName;
    spirit->QIsUsing = false;
    spirit->QBuJianList = NewList<Ref<QiHun::QiHunBuJian>>();
    const User* user = progression::CurrUser("给器魂建立部件槽");
    // Without a player record or unlock list the spirit is still returned, with an empty slot list
    // rather than a null one.
    if (!user || !user->UJieSuoBuJianList) return spirit;
    for (const Ref<User::BuJianJiHuoModel>& unlock : *user->UJieSuoBuJianList) {
        if (!unlock) continue;
        auto slot = New<QiHun::QiHunBuJian>();
        // Only the part type is copied from the unlock entry; whether the player has unlocked it
        // is not looked at, so locked types get a slot as well.
        slot->BType = unlock->BType;
        slot->BIsJiHuo = false;
        spirit->QBuJianList->push_back(slot);
    }
    return spirit;
}

void QiHunManager::AddQiHunObj(const Ref<QiHun>& qiHun) {
    if (!qiHun) return;
    List<Ref<QiHun>>& list = CunDangManager::currQiHunList;
    if (!list) {
        progression::LogListNotRead("器魂列表", "加入器魂");
        return;
    }
    list->push_back(qiHun);
    // The size is tested after the append, so 1 means the list was empty before. This must come
    // before the save, because putting a spirit in use does not write the file itself.
    if (list->size() == 1) QiYongQiHun(qiHun->Id);
    SaveQiHunList();
}

Ref<QiHun> QiHunManager::GetQiHunIsUsing() {
    return FindFirst(CunDangManager::currQiHunList, [](const QiHun& q) { return q.QIsUsing; });
}

Ref<QiHun> QiHunManager::GetQiHunById(const std::string& Id) {
    return FindFirst(CunDangManager::currQiHunList, [&](const QiHun& q) { return q.Id == Id; });
}

void QiHunManager::QiYongQiHun(const std::string& Id) {
    if (!CunDangManager::currQiHunList) return;
    for (const Ref<QiHun>& q : *CunDangManager::currQiHunList) {
        // Assigning the comparison to each entry clears the previous choice in the same pass that
        // sets the new one.
        if (q) q->QIsUsing = q->Id == Id;
    }
}

void QiHunManager::JiHuoBuJianNengLi(const std::string& Id, const std::string& bType, const std::string& nName) {
    const Ref<QiHun> spirit = GetQiHunById(Id);
    if (!spirit) return;
    const Ref<QiHun::QiHunBuJian> slot =
        FindFirst(spirit->QBuJianList, [&](const QiHun::QiHunBuJian& s) { return s.BType == bType; });
    const Ref<QiHun::QiHunNengLi> row = FindFirst(BaseManager::list_BuJianQiHunNengLi,
                                                  [&](const QiHun::QiHunNengLi& n) { return n.NName == nName; });
    // Slot and ability are both looked up before anything is written, so a failed lookup cannot
    // leave a slot half changed.
    if (!slot || !row) return;
    slot->BIsJiHuo = true;
    // The slot gets its own clone, so later changes to the spirit's ability do not reach the
    // shared catalogue row.
    slot->BNengLiObj = MyTool::CloneObj(row);
    SaveQiHunList();
}

List<Str> QiHunManager::ChouQuNengLiListByTiaoJian(const Ref<QiHun>& currQiHun, int getCount) {
    auto result = NewList<Str>();
    const List<Ref<QiHun::QiHunNengLi>>& catalogue = BaseManager::list_BuJianQiHunNengLi;
    if (!currQiHun || !catalogue || catalogue->empty() || getCount <= 0) return result;
    std::set<std::string> taken = TakenNames(*currQiHun);
    // Asking for more than remain would draw for ever: hand out what there is.
    const std::size_t want = std::min(static_cast<std::size_t>(getCount), RemainingCount(catalogue, taken));
    const int last = static_cast<int>(catalogue->size()) - 1;
    while (result->size() < want) {
        const int index = std::clamp(MyTool::RollDianOne(0, last), 0, last);
        const Ref<QiHun::QiHunNengLi>& row = catalogue->at(static_cast<std::size_t>(index));
        // A null row or a taken name is simply redrawn; the loop still ends because the target
        // never exceeds the names left to find.
        if (!row || taken.contains(row->NName.str())) continue;
        // Marking the name as taken keeps it from being offered twice in one draw; the set is
        // local, so the spirit itself is unchanged.
        taken.insert(row->NName.str());
        result->push_back(row->NName);
    }
    return result;
}

bool QiHunManager::CheckHasNengLiByName(const std::string& nName) {
    const Ref<QiHun> spirit = GetQiHunIsUsing();
    if (!spirit) return false;
    // Looks at the spirit in use alone, and an ability stored in an unlit slot does not count.
    return FindFirst(spirit->QBuJianList, [&](const QiHun::QiHunBuJian& s) {
               return HoldsAbility(s) && s.BNengLiObj->NName == nName;
           }) != nullptr;
}

int QiHunManager::GetJiHuoNextNengLiNeedHunLi(const Ref<QiHun>& currQiHun) {
    long long held = 0;
    if (currQiHun && currQiHun->QBuJianList) {
        held = std::count_if(currQiHun->QBuJianList->begin(), currQiHun->QBuJianList->end(),
                             [](const Ref<QiHun::QiHunBuJian>& s) { return s && HoldsAbility(*s); });
    }
    // Three held abilities give 200 × 3 + 200 = 800; a null spirit or one without slots counts as
    // zero held and costs 200.
    return progression::SumToInt(kHunLiBuChang * held, kHunLiBuChang);
}
