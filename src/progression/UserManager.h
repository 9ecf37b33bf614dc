// The player record of the current slot (CunDangManager::currUserObj) and the follower roster
// (CunDangManager::currUserGuaiWuList): the rules on the record's own values, the roster file,
// training coins, bought raises and line-up plans. The manager keeps no state. Values change
// in memory only unless an operation says it saves. Further groups (reading and creating the
// record, derived values, the status text) live in files of their own and join this class
// under their own headings.
#pragma once

#include <string>

#include "core/BaseClass.h"
#include "core/SaveSlots.h"
#include "core/records/Records.h"

class UserManager : public BaseClass<UserManager> {
public:
    // ---- the player record file ---------------------------------------------------------
    // Writes currUserObj to "currUserObj"; with no record loaded nothing is written.
    static void SaveUserObj();

    // ---- reading and creating the record (UserManagerNewPlayer.cpp) ---------------------
    // Reads "currUserObj" of the current slot. A missing file gives a new level-6 record with
    // its main-line tasks, written at once; a stored level above 60 reads as 60; a missing body
    // raise list is rebuilt at 0 and a missing binding race drawn again, with 20 scrolls to its
    // dungeon queued for the bag. An unreadable file is left as it is, the record stays unset
    // and the caller gets Unreadable.
    static SaveReadStatus ReadUserObj();
    // A new record with its starting values, stored nowhere; from level 10 on its starting kit
    // (a brain part and thirteen item stacks) is queued in the grant lists of the slot start.
    static Ref<User> CreateUserObj(int level);

    // ---- level and experience -----------------------------------------------------------
    static constexpr int kMaxLevel = 60;
    // 8 × level² + 100.
    static int GetMaxJingYan();
    // Raises the level while the gain covers the need, to 60 at most; each level plays "升级".
    static void AddJingYan(int addVal);

    // ---- energy and soul power ----------------------------------------------------------
    // 10 × level + 100.
    static int GetMaxNengLiang();
    // False, and nothing changes, when the result would be below 0; else held at the maximum.
    static bool AddNengLiang(int addVal);
    static int GetMaxHunLi();
    static bool AddHunLi(int addVal);

    // ---- resonance and essence by race --------------------------------------------------
    static void AddGongMing(const std::string& sortName, int addVal);
    // Essence goes to resonance until that is full; false unless essence itself changed.
    static bool AddJingHun(const std::string& sortName, int addVal);
    static void AddGongMingAndJingHun(const std::string& sortName, int addVal);
    static int GetJingHunCountByGSort(const std::string& gSort);

    // ---- unlocks, teleport charges, fusion-beast skills, the binding race ---------------
    // Unlocks a listed part type and saves; an unlisted type changes and saves nothing.
    static void JieSuoBuJian(const std::string& buJianType);
    // Adds charges to the entry of that kind and place, or appends one.
    static void AddChuanSong(const std::string& type, const std::string& pName, int count);
    // Records the fusion beast's skill for a part type and saves.
    static void SetRongHeShouSkill(const std::string& bType, const std::string& skillType, const std::string& skillName);
    // One of "鱼人", "龙类", "元素", "亡灵", "恶魔", "野兽", drawn evenly.
    static std::string GetSuiJiJinGuZhiLi();

    // ---- permanent body raises ----------------------------------------------------------
    // The 13 caps, in the order of the record's raise list.
    static IntDict GetTiShengShangXianDicList();
    // Up to `count` random raises below their cap; returns the report lines and saves.
    static std::string DoTiShengZhuJieShuXing(int count);

    // ---- followers: the roster file and lookup ------------------------------------------
    // Reads "currUserGuaiWuList". A missing file gives an empty roster, written at once; an
    // unreadable one is left untouched, the roster stays unset and the caller gets Unreadable.
    static SaveReadStatus ReadUserGuaiWuList();
    static void SaveUserGuaiWuList();
    static Ref<User::UGuaiWuModel> GetUserGuaiWuModelById(const std::string& gId);

    // ---- followers: training coins and bought raises ------------------------------------
    // Plays "金币"; false, and nothing changes, for an unknown follower or a result below 0.
    static bool AddGuaiWuLiLianBi(const std::string& gId, int addVal);
    // The 14 raise caps of a monster kind at a size, independent of level.
    static IntDict GetTiShengShangXianDicList_SuiCong(const std::string& gName_base, const std::string& tiXing);
    // Up to getCount offers among the attributes still below their cap; changes nothing.
    static List<Ref<User::UTiShengValue>> ChouQuKeTiShengShuXing_SuiCong(const std::string& gId, int getCount);
    // Applies one raise, cut to its cap, and writes the roster.
    static void DoTiShengShuXing_SuiCong(const std::string& gId, const Ref<User::UTiShengValue>& currTiSheng);

    // ---- line-up plans ------------------------------------------------------------------
    // The stored plans, or a new empty list that is not stored.
    static List<Ref<User::USuiCongFangAn>> GetUserSuiCongFangAnList();
    static Ref<User::USuiCongFangAn> GetSuiCongFangAnObjByName(const std::string& fName);
    // "方案1" .. "方案99", the first that no plan has; "" when all are taken.
    static std::string GetAutoFangAnName();
    static bool CheckSuiCongFangAnNameIsExits(const std::string& fangAnName);
    // Stores the plan in place of the one of its name (or at the end), makes it the plan in
    // use and saves the record.
    static void SaveUserSuiCongFangAn(const Ref<User::USuiCongFangAn>& fangAnObj);

    // ---- derived values of the player (nothing changes) ---------------------------------
    // Read from the fused parts, the deployed followers and the bag.
    static int GetMaxXue();
    static int GetMaxFuHe();
    static int GetCurrFuHe();
    // Maximum less current load; negative when overloaded.
    static int GetCurrShengYuFuHe();
    static int GetMaxNaoRongLiang();
    static int GetCurrNaoRongLiang();
    static int GetZhenChaLevel();
    static int GetTaoTuoLevel();
    // Energy for one move, never below 1.
    static int GetMoveXiaoHao();
    // Bag entries not fused (stacks, not units).
    static int GetBeiBaoUsingCount();
    // Stamina penalty of a bag of more than 20 entries.
    static int GetQiLiChengFaForBeiBao();

    // ---- the status text ----------------------------------------------------------------
    // The text of the profile tab "综合", "战斗", "技能" or "共鸣"; an unknown tab gives only
    // the surrounding colour tags.
    static std::string GetUserMessageByType(const std::string& type);

private:
    friend class BaseClass<UserManager>;
    UserManager() = default;
};
