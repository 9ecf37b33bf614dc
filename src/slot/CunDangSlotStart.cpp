#include <filesystem>
#include <functional>

#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "progression/BuJianManager.h"
#include "progression/GoodsManager.h"
#include "progression/QiHunManager.h"
#include "progression/UserManager.h"
#include "progression/WorkManager.h"
#include "runs/MapManager.h"
#include "slot/CunDangSlotDetail.h"

namespace {

namespace fs = std::filesystem;

using slotstart::Fail;

// Why the text of a slot file does not read as what its owner stores there; "" when it does.
// Text that does not fit in memory reads as nothing, and so does text whose next save would be
// more than the reader takes: the game must never write a file it then refuses.
template <class T>
std::string ProblemReadingAs(const std::string& text) {
    try {
        const rec::JsonRead<T> read = MyTool::FromJSON<T>(text);
        if (!read) return read.error();
        if (rec::WriteJson(read.value()).size() + eng::json::kUtf8Bom.size() > SaveSlots::kMaxFileBytes)
            return "saved again it would be larger than " + std::to_string(SaveSlots::kMaxFileBytes >> 20) + " MiB";
        return {};
    } catch (const std::bad_alloc&) {
        return "too large for the memory";
    }
}

struct RecordFile {
    std::string_view name;
    std::string (*problem)(const std::string& text);
};

// The eight record files in the order the slot start reads them.
const RecordFile kRecordFiles[] = {
    {SaveSlots::kWorkList, ProblemReadingAs<List<Ref<Work>>>},
    {SaveSlots::kUserObj, ProblemReadingAs<Ref<User>>},
    {SaveSlots::kUserGuaiWuList, ProblemReadingAs<List<Ref<User::UGuaiWuModel>>>},
    {SaveSlots::kTanSuoList, ProblemReadingAs<List<Ref<Map::TanSuoObj_Save>>>},
    {SaveSlots::kBuJianList, ProblemReadingAs<List<Ref<BuJian>>>},
    {SaveSlots::kGoodsList, ProblemReadingAs<List<Ref<Goods>>>},
    {SaveSlots::kSuiCongGoodsList, ProblemReadingAs<List<Ref<Goods::Goods_SuiCong>>>},
    {SaveSlots::kQiHunList, ProblemReadingAs<List<Ref<QiHun>>>},
};

// The file layer's reason without the path in front, which the message names already.
std::string Reason(const std::string& error, const fs::path& path) {
    const std::string prefix = path.string() + ": ";
    return error.rfind(prefix, 0) == 0 ? error.substr(prefix.size()) : error;
}

// Every file is looked at before any reader runs: a reader that finds its file missing writes
// a fresh one at once, and a refused slot must keep every file exactly as it was.
CunDangManager::SlotStartResult CheckRecordFiles(const std::string& slot) {
    const fs::path dir = SaveSlots::SlotDir(slot);
    for (const RecordFile& f : kRecordFiles) {
        const fs::path path = dir / (std::string(f.name) + ".json");
        // A link that leads nowhere is something there, not a missing file.
        if (!eng::Files::Exists(path)) continue;
        SlotFileText file = SaveSlots::ReadText(path);
        if (file.status == SaveReadStatus::Missing) continue;
        if (file.status == SaveReadStatus::Ok) file.error = f.problem(file.text);
        if (file.status == SaveReadStatus::Ok && file.error.empty()) continue;
        std::string message = "存档" + slot + "的文件" + std::string(f.name) +
                              ".json已损坏，无法读取。存档没有打开，文件保持原样。\n\n文件位置：" + path.string();
        if (!file.error.empty()) message += "\n原因：" + Reason(file.error, path);
        return Fail(std::string(f.name), message);
    }
    return {};
}

// A save a crash cut short is completed first (its journal says it was whole on disk), then
// what writes left behind goes: nothing reads it, nothing else ends it. Only the slot folder
// has a journal of the game's; what the data folder beside it holds of writes is temporaries.
// A journal that the game could not have written is set aside, and `note` says where.
CunDangManager::SlotStartResult FinishCutSaves(const std::string& slot, const fs::path& dir, std::string& note) {
    std::string why, aside;
    if (!eng::Files::FinishReplace(dir, SaveSlots::SlotFileNames(), &why, &aside)) {
        return Fail("", "存档" + slot + "上次没有存完的文件没能补完，存档没有打开。\n\n原因：" + why);
    }
    if (!aside.empty()) note = "存档" + slot + "里的换名记录不是游戏写下的，没有照做，已原样移开：" + aside;
    eng::Files::RemoveStaleTemps(dir);
    eng::Files::RemoveStaleTemps(dir.parent_path());
    return {};
}

using Reader = std::function<SaveReadStatus()>;

// The readers in their fixed order: the tasks and the player record come before the parts and
// the bag, so what they grant is queued and handed over at the end.
const std::pair<std::string_view, Reader> kReaders[] = {
    {SaveSlots::kWorkList, WorkManager::ReadWorkList},
    {SaveSlots::kUserObj, UserManager::ReadUserObj},
    {SaveSlots::kUserGuaiWuList, UserManager::ReadUserGuaiWuList},
    {SaveSlots::kTanSuoList, MapManager::ReadTanSuoObj_SaveList},
    {SaveSlots::kBuJianList, BuJianManager::ReadBuJianListSave},
    {SaveSlots::kGoodsList, GoodsManager::ReadGoodsListSave},
    {SaveSlots::kSuiCongGoodsList, GoodsManager::ReadSuiCongGoodsListSave},
    {SaveSlots::kQiHunList, QiHunManager::ReadQiHunList},
};

// "爪" and "肌腱" open once their recovery task is gone or done.
void RepairJieSuo(const std::string& bType, const std::string& workName) {
    const Ref<User>& user = CunDangManager::currUserObj;
    Ref<User::BuJianJiHuoModel> entry;
    if (user && user->UJieSuoBuJianList) {
        for (const auto& e : *user->UJieSuoBuJianList) {
            if (e && e->BType == bType) {
                entry = e;
                break;
            }
        }
    }
    if (!entry) {
        eng::Log::Error("玩家记录里没有部件类型《" + bType + "》的解锁项，跳过它的解锁检查");
        return;
    }
    if (entry->IsJieSuo) return;
    Ref<Work> task;
    if (CunDangManager::currWorkList) {
        for (const auto& w : *CunDangManager::currWorkList) {
            if (w && w->WName == workName) {
                task = w;
                break;
            }
        }
    }
    if (!task || task->WState == "已完成") entry->IsJieSuo = true;
}

// The nine slot fields and the grant queues, put back when a start fails halfway.
struct LiveState {
    std::string name = CunDangManager::currCunDangName;
    Ref<User> user = CunDangManager::currUserObj;
    List<Ref<User::UGuaiWuModel>> guaiWu = CunDangManager::currUserGuaiWuList;
    List<Ref<BuJian>> buJian = CunDangManager::currBuJianList;
    List<Ref<QiHun>> qiHun = CunDangManager::currQiHunList;
    List<Ref<Map::TanSuoObj_Save>> tanSuo = CunDangManager::currTanSuoList;
    List<Ref<Goods>> goods = CunDangManager::currGoodsList;
    List<Ref<Goods::Goods_SuiCong>> suiCong = CunDangManager::currSuiCongGoodsList;
    List<Ref<Work>> works = CunDangManager::currWorkList;
    List<Ref<BuJian>> buJianAdd = CunDangManager::tempData_BuJianAddList;
    List<Ref<Goods>> goodsAdd = CunDangManager::tempData_GoodsAddList;

