// A follower's training coins, earned in training runs and spent on the exchange screen.
#include "core/AudioManager.h"
#include "progression/ProgressionDetail.h"
#include "progression/UserManager.h"

bool UserManager::AddGuaiWuLiLianBi(const std::string& gId, int addVal) {
    AudioManager::PlayYinXiao(AudioManager::YinXiao::金币, false);
    const Ref<User::UGuaiWuModel> follower = GetUserGuaiWuModelById(gId);
    if (!follower) return false;
    const long long sum = static_cast<long long>(follower->LiLianBi) + addVal;
    if (sum < 0) return false;
    follower->LiLianBi = progression::SumToInt(sum, 0);
    return true;
}
