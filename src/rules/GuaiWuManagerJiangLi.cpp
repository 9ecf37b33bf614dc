// What a defeated monster is worth (experience, HP, energy), whether and at what essence it can
// be tamed, the brain capacity a deployed follower takes, and two checks on a monster's kind.
#include <string>

#include "content/GuaiWuManager.h"
#include "core/CunDangManager.h"
#include "core/GameMath.h"
#include "progression/GoodsManager.h"
#include "rules/GuaiWuTables.h"

namespace {

using GameMath::RoundToInt;

// The tier step of the rewards: single precision, rounded.
int ByTier(const std::vector<rules::WordFactor>& table, const std::string& gType, int value) {
    // The factor is narrowed to float before the product, so the rounding follows single
    // precision; computing in double could shift a borderline result by one.
    const auto f = static_cast<float>(rules::FactorByWord(table, gType, 1.0));
    return RoundToInt(f * static_cast<float>(value));
}

// The share of the reward a receiver gets: nothing five or more levels apart.
float LevelFactor(int gLevel, int uLevel) {
    // The difference is taken in long long so that extreme levels cannot overflow it. A monster 4
    // levels above the receiver gives 1.4, one 4 levels below gives 0.6, and at 5 levels either
    // way the factor is 0.
    const long long diff = static_cast<long long>(gLevel) - uLevel;
    if (diff > 0 && diff < 5) return 1.0f + static_cast<float>(diff) / 10.0f;
    if (diff < 0 && diff > -5) return 1.0f - static_cast<float>(-diff) / 10.0f;
    return diff == 0 ? 1.0f : 0.0f;
}

bool HasGongMingFull(const User& user, const std::string& gSort) {
    // One filled entry for the race is enough, and progress beyond the maximum counts as full. A
    // missing list means false.
    if (!user.UGongMingList) return false;
    for (const Ref<User::UGongMing>& g : *user.UGongMingList)
        if (g && g->GuaiWuSort == gSort && g->GJinDu_curr >= g->GJinDu_max) return true;
    return false;
}

}  // namespace

int GuaiWuManager::GetAddJingYanByTiaoJian(int gLevel, const std::string& gType, const std::string& gTiXing,
                                           int uLevel) {
    const float d = LevelFactor(gLevel, uLevel);
    const double s = rules::FactorByWord(rules::JingYanTiXingFactors(), gTiXing, 1.0);
    // With a shape factor of 1, a level 20 monster and a level 18 receiver, this is (20 + 15) *
    // 1.2 = 42. The result is rounded before the tier factor is applied. Five or more levels apart
    // it is 0, and the tier cannot raise it again.
    const int c = RoundToInt((s * static_cast<double>(gLevel) + 15.0) * static_cast<double>(d));
    return ByTier(rules::JingYanTypeFactors(), gType, c);
}

// The receiver's level plays no part, unlike with experience. At level 50 and a shape factor of 1
// the base is 50 * 0.2 + 10 = 20, which the tier then multiplies.
int GuaiWuManager::GetAddXueLiangByTiaoJian(int gLevel, const std::string& gType, const std::string& gTiXing) {
    const double x = rules::FactorByWord(rules::XueNengTiXingFactors(), gTiXing, 0.0);
    const int a = RoundToInt(static_cast<double>(gLevel) * 0.2 * x + 10.0);
    return ByTier(rules::XueNengTypeFactors(), gType, a);
}

// Uses the same factor tables as HP with a smaller formula: level 50 and a shape factor of 1 give
// 50 * 0.1 + 2 = 7 before the tier.
int GuaiWuManager::GetAddNengLiangByTiaoJian(int gLevel, const std::string& gType, const std::string& gTiXing) {
    const double x = rules::FactorByWord(rules::XueNengTiXingFactors(), gTiXing, 0.0);
    const int a = RoundToInt(static_cast<double>(gLevel) * 0.1 * x + 2.0);
    return ByTier(rules::XueNengTypeFactors(), gType, a);
}

bool GuaiWuManager::CheckCanShouFu(const Ref<GuaiWu>& currGuaiWuObj) {
    if (!currGuaiWuObj) return false;
    const std::string& gSort = currGuaiWuObj->GSort;
    // These two races are tamed by means of a "共鸣水晶" in the goods, not by resonance. This only
    // looks for the crystal and does not use it up.
    if (gSort == "其它" || gSort == "机械") {
        const List<Ref<Goods>> crystals = GoodsManager::GetGoodsListByTiaoJian(0, "", "共鸣水晶");
        return crystals && !crystals->empty();
    }
    // Every other race needs full resonance of the current user with that race; without a user the
    // answer is false.
    const Ref<User> user = CunDangManager::currUserObj;
    return user && HasGongMingFull(*user, gSort);
}

// A race without a row has base 0 and so costs 0 at every tier and shape. Rounding happens after
// each factor: a base of 3 with factors 1.2 and 2 goes 3.6, 4, 8, whereas one rounding at the end
// would give 7.
int GuaiWuManager::GetShouFuGuaiWuNeedJingHun(const std::string& gSort, const std::string& gType,
                                              const std::string& tiXing) {
    const rules::GuaiWuRaceRow* race = rules::FindGuaiWuRaceRow(gSort);
    const int base = race ? race->jingHunBase : 0;
    const int byTier = RoundToInt(base * rules::FactorByWord(rules::JingHunTypeFactors(), gType, 1.0));
    return RoundToInt(byTier * rules::FactorByWord(rules::JingHunTiXingFactors(), tiXing, 1.0));
}

int GuaiWuManager::GetGuaiWuChuZhanNeedNaoLiang(const std::string& gSort, const std::string& gType,
                                                const std::string& tiXing) {
    const rules::GuaiWuRaceRow* race = rules::FindGuaiWuRaceRow(gSort);
    // The shape "小" replaces the base of the race with 10, even for a race without a row. The tier
    // and shape factors below still apply to that 10.
    const int base = tiXing == "小" ? 10 : (race ? race->naoLiangBase : 0);
    const int byTier = RoundToInt(base * rules::FactorByWord(rules::NaoLiangTypeFactors(), gType, 1.0));
    return RoundToInt(byTier * rules::FactorByWord(rules::NaoLiangTiXingFactors(), tiXing, 1.0));
}

// A missing monster or a race without a row counts as not humanoid.
bool GuaiWuManager::CheckIsRenXingShengWu(const Ref<GuaiWu>& currGuaiWuObj) {
    if (!currGuaiWuObj) return false;
    const rules::GuaiWuRaceRow* race = rules::FindGuaiWuRaceRow(currGuaiWuObj->GSort);
    return race && race->renXing;
}

// Goes by the name in the waves of the stage being explored, so the same monster can be a boss in
// one stage and not in another. One group of that name with tier "首领" or "元帅" is enough. Outside a
// run the answer is false.
bool GuaiWuManager::CheckIsShouLing(const std::string& currName) {
    const auto& run = CunDangManager::currTanSuoModel_temp;
    if (!run || !run->CurrGuanQiaObj || !run->CurrGuanQiaObj->GuanQiaRecordList) return false;
    for (const auto& wave : *run->CurrGuanQiaObj->GuanQiaRecordList) {
        if (!wave || !wave->RGuaiWuFenBuList) continue;
        for (const auto& group : *wave->RGuaiWuFenBuList)
            if (group && group->GName == currName && (group->GType == "首领" || group->GType == "元帅")) return true;
    }
    return false;
}
