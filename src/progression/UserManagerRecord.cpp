// The player record's own values: its file, energy, soul power, resonance and essence by
// race, part-type unlocks, teleport charges, the fusion beast's skills and the binding race.
#include <array>

#include "core/CunDangManager.h"
#include "progression/ProgressionDetail.h"
#include "progression/UserManager.h"

using progression::CurrUser;
using progression::FindFirst;

namespace {

// Upper limit of soul power; AddHunLi drops what goes beyond it.
constexpr int kMaxHunLi = 99999;

// Returns the record's own entry, not a copy, so callers change the record through it even when
// they hold the user as const.
Ref<User::UGongMing> GongMingOf(const User& user, const std::string& sortName) {
    return FindFirst(user.UGongMingList, [&](const User::UGongMing& g) { return g.GuaiWuSort == sortName; });
}

// Decides where gains go: below the maximum they raise resonance, from the maximum on they count
// as essence.
bool IsFull(const User::UGongMing& g) { return g.GJinDu_curr >= g.GJinDu_max; }

}  // namespace

void UserManager::SaveUserObj() { MyTool::SaveObjAsJson(CunDangManager::currUserObj, SaveSlots::kUserObj); }

// Ten per level on top of 100, so level 6 gives 160.
int UserManager::GetMaxNengLiang() {
    const User* user = CurrUser("计算能量上限");
    return user ? progression::SumToInt(10LL * user->ULevel, 100) : 0;
}

// A cost is paid in full or not at all: with 30 energy, -40 returns false and leaves 30. A gain
// beyond the maximum is cut to it and still returns true.
bool UserManager::AddNengLiang(int addVal) {
    User* user = CurrUser("改变能量");
    if (!user) return false;
    const long long sum = static_cast<long long>(user->UNengLiang_curr) + addVal;
    if (sum < 0) return false;
    // The outer bound of 0 matters when a very low saved level makes the maximum itself negative:
    // level -20 would give -100.
    user->UNengLiang_curr = static_cast<int>(std::max<long long>(0, std::min<long long>(sum, GetMaxNengLiang())));
    return true;
}

int UserManager::GetMaxHunLi() { return kMaxHunLi; }

// Works like AddNengLiang with a fixed limit: 99990 plus 20 stores 99999 and returns true, while a
// cost above the stock changes nothing.
bool UserManager::AddHunLi(int addVal) {
    User* user = CurrUser("改变魂力");
    if (!user) return false;
    const long long sum = static_cast<long long>(user->UHunLiCount) + addVal;
    if (sum < 0) return false;
    user->UHunLiCount = static_cast<int>(std::min<long long>(sum, kMaxHunLi));
    return true;
}

void UserManager::AddGongMing(const std::string& sortName, int addVal) {
    const User* user = CurrUser("改变共鸣");
    if (!user) return;
    if (const Ref<User::UGongMing> g = GongMingOf(*user, sortName)) {
        // What exceeds the maximum is dropped, not turned into essence: 95 of 100 plus 10 gives
        // 100.
        g->GJinDu_curr = std::min(progression::SumToInt(g->GJinDu_curr, addVal), g->GJinDu_max);
    }
}

// Returns true only when the amount went to the essence count. While resonance is not full the
// amount goes there instead and the result is false, as it is for an unknown race or a cost above
// the stock.
bool UserManager::AddJingHun(const std::string& sortName, int addVal) {
    const User* user = CurrUser("改变精魂");
    if (!user) return false;
    const Ref<User::UGongMing> g = GongMingOf(*user, sortName);
    if (!g) return false;
    if (!IsFull(*g)) {
        AddGongMing(sortName, addVal);
        return false;
    }
    const long long sum = static_cast<long long>(g->GJingHunCount) + addVal;
    if (sum < 0) return false;
    g->GJingHunCount = progression::SumToInt(sum, 0);
    return true;
}

// The choice is made once, on the state before the change, so an amount that fills resonance does
// not spill over into essence.
void UserManager::AddGongMingAndJingHun(const std::string& sortName, int addVal) {
    const User* user = CurrUser("改变共鸣和精魂");
    if (!user) return;
    const Ref<User::UGongMing> g = GongMingOf(*user, sortName);
    if (!g) return;
    if (IsFull(*g)) {
        AddJingHun(sortName, addVal);
    } else {
        AddGongMing(sortName, addVal);
    }
}

int UserManager::GetJingHunCountByGSort(const std::string& gSort) {
    const User* user = CurrUser("读取精魂");
    if (!user) return 0;
    const Ref<User::UGongMing> g = GongMingOf(*user, gSort);
    return g ? g->GJingHunCount : 0;
}

// Writes the record at once, unlike the methods above that add energy, soul power or essence and
// leave saving to the caller. An unknown part type changes nothing and writes nothing.
void UserManager::JieSuoBuJian(const std::string& buJianType) {
    const User* user = CurrUser("解锁部件");
    if (!user) return;
    const Ref<User::BuJianJiHuoModel> unlock =
        FindFirst(user->UJieSuoBuJianList, [&](const User::BuJianJiHuoModel& m) { return m.BType == buJianType; });
    if (!unlock) return;
    unlock->IsJieSuo = true;
    SaveUserObj();
}

void UserManager::AddChuanSong(const std::string& type, const std::string& pName, int count) {
    User* user = CurrUser("加入传送次数");
    if (!user) return;
    if (!user->UChuanSongList) user->UChuanSongList = NewList<Ref<User::UChuanSong>>();
    // Type and place together make the key, so charges of one type to two places are counted
    // apart.
    const Ref<User::UChuanSong> entry = FindFirst(
        user->UChuanSongList, [&](const User::UChuanSong& c) { return c.CType == type && c.CPlace == pName; });
    if (entry) {
        entry->CCount = progression::SumToInt(entry->CCount, count);
        return;
    }
    auto added = New<User::UChuanSong>();
    added->CType = type;
    added->CPlace = pName;
    added->CCount = count;
    user->UChuanSongList->push_back(added);
}

// Keeps one skill per part type; setting another for the same type replaces the earlier one.
void UserManager::SetRongHeShouSkill(const std::string& bType, const std::string& skillType,
                                     const std::string& skillName) {
    User* user = CurrUser("设置融合兽技能");
    if (!user) return;
    if (!user->URongHeShouBuJianList) user->URongHeShouBuJianList = NewList<Ref<User::URongHeShouBuJianModel>>();
    Ref<User::URongHeShouBuJianModel> entry =
        FindFirst(user->URongHeShouBuJianList, [&](const User::URongHeShouBuJianModel& m) { return m.BType == bType; });
    if (!entry) {
        entry = New<User::URongHeShouBuJianModel>();
        entry->BType = bType;
        // The entry is listed before its skill is set; the list and the local handle share one
        // object, so the lines below fill in the listed one.
        user->URongHeShouBuJianList->push_back(entry);
    }
    entry->SkillType = skillType;
    entry->SkillName = skillName;
    SaveUserObj();
}

std::string UserManager::GetSuiJiJinGuZhiLi() {
    static constexpr std::array<const char*, 6> kSorts = {"鱼人", "龙类", "元素", "亡灵", "恶魔", "野兽"};
    // The bounds 0 and 5 are the first and last index of the six names and follow the array's
    // size.
    return kSorts.at(static_cast<std::size_t>(MyTool::RollDianOne(0, static_cast<int>(kSorts.size()) - 1)));
}