    void Restore() const {
        CunDangManager::currCunDangName = name;
        CunDangManager::currUserObj = user;
        CunDangManager::currUserGuaiWuList = guaiWu;
        CunDangManager::currBuJianList = buJian;
        CunDangManager::currQiHunList = qiHun;
        CunDangManager::currTanSuoList = tanSuo;
        CunDangManager::currGoodsList = goods;
        CunDangManager::currSuiCongGoodsList = suiCong;
        CunDangManager::currWorkList = works;
        CunDangManager::tempData_BuJianAddList = buJianAdd;
        CunDangManager::tempData_GoodsAddList = goodsAdd;
    }
};

std::string NotWritten(const std::string& slot, std::string_view file, const std::string& why) {
    return "存档" + slot + "的文件" + std::string(file) + ".json没能写入，存档没有打开。\n\n原因：" + why;
}

slotstart::Result RunReaders(const std::string& slot) {
    for (const auto& [file, read] : kReaders) {
        SaveReadStatus status = SaveReadStatus::Unreadable;
        try {
            status = read();
        } catch (const std::bad_alloc&) {
            status = SaveReadStatus::Unreadable;  // a file too big for memory is unreadable, not unwritten
        } catch (const std::exception& e) {
            return Fail(std::string(file), NotWritten(slot, file, e.what()));
        }
        if (status == SaveReadStatus::Unreadable) {
            return Fail(std::string(file), "存档" + slot + "的文件" + std::string(file) +
                                               ".json读取失败；存档没有打开完整，请退出后检查该文件");
        }
    }
    return {};
}

}  // namespace

