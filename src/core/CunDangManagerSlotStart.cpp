#include <filesystem>
#include <functional>

#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "engine/Log.h"
#include "progression/BuJianManager.h"
#include "progression/GoodsManager.h"
#include "progression/QiHunManager.h"
#include "progression/UserManager.h"
#include "progression/WorkManager.h"
#include "runs/MapManager.h"

namespace {

namespace fs = std::filesystem;

// Whether the text of a slot file reads as what its owner stores there.
template <class T>
bool ReadsAs(const std::string& text) {
    return static_cast<bool>(MyTool::FromJSON<T>(text));
}

struct RecordFile {
    std::string_view name;
    bool (*reads)(const std::string& text);
};

// The eight record files in the order the slot start reads them.
const RecordFile kRecordFiles[] = {
    {SaveSlots::kWorkList, ReadsAs<List<Ref<Work>>>},
    {SaveSlots::kUserObj, ReadsAs<Ref<User>>},
    {SaveSlots::kUserGuaiWuList, ReadsAs<List<Ref<User::UGuaiWuModel>>>},
    {SaveSlots::kTanSuoList, ReadsAs<List<Ref<Map::TanSuoObj_Save>>>},
    {SaveSlots::kBuJianList, ReadsAs<List<Ref<BuJian>>>},
    {SaveSlots::kGoodsList, ReadsAs<List<Ref<Goods>>>},
    {SaveSlots::kSuiCongGoodsList, ReadsAs<List<Ref<Goods::Goods_SuiCong>>>},
    {SaveSlots::kQiHunList, ReadsAs<List<Ref<QiHun>>>},
};

CunDangManager::SlotStartResult Refuse(std::string file, std::string message) {
    eng::Log::Error(message);
    return {false, std::move(file), std::move(message)};
}

// Every file is looked at before any reader runs: a reader that finds its file missing writes
// a fresh one at once, and a refused slot must keep every file exactly as it was.
CunDangManager::SlotStartResult CheckRecordFiles(const std::string& slot) {
    const fs::path dir = SaveSlots::SlotDir(slot);
    for (const RecordFile& f : kRecordFiles) {
        const fs::path path = dir / (std::string(f.name) + ".json");
        std::error_code ec;
        if (!fs::exists(path, ec) && !ec) continue;
        const SlotFileText file = SaveSlots::ReadText(path);
        if (file.status == SaveReadStatus::Ok && f.reads(file.text)) continue;
        if (file.status == SaveReadStatus::Missing) continue;
        return Refuse(std::string(f.name), "存档" + slot + "的文件" + std::string(f.name) +
                                                ".json已损坏，无法读取。存档没有打开，文件保持原样。\n\n文件位置：" +
                                                path.string());
    }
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

}  // namespace

CunDangManager::SlotStartResult CunDangManager::LoadChuShiMessage(const std::string& cunDangName) {
    if (!SaveSlots::IsSlotName(cunDangName)) {
        return Refuse("", "没有名为《" + cunDangName + "》的存档");
    }
    if (SlotStartResult checked = CheckRecordFiles(cunDangName); !checked.ok) return checked;

    currCunDangName = cunDangName;
    tempData_BuJianAddList = NewList<Ref<BuJian>>();
    tempData_GoodsAddList = NewList<Ref<Goods>>();
    for (const auto& [file, read] : kReaders) {
        if (read() == SaveReadStatus::Unreadable) {
            return Refuse(std::string(file), "存档" + cunDangName + "的文件" + std::string(file) +
                                                 ".json读取失败；存档没有打开完整，请退出后检查该文件");
        }
    }
    if (!currMainXiaoXiList) currMainXiaoXiList = NewList<Str>();
    if (!tempData_BuJianAddList->empty()) BuJianManager::AddBuJianList(tempData_BuJianAddList);
    if (!tempData_GoodsAddList->empty()) GoodsManager::AddGoodsList(tempData_GoodsAddList);
    RepairJieSuo("爪", "寻回部件-爪");
    RepairJieSuo("肌腱", "寻回部件-肌腱");
    return {};
}

void CunDangManager::SaveCunDang() {
    UserManager::SaveUserObj();
    UserManager::SaveUserGuaiWuList();
    MapManager::SaveTanSuoObj_SaveList();
    BuJianManager::SaveBuJianList();
    GoodsManager::SaveGoodsList();
    GoodsManager::SaveSuiCongGoodsList();
    WorkManager::SaveWorkList();
    QiHunManager::SaveQiHunList();
}
