// The bag of the current slot and the follower equipment. Everything works on the live lists
// of CunDangManager (currGoodsList, currSuiCongGoodsList); the manager keeps no state.
// Operations that add or take out write their own file; the ones that make, look up or
// describe records store nothing. Further groups (item texts, the loot roll) live in files
// of their own and join this class under their own headings.
#pragma once

#include <string>

#include "core/BaseClass.h"
#include "core/SaveSlots.h"
#include "core/records/Records.h"

class GoodsManager : public BaseClass<GoodsManager> {
public:
    using SuiCong = Goods::Goods_SuiCong;
    using SuiCongBase = Goods::Goods_SuiCong_Base;

    // ---- the bag file -------------------------------------------------------------------
    // Reads "currGoodsList" into the live bag. A missing file gives an empty bag, written at
    // once; an unreadable one is left untouched, the live bag stays unset and the caller
    // gets Unreadable.
    static SaveReadStatus ReadGoodsListSave();
    static void SaveGoodsList();

    // ---- making bag entries (nothing stored) --------------------------------------------
    // A new stack of a catalogue kind, at the kind's own level or at gLevel when the kind has
    // none; null, with an error line, for a name the catalogue lacks.
    static Ref<Goods> CreateGoodsByGoodsBaseName(const std::string& goodsName_Base, int count, int gLevel);
    // The bag entry that stands for a part.
    static Ref<Goods> CreateGoodsByBuJianObj(const Ref<BuJian>& currBuJian);

    // ---- adding and taking out ----------------------------------------------------------
    // Teleport scrolls become charges on the player record, part entries are appended as they
    // are, "随从装备" becomes new gear pieces, everything else stacks on GName and GLevel.
    // Writes the bag and the player record afterwards, also for an empty list.
    static void AddGoodsOne(const Ref<Goods>& goods);
    static void AddGoodsList(const List<Ref<Goods>>& list_goods);
    // Takes count items out of each entry named (GId -> count); a stack that runs out goes,
    // and with a part's entry its part record. Unknown ids are skipped. Writes the bag.
    static void DelGoodsOne(const std::string& gId, int count);
    static void DelGoodsList(const IntDict& dic_goods);

    // ---- bag queries --------------------------------------------------------------------
    // The entries at `position`, narrowed to gSort and baseName where those are not empty;
    // the entries themselves, in bag order.
    static List<Ref<Goods>> GetGoodsListByTiaoJian(int position, const std::string& gSort, const std::string& baseName);
    // Marks a part's entry as fused in place of the fused entry of its type, by position only.
    static bool ChangeBuJianByGoods(const Ref<Goods>& currGoods);

    // ---- the gear file ------------------------------------------------------------------
    // As ReadGoodsListSave, for "currSuiCongGoodsList".
    static SaveReadStatus ReadSuiCongGoodsListSave();
    static void SaveSuiCongGoodsList();

    // ---- equipment kinds and rolls (nothing stored) -------------------------------------
    // (pinzhi × 0.4 + 1) × currValue in single precision, rounded half to even.
    static int GetShuXingJiaChengByPinZhi(int currValue, int pinzhi);
    // A copy of the catalogue kind, or null.
    static Ref<SuiCongBase> GetGoods_SuiCong_BaseByName(const std::string& gName);
    // A freshly rolled piece of grade 1 to 5; null with an error line for no kind or a grade
    // outside that range.
    static Ref<SuiCong> CreateSuiCongGoodsByBaseObj(const Ref<SuiCongBase>& currObj_base, int pinzhi);
    static Ref<SuiCong> CreateSuiCongGoodsByGName(const std::string& gName, int pinzhi);
    // With gailv percent, the bag view of a new piece of a random kind (grades 1-4 for type 0,
    // 3-5 otherwise); the piece itself is not stored.
    static Ref<Goods> ChouQuSuiCongGoodsByGaiLv(int type, int gailv);

    // ---- the gear list ------------------------------------------------------------------
    // Appends the piece and writes the gear file.
    static void AddGoods_SuiCong(const Ref<SuiCong>& currObj);
    static Ref<SuiCong> GetGoods_SuiCongById(const std::string& Id);
    // getType 1: worn pieces, 0: unworn ones, anything else: none; narrowed to gSortName when
    // it is not empty.
    static List<Ref<SuiCong>> GetGoods_SuiCongListByTiaoJian(int getType, const std::string& gSortName);
    // The piece of that slot kind worn by the follower, or null.
    static Ref<SuiCong> GetGoods_SuiCongByGuaiWuId(const std::string& guaiWuId, const std::string& gSortName);
    // Every piece the follower wears (possibly none).
    static List<Ref<SuiCong>> GetGoods_SuiCongByGuaiWuId(const std::string& guaiWuId);
    // Removes the piece when there is one and writes the gear file in any case.
    static void DelGoods_SuiCong(const std::string& Id);
    // Removes what the follower wears; writes the gear file only when something went.
    static void DelGoods_SuiCongByGuaiWuId(const std::string& guaiWuId);

    // ---- equipment views and texts ------------------------------------------------------
    // The piece as a bag entry for lists and pickers; never stored.
    static Ref<Goods> GetGoodsObjByGoods_SuiCong(const Ref<SuiCong>& sObj);
    static std::string GetGoods_SuiCongShowName(const Ref<SuiCong>& sObj);
    static std::string GetGoods_SuiCongShowMsg(const Ref<SuiCong>& sObj);

    // ---- the loot roll (nothing stored) -------------------------------------------------
    // The items one defeated monster leaves: new entries, not yet in the bag. Null for no
    // monster; after a failure (with an error line) whatever was drawn until then.
    static List<Ref<Goods>> GetGoodsListByGuaiWuObj(const Ref<GuaiWu>& currGuaiWu);
    // Copies of the catalogue kinds whose name contains key and whose level lies within five
    // of gLevel, in catalogue order.
    static List<Ref<Goods::Goods_Base>> GetGoods_BaseListByTiaoJian(const std::string& key, int gLevel);
    // Draws while a roll stays within the chance, halving the chance after each draw until it
    // is below 20.
    static List<Ref<Goods>> ChouQuGoodsByGaiLv(const OrderedDict<int>& dic, int gLevel, int gailv);
    // One draw by weight (kind -> weight) at gLevel, or null when nothing can be drawn.
    static Ref<Goods> ChouQuOneGoods(const OrderedDict<int>& dic, int gLevel);

    // ---- item texts (rich text) ---------------------------------------------------------
    // The coloured name; parts and equipment add their level, a stack its count on request.
    static std::string GetGoodsShowNameByGoodsObj(const Ref<Goods>& gObj, bool isShowCount);
    // The detail text of the item pop-ups; a part's block comes from bujianObj when given.
    static std::string GetGoodsShowMsgByGoodsObj(const Ref<Goods>& gObj, const Ref<BuJian>& bujianObj);

private:
    friend class BaseClass<GoodsManager>;
    GoodsManager() = default;
};