slotstart::Result slotstart::ReadIntoLiveState(const std::string& slot) {
    CunDangManager::currCunDangName = slot;
    CunDangManager::tempData_BuJianAddList = NewList<Ref<BuJian>>();
    CunDangManager::tempData_GoodsAddList = NewList<Ref<Goods>>();
    if (Result read = RunReaders(slot); !read.ok) return read;
    if (!CunDangManager::currMainXiaoXiList) CunDangManager::currMainXiaoXiList = NewList<Str>();
    try {
        if (!CunDangManager::tempData_BuJianAddList->empty()) BuJianManager::AddBuJianList(CunDangManager::tempData_BuJianAddList);
        if (!CunDangManager::tempData_GoodsAddList->empty()) GoodsManager::AddGoodsList(CunDangManager::tempData_GoodsAddList);
    } catch (const std::exception& e) {
        return Fail(std::string(SaveSlots::kBuJianList), "存档" + slot + "的新部件和物品没能写入，存档没有打开。\n\n原因：" + e.what());
    }
    RepairJieSuo("爪", "寻回部件-爪");
    RepairJieSuo("肌腱", "寻回部件-肌腱");
    return {};
}

CunDangManager::SlotStartResult CunDangManager::LoadChuShiMessage(const std::string& cunDangName) {
    if (!SaveSlots::IsSlotName(cunDangName)) {
        const std::string message = "没有名为《" + cunDangName + "》的存档";
        eng::Log::Error(message);
        return Fail("", message);
    }
    const fs::path dir = SaveSlots::SlotDir(cunDangName);
    // What the action before the start changed goes first; the start itself builds and moves
    // folders, so its writes go at once.
    SaveSlots::CommitPendingAndGoOn();
    const SaveSlots::WriteThrough writeThrough;
    std::string setAside;
    SlotStartResult result = FinishCutSaves(cunDangName, dir, setAside);
    if (result.ok) result = CheckRecordFiles(cunDangName);
    if (result.ok) {
        const LiveState before;
        // The start screen shows its own dialog for a slot that cannot be opened.
        const SaveSlots::QuietFailures quiet;
        const bool hasPlayer = eng::Files::Exists(dir / (std::string(SaveSlots::kUserObj) + ".json"));
        result = hasPlayer ? slotstart::ReadIntoLiveState(cunDangName) : slotstart::CreateSlot(cunDangName);
        if (!result.ok) before.Restore();
    }
    // Told once the slot is open, so its own error log has it.
    if (!setAside.empty()) eng::Log::Error(setAside);
    if (!result.ok) eng::Log::Error(result.message);
    return result;
}

void CunDangManager::SaveCunDang() {
    // The eight files, and whatever else the action around it changed, reach the disk together.
    SaveSlots::Action action;
    UserManager::SaveUserObj();
    UserManager::SaveUserGuaiWuList();
    MapManager::SaveTanSuoObj_SaveList();
    BuJianManager::SaveBuJianList();
    GoodsManager::SaveGoodsList();
    GoodsManager::SaveSuiCongGoodsList();
    WorkManager::SaveWorkList();
    QiHunManager::SaveQiHunList();
    action.Commit();
}
