/*
 * Loads the player record into CunDangManager::currUserObj, or builds a new one from the
 * progression tables. Reading ends in one of three ways: a readable record is taken over, an
 * unreadable one leaves no current record, and otherwise a level 6 record is created and saved.
 * The first and the last then pass through RepairRecord, which fills in missing raises and a
 * missing binding race. Parts and goods granted on the way are queued in the tempData lists
 * instead of being put in the bag here. CreateUserObj only returns a record; making it the current
 * one is left to its caller.
 */
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "engine/Log.h"
#include "progression/BuJianManager.h"
#include "progression/GoodsManager.h"
#include "progression/NewPlayerTables.h"
#include "progression/TiShengTables.h"
#include "progression/UserManager.h"
#include "progression/WorkManager.h"

namespace {

// Where a binding race is drawn anew, the player gets the scrolls to the one dungeon it binds.
constexpr const char* kJinGuScroll = "传送卷轴-安其拉废墟";
constexpr int kJinGuScrollCount = 20;
constexpr int kJinGuScrollLevel = 60;

// Takes the list handle by reference, so a list made here is stored in the caller's own variable
// and the push_back that follows is not lost.
template <class E>
List<Ref<E>>& EnsureList(List<Ref<E>>& list) {
    if (!list) list = NewList<Ref<E>>();
    return list;
}

// One new record per table row, in table order.
template <class E, class Table, class Fill>
List<Ref<E>> ListFromTable(const Table& table, Fill fill) {
    auto list = NewList<Ref<E>>();
    for (const auto& row : table) {
        auto e = New<E>();
        fill(*e, row);
        list->push_back(e);
    }
    return list;
}

List<Ref<User::BuJianJiHuoModel>> BuildJieSuoList(int level) {
    return ListFromTable<User::BuJianJiHuoModel>(progression::JieSuoTable(), [level](auto& e, const auto& row) {
        e.BType = row.bType;
        // The comparison is strict: at level 6 a row with aboveLevel 5 is unlocked, while a row
        // with aboveLevel 6 is still locked.
        e.IsJieSuo = level > row.aboveLevel;
    });
}

List<Ref<User::UGongMing>> BuildGongMingList() {
    return ListFromTable<User::UGongMing>(progression::GongMingTable(), [](auto& e, const auto& row) {
        e.GuaiWuSort = row.race;
        e.GJinDu_curr = row.jinDuCurr;
        e.GJinDu_max = row.jinDuMax;
        e.GJingHunCount = row.jingHun;
    });
}


List<Ref<User::UTiShengValue>> BuildTiShengList() {
    return ListFromTable<User::UTiShengValue>(progression::PlayerTiShengTable(), [](auto& e, const auto& row) {
        e.TSort = row.tSort;
        e.TValue = 0;
    });
}

// A record begun at level 10 or more comes with full resonance, a brain and a starting kit.
void GrantStartKit(User& user, int level) {
    user.UHunLiCount = 5000;
    user.UJuQingJinDu = 1;
    // Needs the resonance list to be in place already, so CreateUserObj builds it before calling
    // here.
    for (const auto& g : *user.UGongMingList) {
        g->GJinDu_curr = g->GJinDu_max;
        g->GJingHunCount += 200;
    }
    const Ref<BuJian> brain =
        BuJianManager::CreateBuJianByBuJianBase(BuJianManager::GetBuJianBaseByBType("大脑"), level, "野猪大脑", "中");
    if (brain) {
        // A value of 0 or less counts as accepted, so the brain starts without rejection.
        brain->BPaiYiValue = 0;
        EnsureList(CunDangManager::tempData_BuJianAddList)->push_back(brain);
    }
    for (const auto& row : progression::StartKitTable()) {
        const Ref<Goods> item = GoodsManager::CreateGoodsByGoodsBaseName(row.goodsName, row.count, level);
        if (item) EnsureList(CunDangManager::tempData_GoodsAddList)->push_back(item);
    }
}

void NewPlayerRecord() {
    // Level 6 is below the 10 that GrantStartKit asks for, so an ordinary new player starts
    // without the kit.
    CunDangManager::currUserObj = UserManager::CreateUserObj(6);
    WorkManager::CreateZhuXianWorkList();
    UserManager::SaveUserObj();
}

// A record read from an older save may lack what later play relies on.
void RepairRecord(User& user) {
    // CreateUserObj sets neither the raises nor the binding race, which is why new records are
    // sent through here as well as old ones.
    if (!user.UTiShengList) user.UTiShengList = BuildTiShengList();
    if (user.UJinGuZhiLiSort.IsNullOrEmpty()) {
        user.UJinGuZhiLiSort = UserManager::GetSuiJiJinGuZhiLi();
        const Ref<Goods> scrolls = GoodsManager::CreateGoodsByGoodsBaseName(kJinGuScroll, kJinGuScrollCount, kJinGuScrollLevel);
        if (scrolls) EnsureList(CunDangManager::tempData_GoodsAddList)->push_back(scrolls);
    }
}

}  // namespace

SaveReadStatus UserManager::ReadUserObj() {
    SaveRead<Ref<User>> read = MyTool::GetObjFromSaveData<Ref<User>>(SaveSlots::kUserObj);
    // A file that reads well but holds no record is turned into an unreadable one, so that it
    // takes the branch below instead of being dereferenced.
    if (read.ok() && !read.value) {
        read.status = SaveReadStatus::Unreadable;
        read.error = "文件里没有玩家记录";
    }
    if (read.unreadable()) {
        // Nothing may write over a record that could not be read: the slot stays without one.
        CunDangManager::currUserObj = nullptr;
        eng::Log::Error("读取玩家记录文件" + read.path + "时产生了错误：" + read.error + "；文件保持原样，没有读入");
        return read.status;
    }
    if (read.ok()) {
        CunDangManager::currUserObj = read.value;
        // Only the upper end is held; a lower level is taken as it was saved.
        if (CunDangManager::currUserObj->ULevel > kMaxLevel) CunDangManager::currUserObj->ULevel = kMaxLevel;
    } else {
        NewPlayerRecord();
    }
    // The pointer is set on both paths that get here, since the unreadable case has already
    // returned.
    RepairRecord(*CunDangManager::currUserObj);
    return read.status;
}

Ref<User> UserManager::CreateUserObj(int level) {
    auto user = New<User>();
    user->UJuQingJinDu = 0;
    user->ULevel = level;
    user->UJingYan_curr = 0;
    user->UMingWang = 0;
    user->UNengLiang_curr = 100;
    user->UCurrMap = "艾尔文森林";
    user->UCurrQuYu = "明镜湖";
    user->UHunLiCount = 0;
    user->UJieSuoBuJianList = BuildJieSuoList(level);
    eng::Log::Info(MyTool::ToJSON(user->UJieSuoBuJianList).value_or(""));
    user->UGongMingList = BuildGongMingList();
    user->UGameSetObj = progression::NewSlotGameSet();
    // Comes last because the kit overwrites values set above, such as the soul power of 0, and
    // fills up the resonance list.
    if (level >= 10) GrantStartKit(*user, level);
    return user;
}

Ref<User::UGameSet> progression::NewSlotGameSet() {
    auto set = New<User::UGameSet>();
    set->Vol_yinxiao = 5;
    set->Vol_background = 3;
    set->Value_KaiQiLingXia = 70;
    set->Value_GuanBiLingXia = 95;
    set->Value_AutoTanSuo = "关闭";
    return set;
}
