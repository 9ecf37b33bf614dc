/*
 * Sets up the main-line chain for a slot from the fixed table. Each row becomes either an open
 * recovery task, if the player's part type is still locked, or a finished part queued in
 * tempData_BuJianAddList. The player record and the task list must both be loaded first. Rows are
 * appended without looking for existing tasks, so a second call would add the chain again.
 */
#include <set>

#include "core/CunDangManager.h"
#include "engine/Guid.h"
#include "engine/Log.h"
#include "progression/BuJianManager.h"
#include "progression/ProgressionDetail.h"
#include "progression/WorkManager.h"
#include "progression/WorkTables.h"

namespace {

using worktable::ZhuXianRow;

Ref<Work::GoodsNeedModel> Line(std::string goodsName, int count) {
    auto line = New<Work::GoodsNeedModel>();
    line->GoodsName = std::move(goodsName);
    line->CountNeed = count;
    return line;
}

Ref<Work> BuildZhuXianWork(const ZhuXianRow& row) {
    auto w = New<Work>();
    w->Id = eng::NewGuid();
    w->WType = "主线";
    // ChainType in the hand-in code rebuilds this exact name to learn which part type to unlock,
    // so change both together.
    w->WName = std::string("寻回部件-") + row.type;
    w->WLevel_min = row.levelMin;
    w->WMapName = row.mapName;
    w->WMiaoShu = std::string("苍澜灵枢感应到此部件散落于") + row.mapName + "那片区域，必须要寻回来";
    w->WState = "未完成";
    w->WGoodsNeedList = NewList<Ref<Work::GoodsNeedModel>>({Line(std::string("核心碎片-") + row.type, 20)});
    w->WJiShaList = NewList<Ref<Work::JiShaModel>>();
    // The reward is packed as type, size and name with bars between, such as "脚|中|野猪脚", and
    // GrantPartReward splits it into those three pieces.
    w->WGoodsJiangLiList = NewList<Ref<Work::GoodsNeedModel>>(
        {Line(std::string(row.type) + "|" + row.chiCun + "|" + row.partName, 1)});
    w->WJiangLiStr = "";
    return w;
}

// Only types listed as not unlocked are returned. A type absent from the player's list, or a
// missing list, therefore counts as unlocked and its part is queued.
std::set<std::string> LockedTypes(const User& user) {
    std::set<std::string> locked;
    if (!user.UJieSuoBuJianList) return locked;
    for (const auto& e : *user.UJieSuoBuJianList) {
        if (e && !e->IsJieSuo) locked.insert(e->BType);
    }
    return locked;
}

// An unlocked type needs no recovery: its part is handed over ready to use.
void QueueReadyPart(const ZhuXianRow& row, int level) {
    const Ref<BuJian::BuJian_base> base = BuJianManager::GetBuJianBaseByBType(row.type);
    const Ref<BuJian> part = BuJianManager::CreateBuJianByBuJianBase(base, level, row.partName, row.chiCun);
    if (!part) return;
    part->BPaiYiValue = 0;
    // The queue is created on first use and otherwise extended, so parts already waiting in it are
    // kept.
    if (!CunDangManager::tempData_BuJianAddList) CunDangManager::tempData_BuJianAddList = NewList<Ref<BuJian>>();
    CunDangManager::tempData_BuJianAddList->push_back(part);
}

}  // namespace

void WorkManager::CreateZhuXianWorkList() {
    const Ref<User>& user = CunDangManager::currUserObj;
    if (!user || !CunDangManager::currWorkList) {
        eng::Log::Error("玩家记录或任务列表还没有读入，主线任务没有生成");
        return;
    }
    const std::set<std::string> locked = LockedTypes(*user);
    for (const ZhuXianRow& row : worktable::ZhuXianRows()) {
        if (locked.count(row.type)) {
            CunDangManager::currWorkList->push_back(BuildZhuXianWork(row));
        } else {
            QueueReadyPart(row, user->ULevel);
        }
    }
    // This writes the tasks only; the queued parts stay in memory in tempData_BuJianAddList.
    SaveWorkList();
}
