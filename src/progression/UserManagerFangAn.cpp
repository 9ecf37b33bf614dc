// Line-up plans: named sets of deployed followers kept in the player record.
#include "progression/ProgressionDetail.h"
#include "progression/UserManager.h"

namespace {

// Highest number tried for an automatic plan name.
constexpr int kMaxAutoFangAn = 99;

}  // namespace

// Without a record or a plan list the result is a new empty list that is not attached to the
// record, so a plan added to it would not be kept.
List<Ref<User::USuiCongFangAn>> UserManager::GetUserSuiCongFangAnList() {
    const User* user = progression::CurrUser("读取随从方案");
    if (user && user->USuiCongFangAnList) return user->USuiCongFangAnList;
    return NewList<Ref<User::USuiCongFangAn>>();
}

Ref<User::USuiCongFangAn> UserManager::GetSuiCongFangAnObjByName(const std::string& fName) {
    return progression::FindFirst(GetUserSuiCongFangAnList(),
                                  [&](const User::USuiCongFangAn& f) { return f.UFangAnName == fName; });
}

// Returns the lowest free number: with 方案1 and 方案3 taken it gives 方案2. When all 99 names are in
// use the result is an empty string, which a caller has to tell apart from a name.
std::string UserManager::GetAutoFangAnName() {
    for (int n = 1; n <= kMaxAutoFangAn; ++n) {
        std::string name = "方案" + std::to_string(n);
        if (!CheckSuiCongFangAnNameIsExits(name)) return name;
    }
    return {};
}

bool UserManager::CheckSuiCongFangAnNameIsExits(const std::string& fangAnName) {
    return GetSuiCongFangAnObjByName(fangAnName) != nullptr;
}

void UserManager::SaveUserSuiCongFangAn(const Ref<User::USuiCongFangAn>& fangAnObj) {
    User* user = progression::CurrUser("保存随从方案");
    if (!user || !fangAnObj) return;
    // The saved plan also becomes the current one, whether it is new or replaces another.
    user->UCurrSuiCongFangName = fangAnObj->UFangAnName;
    if (!user->USuiCongFangAnList) user->USuiCongFangAnList = NewList<Ref<User::USuiCongFangAn>>();
    auto& plans = *user->USuiCongFangAnList;
    // An iterator is needed here, not just the plan found, because the list's own slot is
    // overwritten below. A plan of the same name thus keeps its place in the list.
    auto it = std::find_if(plans.begin(), plans.end(), [&](const Ref<User::USuiCongFangAn>& f) {
        return f && f->UFangAnName == fangAnObj->UFangAnName;
    });
    if (it != plans.end()) {
        *it = fangAnObj;
    } else {
        plans.push_back(fangAnObj);
    }
    SaveUserObj();
}
