// The live state of the current save slot. Every field is static: the managers and screens
// change the records in place, and each record's owner writes its slot file afterwards.
#pragma once

#include <string>

#include "core/BaseClass.h"
#include "core/records/Records.h"

class CunDangManager : public BaseClass<CunDangManager> {
public:
    // The main screen's message log holds at most this many lines, newest first.
    static constexpr std::size_t kMainXiaoXiMax = 50;

    // "cundang1".."cundang5"; empty before the first slot start of the process, which puts
    // every slot file straight into the data folder.
    static inline std::string currCunDangName;
    static inline Ref<User> currUserObj;
    static inline List<Ref<User::UGuaiWuModel>> currUserGuaiWuList;
    static inline List<Ref<BuJian>> currBuJianList;
    static inline List<Ref<QiHun>> currQiHunList;
    static inline List<Ref<Map::TanSuoObj_Save>> currTanSuoList;
    static inline List<Ref<Goods>> currGoodsList;
    static inline List<Ref<Goods::Goods_SuiCong>> currSuiCongGoodsList;
    static inline List<Ref<Work>> currWorkList;
    // The hand-over between a run's launch, its screens and the battle; never saved.
    static inline Ref<FireModel::TanSuoModel> currTanSuoModel_temp;
    static inline Ref<FireModel::FireJieSuanModel> currFireJieSuan_temp;
    static inline List<Str> currMainXiaoXiList;
    // Grants made while the slot is being read, handed to their owners once reading is done.
    static inline List<Ref<BuJian>> tempData_BuJianAddList;
    static inline List<Ref<Goods>> tempData_GoodsAddList;

    // Puts a rich-text line at the front of the message log, dropping the oldest beyond 50.
    void AddOneMainXiaoXi(const std::string& xiaoXiStr);

    // ---- the slot start and the whole-slot save ------------------------------------------
    // They drive the reader and the writer of every record owner, so they are defined above
    // all of them, in src/slot (CunDangSlotStart.cpp); nothing in core calls them.
    // What a slot start came to. A refused start names the damaged file and leaves every file
    // of the slot, and the live state, as they were.
    struct SlotStartResult {
        bool ok = true;
        std::string file;     // the record file that could not be read ("" for a bad name)
        std::string message;  // the text to show the player
    };
    // Makes the slot current and reads its eight record files into the live state, creating
    // and writing whatever is missing; then hands the grants queued while reading to the parts
    // and the bag and repairs the "爪" and "肌腱" unlocks. A slot without a player file gets a
    // new level-6 game, built beside the slots and moved into place whole; what its folder held
    // is set aside as "<slot>.leftover-N", never merged. Temporaries left by killed writers go
    // first. Refused, before anything is read or written, when a record file exists but cannot
    // be read or the name is not one of the five slots; refused with the live state as it was
    // when a file cannot be written.
    static SlotStartResult LoadChuShiMessage(const std::string& cunDangName);
    // Writes the eight record files of the current slot through their owners, syncing the
    // folder once at the end. A failed write shows the "存档无法保存" dialog and throws; the
    // files not yet written keep their old content.
    static void SaveCunDang();

private:
    friend class BaseClass<CunDangManager>;
    CunDangManager() = default;
};
