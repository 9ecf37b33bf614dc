// The follower roster: its file and the lookup by monster id.
#include "core/CunDangManager.h"
#include "progression/ProgressionDetail.h"
#include "progression/UserManager.h"

// The returned status tells the caller whether the roster was read.
SaveReadStatus UserManager::ReadUserGuaiWuList() {
    return progression::ReadSlotList(SaveSlots::kUserGuaiWuList, "随从", CunDangManager::currUserGuaiWuList);
}

void UserManager::SaveUserGuaiWuList() {
    MyTool::SaveObjAsJson(CunDangManager::currUserGuaiWuList, SaveSlots::kUserGuaiWuList);
}

// Matches the id of the monster inside the entry, so an entry without a monster is passed over. A
// change to the returned follower reaches the file only through SaveUserGuaiWuList.
Ref<User::UGuaiWuModel> UserManager::GetUserGuaiWuModelById(const std::string& gId) {
    return progression::FindFirst(CunDangManager::currUserGuaiWuList, [&](const User::UGuaiWuModel& m) {
        return m.GuaiWuObj && m.GuaiWuObj->Id == gId;
    });
}
