// The live state of the current save slot. Every field is static: the managers and screens
// change the records in place, and each record's owner writes its slot file afterwards. The
// slot start and the whole-slot save drive every owner, so they live above them (slot/CunDangSlot.h).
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

private:
    friend class BaseClass<CunDangManager>;
    CunDangManager() = default;
};
