/*
 * Keeps the live task list, currWorkList, in step with its slot file and answers questions about
 * it. The lookups walk the list anew on each call and hide tasks above the player's level, so a
 * level gain reveals tasks without changing them. Kill credits go into CountDone on the task
 * objects, and CheckWorkIsDown later weighs those counts and the bag against the needs.
 */
#include "progression/WorkManager.h"

#include <algorithm>

#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "progression/ProgressionDetail.h"
#include "progression/WorkDetail.h"

using workdetail::IsOpen;
using workdetail::PlayerLevel;

SaveReadStatus WorkManager::ReadWorkList() {
    return progression::ReadSlotList<Work>(SaveSlots::kWorkList, "任务", CunDangManager::currWorkList);
}

void WorkManager::SaveWorkList() {
    progression::SaveSlotList(CunDangManager::currWorkList, SaveSlots::kWorkList, "任务列表", "保存任务");
}

List<Ref<Work>> WorkManager::GetWorkListByTiaoJian(const std::string& wType, const std::string& key,
                                                   const std::string& wState) {
    List<Ref<Work>> found = NewList<Ref<Work>>();
    if (!CunDangManager::currWorkList) return found;
    const int level = PlayerLevel();
    for (const Ref<Work>& w : *CunDangManager::currWorkList) {
        if (!w || w->WLevel_min > level) continue;
        if (wType != "全部" && w->WType.str() != wType) continue;
        if (!key.empty() && w->WName.str().find(key) == std::string::npos) continue;
        if (wState != "全部" && w->WState.str() != wState) continue;
        // The list returned is new, but its entries are the live tasks: a change made through one
        // of them is a change to the list that gets saved.
        found->push_back(w);
    }
    return found;
}

Ref<Work> WorkManager::GetWorkByWName(const std::string& wName) {
    const int level = PlayerLevel();
    return progression::FindFirst(CunDangManager::currWorkList, [&](const Work& w) {
        return w.WName == wName && IsOpen(w) && w.WLevel_min <= level;
    });
}

Ref<Work> WorkManager::GetWorkByMapName(const std::string& mapName) {
    const int level = PlayerLevel();
    return progression::FindFirst(CunDangManager::currWorkList, [&](const Work& w) {
        return w.WType == "主线" && w.WMapName == mapName && IsOpen(w) && w.WLevel_min <= level;
    });
}

// Kill lines and item lines must all pass, and null lines are skipped. A kill line at 29 of 30
// fails the task at once; a task with no lines at all counts as done.
bool WorkManager::CheckWorkIsDown(const Ref<Work>& currWork) {
    if (!currWork) return false;
    if (currWork->WJiShaList) {
        for (const auto& line : *currWork->WJiShaList) {
            if (line && line->CountDone < line->CountNeed) return false;
        }
    }
    if (currWork->WGoodsNeedList) {
        for (const auto& line : *currWork->WGoodsNeedList) {
            if (!line) continue;
            // The count tested is that of the first bag entry with this name, the same entry
            // TakeNeededItems draws from at hand-in.
            const Ref<Goods> held = workdetail::FirstBagEntry(line->GoodsName);
            if (!held || held->GCount < line->CountNeed) return false;
        }
    }
    return true;
}

void WorkManager::AddJiShaCount(const std::string& guaiWuName, int count) {
    if (!CunDangManager::currWorkList) return;
    for (const Ref<Work>& w : *CunDangManager::currWorkList) {
        if (!w || !IsOpen(*w) || !w->WJiShaList) continue;
        for (const auto& line : *w->WJiShaList) {
            if (!line || line->GuaiWuName != guaiWuName) continue;
            // The cap keeps CountDone from passing CountNeed: 28 of 30 plus 5 kills is stored as
            // 30.
            line->CountDone = std::min(progression::SumToInt(line->CountDone, count), line->CountNeed);
        }
    }
}
