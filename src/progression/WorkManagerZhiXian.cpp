/*
 * Draws one side task for the player's level and appends it to the live list. The level filters a
 * fixed table into a pool of picks, one pick is rolled from it, and BuildZhiXianWork turns that
 * into a task with a single kill line. The list is then saved and the refresh countdown restarted,
 * even when the pool was empty.
 */
#include <algorithm>

#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "core/TimerManager.h"
#include "engine/Guid.h"
#include "engine/Log.h"
#include "progression/ProgressionDetail.h"
#include "progression/WorkDetail.h"
#include "progression/WorkManager.h"
#include "progression/WorkTables.h"

namespace {

// What a side task asks for: its name and its one kill line.
struct ZhiXianPick {
    std::string wName;
    std::string guaiWuName;
    int countNeed = 0;
};

std::vector<ZhiXianPick> FuBenPool(int level) {
    std::vector<ZhiXianPick> pool;
    for (const auto& row : worktable::FuBenRows()) {
        // At level 30 the pool holds the four dungeons from levels 20, 25 and 30, each with the
        // same chance; the kill line asks for one boss.
        if (level >= row.levelMin) pool.push_back({std::string("通关") + row.fuBen, row.bossName, 1});
    }
    return pool;
}

std::vector<ZhiXianPick> ZhongZuPool(int level) {
    std::vector<ZhiXianPick> pool;
    for (const auto& row : worktable::ZhongZuRows()) {
        if (level >= row.levelMin) {
            // AddJiShaCount compares names exactly, so kills for this line must be credited under
            // the same "类别|" prefix plus family.
            pool.push_back({std::string("屠戮") + row.family, std::string("类别|") + row.family, 30});
        }
    }
    return pool;
}

Ref<Work> BuildZhiXianWork(const ZhiXianPick& pick, int level) {
    auto w = New<Work>();
    w->Id = eng::NewGuid();
    w->WType = "其它";
    w->WName = pick.wName;
    // GetWorkNameByWorkObj adds the 3 back for display. The margin also leaves the new task
    // visible at once, since lookups ask for WLevel_min at or below the player's level.
    w->WLevel_min = level - 3;
    w->WMapName = "不限";
    w->WMiaoShu = "无";
    w->WState = "未完成";
    w->WGoodsNeedList = NewList<Ref<Work::GoodsNeedModel>>();
    auto kill = New<Work::JiShaModel>();
    kill->GuaiWuName = pick.guaiWuName;
    kill->CountNeed = pick.countNeed;
    w->WJiShaList = NewList<Ref<Work::JiShaModel>>({kill});
    w->WGoodsJiangLiList = NewList<Ref<Work::GoodsNeedModel>>();
    w->WJiangLiStr = "";
    return w;
}

}  // namespace

void WorkManager::CreateZhiXianWork() {
    if (!CunDangManager::currWorkList) {
        progression::LogListNotRead("任务列表", "生成支线任务");
        return;
    }
    const int level = workdetail::PlayerLevel();
    // One in five side tasks is a dungeon run, the rest a hunt of one family.
    const bool fuBen = MyTool::RollDianOne(1, 100) > 80;
    const std::vector<ZhiXianPick> pool = fuBen ? FuBenPool(level) : ZhongZuPool(level);
    // Both tables begin at level 20, so a lower level leaves the pool empty and no index may be
    // rolled.
    if (!pool.empty()) {
        const int index = MyTool::RollDianOne(0, static_cast<int>(pool.size()) - 1);
        const ZhiXianPick& pick = pool.at(static_cast<std::size_t>(std::clamp<int>(index, 0, static_cast<int>(pool.size()) - 1)));
        CunDangManager::currWorkList->push_back(BuildZhiXianWork(pick, level));
    }
    SaveWorkList();
    TimerManager::Instance().AddDaoJiShi(kZhiXianCD, kZhiXianCDMinutes);
}
