// The artifact's parts of the current slot (CunDangManager::currBuJianList, slot file
// "currBuJianList"). A stored part is always two records: the part itself and exactly one bag
// entry (GSort "部件", GBuJianId = the part's Id) whose GPosition is 1 while the part is fused
// into the artifact and 0 while it lies in the bag. AddBuJianList is the only way a part is
// stored; taking its entry out of the bag (GoodsManager::DelGoodsList) removes the record too.
// Every listing starts from the bag entries. The manager keeps no state; groups of operations
// live in files of their own (store and pairs, enhancement and fusion, queries, drops, texts).
#pragma once

#include <string>

#include "core/BaseClass.h"
#include "core/SaveSlots.h"
#include "core/records/Records.h"

class BuJianManager : public BaseClass<BuJianManager> {
public:
    // ---- results of BuJianQiangHua ------------------------------------------------------
    static constexpr int kQiangHuaJinDu = 0;      // progress stored, no quality step yet
    static constexpr int kQiangHuaChengGong = 1;  // one quality step (perhaps with a new passive)
    static constexpr int kQiangHuaPaiYi = 2;      // refused: rejection above 0
    static constexpr int kQiangHuaManJi = 3;      // refused: quality 5 already
    static constexpr int kQiangHuaSunHui = 4;     // failed without lucky crystal: the part is gone
    static constexpr int kQiangHuaXingYun = 5;    // failed, saved by one lucky crystal
    // BuJianRongHe answers the load reduction (1 to 5) on success, 0 on a plain failure, and:
    static constexpr int kRongHeXingYun = -2;     // failed, one lucky crystal kept the count
    // Either operation handed no part.
    static constexpr int kMeiYouBuJian = -1;

    // ---- the part file ------------------------------------------------------------------
    // A missing file gives an empty list, written at once; an unreadable one is left exactly as
    // it is, the live list stays unset (so no save can write over it) and the caller is told.
    static SaveReadStatus ReadBuJianListSave();
    static void SaveBuJianList();

    // ---- making parts (nothing stored) --------------------------------------------------
    // A copy of the first type row of that BType, or null.
    static Ref<BuJian::BuJian_base> GetBuJianBaseByBType(const std::string& bType);
    // A new part of quality 1 and rejection 1; load and value by size ("小" "中" "大" "巨",
    // anything else 0), the value grown by one step per ten levels except for "眼睛" and
    // "翅膀". Null for a null row.
    static Ref<BuJian> CreateBuJianByBuJianBase(const Ref<BuJian::BuJian_base>& buJianBase, int bLevel,
                                                const std::string& bName, const std::string& chiCun);
    // Half the row's base value for the size, rounded half to even; 0 for another size word.
    static int GetOneUpValue(const Ref<BuJian::BuJian_base>& buJianBase, const std::string& chicun);
    // Enhancement points per quality step: "小" 100, "中" 150, "大" 200, anything else 250.
    static int GetBuJianQiangHuaNeedValue(const std::string& currChiCun);

    // ---- enhancement and fusion ---------------------------------------------------------
    // One enhancement with addVal points; the result is one of the kQiangHua codes. Writes the
    // bag when a crystal is spent, and the bag and the part list when the part is destroyed;
    // after 0 or 1 the caller saves the part list and the bag.
    static int BuJianQiangHua(const Ref<BuJian>& currBuJian, int addVal);
    // One fusion attempt (the caller has taken the material part). Writes the bag when a
    // crystal is spent; the caller saves the part list and the bag.
    static int BuJianRongHe(const Ref<BuJian>& currBuJian);

    // ---- storing, equipping, deleting ---------------------------------------------------
    // Builds a bag entry for each part, adds the entries to the bag, appends the parts and
    // writes the part list and the bag (also for an empty list). A part already stored is
    // skipped with an error line.
    static void AddBuJianList(const List<Ref<BuJian>>& list);
    // The bag entry with that GId becomes fused (GPosition 1); the bag is written. No check on
    // type or load: the caller equips only into an empty slot that the load allows.
    static void ZhuangBeiBuJian(const std::string& gId);
    // Puts the part back into the bag and repairs a broken pair: surplus entries go, a record
    // without entry goes. Taking off the last fused "大脑" takes every follower off deployment.
    static void XieZaiBuJian(const std::string& buJianId);
    // Unequips, then takes the part's entry (and with it the record) out of the bag.
    static void DelBuJianOne(const std::string& bujianId);

    // ---- listing and lookup -------------------------------------------------------------
    // The part records whose bag entry has that GPosition (1 fused, 0 in the bag), of one type
    // unless bType is empty; the records themselves, in bag order.
    static List<Ref<BuJian>> GetBuJianListByTiaoJian(int position, const std::string& bType);
    static Ref<BuJian> GetBuJianById(const std::string& Id);
    // The fused part of that type (the first fused entry of the type decides), or null.
    static Ref<BuJian> GetBuJianByTypeHasZhuangBei(const std::string& bType);

    // ---- drops --------------------------------------------------------------------------
    // The part a slain beast leaves, by the chance of its tier, of a type it can drop and the
    // player has unlocked; null when nothing drops. Not stored.
    static Ref<BuJian> GetBuJianObjByGuaiWuObj(const Ref<GuaiWu>& currGuaiWu);

    // ---- load, active skill, second attribute -------------------------------------------
    // Whether the second attribute is in force: switched on and present. A part switched on
    // without a second passive (a saved file may hold one) counts as having none.
    static bool HasDiErBeiDong(const BuJian& bujianObj);
    // BFuHe, plus the second passive's extra load while the second attribute is in force.
    static int GetBuJianFuHeValue(const Ref<BuJian>& bujianObj);
    // The active skill of the part's type at its level and size, built anew; null for the
    // types without one.
    static Ref<Skill::Skill_ZhuDong> GetBuJianSkillZhuDong(const Ref<BuJian>& bujianObj);
    // Switches on a newly drawn second passive and writes the part list. A type without a
    // pool of second passives gets none and is left as it is.
    static void JiHuShuXing(const Ref<BuJian>& buJianObj);
    // Flips the second attribute and writes the part list; a part without a second passive
    // stays (or becomes) switched off.
    static void QieHuanBuJianShuXing(const Ref<BuJian>& buJianObj);

    // ---- texts (rich text) --------------------------------------------------------------
    // The name in its quality colour, then the level.
    static std::string GetBuJianShowNameByBuJianObj(const Ref<BuJian>& bujianObj);
    // What the part's type does, with the part's value.
    static std::string GetBuJianShowDescByBuJianObj(const Ref<BuJian>& bujianObj);
    // The detail lines of the part editor and the lists.
    static std::string GetBuJianShowMessageByBuJianObj(const Ref<BuJian>& bujianObj);

private:
    friend class BaseClass<BuJianManager>;
    BuJianManager() = default;
};
