// The implement spirits of the current slot (CunDangManager::currQiHunList, slot file
// "currQiHunList"): each a named set of slots, one per part type, that can each hold a copy of
// one ability of the catalogue. At most one spirit is in use; its abilities take effect through
// the lit slots whose part type has a part fused into the artifact. The manager keeps no state.
#pragma once

#include <string>

#include "core/BaseClass.h"
#include "core/SaveSlots.h"
#include "core/records/Records.h"

class QiHunManager : public BaseClass<QiHunManager> {
public:
    // ---- the spirit file ----------------------------------------------------------------
    // A missing file gives an empty list, written at once; an unreadable one is left exactly as
    // it is, the live list stays unset (so no save can write over it) and the caller is told.
    static SaveReadStatus ReadQiHunList();
    static void SaveQiHunList();

    // ---- making and finding spirits -----------------------------------------------------
    // A new spirit, out of use, with one unlit slot per entry of the player's unlock list, in
    // that order. Not stored: the caller appends it and saves.
    static Ref<QiHun> CreateQiHunObj(const std::string& qName);
    // Appends a newly forged spirit, puts it in use when it is the first of the list, and saves
    // the list (the forge's soul-power cost and the player record are the screen's).
    static void AddQiHunObj(const Ref<QiHun>& qiHun);
    static Ref<QiHun> GetQiHunIsUsing();
    static Ref<QiHun> GetQiHunById(const std::string& Id);
    // Puts that spirit in use and every other out of use (an unknown id: all out). Not saved.
    static void QiYongQiHun(const std::string& Id);

    // ---- abilities ----------------------------------------------------------------------
    // Lights the spirit's first slot of that type with a copy of the named ability, replacing
    // what it held, and saves; an unknown spirit, slot type or ability changes nothing.
    static void JiHuoBuJianNengLi(const std::string& Id, const std::string& bType, const std::string& nName);
    // Up to getCount distinct ability names the spirit holds in none of its slots, in draw
    // order; fewer when fewer remain.
    static List<Str> ChouQuNengLiListByTiaoJian(const Ref<QiHun>& currQiHun, int getCount);
    // Whether the spirit in use holds a lit ability of that name.
    static bool CheckHasNengLiByName(const std::string& nName);
    // Soul power of the next lighting: 200 more for each slot that holds an ability.
    static int GetJiHuoNextNengLiNeedHunLi(const Ref<QiHun>& currQiHun);

private:
    friend class BaseClass<QiHunManager>;
    QiHunManager() = default;
};
