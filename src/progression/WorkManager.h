// The tasks of the current slot: the main-line chain of part recoveries and at most one side
// task at a time, kept in CunDangManager::currWorkList (slot file "currWorkList"). The manager
// keeps no state; operations that add or remove tasks write the file themselves, kill counts
// change memory only and the run that credits them saves.
#pragma once

#include <string>

#include "core/BaseClass.h"
#include "core/SaveSlots.h"
#include "core/records/Records.h"

class WorkManager : public BaseClass<WorkManager> {
public:
    // The persisted countdown after which the main screen replaces the side task.
    static constexpr const char* kZhiXianCD = "支线任务刷新CD";
    static constexpr int kZhiXianCDMinutes = 15;

    // ---- the task file ------------------------------------------------------------------
    // A missing file gives an empty list, written at once; an unreadable one is left exactly as
    // it is, the live list stays unset (so nothing can write over it) and the caller is told.
    static SaveReadStatus ReadWorkList();
    // Writes the whole list; refuses with an error line while the list is unset.
    static void SaveWorkList();

    // ---- making tasks -------------------------------------------------------------------
    // The main-line chain for a new slot: a task for each locked part type of the chain, a
    // ready part (queued in tempData_BuJianAddList, rejection 0) for each unlocked one. Saves.
    static void CreateZhuXianWorkList();
    // One side task drawn for the player's level (none below 20); saves and restarts the
    // countdown in either case.
    static void CreateZhiXianWork();

    // ---- queries ------------------------------------------------------------------------
    // The tasks the player's level has reached, in list order, narrowed to wType (unless
    // "全部"), to names holding key (unless empty) and to wState (unless "全部").
    static List<Ref<Work>> GetWorkListByTiaoJian(const std::string& wType, const std::string& key,
                                                 const std::string& wState);
    // The first open task of that name the player's level has reached.
    static Ref<Work> GetWorkByWName(const std::string& wName);
    // The first open main task of that map the player's level has reached.
    static Ref<Work> GetWorkByMapName(const std::string& mapName);
    // Whether every kill line is full and the bag holds every needed item.
    static bool CheckWorkIsDown(const Ref<Work>& currWork);

    // ---- progress and completion --------------------------------------------------------
    // Credits `count` kills to every open task's line of exactly that name, up to its need.
    static void AddJiShaCount(const std::string& guaiWuName, int count);
    // Hands the task in: takes the needed items, grants the rewards, unlocks the part type of
    // a main task or replaces a side task, saves, and returns the reward text. A task whose
    // needs are not met is refused with a red text and nothing changes.
    static std::string DoneWork(const std::string& wName);

    // ---- texts --------------------------------------------------------------------------
    static std::string GetColorByWorkType(const std::string& wType);
    // The name with the level it is meant for ("通关哀嚎洞穴 L23").
    static std::string GetWorkNameByWorkObj(const Ref<Work>& currWork);
    static std::string GetOneWorkSimpleShow(const Ref<Work>& currWork, bool isSelect);
    static std::string GetOneWorkDetialShow(const Ref<Work>& currWork);

private:
    friend class BaseClass<WorkManager>;
    WorkManager() = default;
};
