// The player's level and experience.
#include <algorithm>

#include "core/AudioManager.h"
#include "progression/ProgressionDetail.h"
#include "progression/UserManager.h"

int UserManager::GetMaxJingYan() {
    const User* user = progression::CurrUser("计算升级经验");
    if (!user) return 0;
    // Held where its square stays far inside 64 bits, whatever a slot file said.
    const long long l = std::clamp<long long>(user->ULevel, -rec::kSavedIntMax, rec::kSavedIntMax);
    return progression::SumToInt(8 * l * l, 100);
}

void UserManager::AddJingYan(int addVal) {
    User* user = progression::CurrUser("增加经验");
    if (!user || addVal <= 0 || user->ULevel >= kMaxLevel) return;
    long long left = addVal;
    while (true) {
        const long long need = GetMaxJingYan();
        const long long sum = static_cast<long long>(user->UJingYan_curr) + left;
        if (sum < need) {
            user->UJingYan_curr = static_cast<int>(sum);
            return;
        }
        user->ULevel += 1;
        AudioManager::PlayYinXiao(AudioManager::YinXiao::升级, false);
        user->UJingYan_curr = 0;
        left = sum - need;
        // What is left past level 60 is dropped.
        if (user->ULevel >= kMaxLevel || left <= 0) return;
    }
}
