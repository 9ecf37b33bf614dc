// Small helpers shared by the bag, equipment and player-record files: reading and writing a slot
// list the same way everywhere, sums that cannot overflow, and first-match lookups in nullable lists.
#pragma once

#include <algorithm>
#include <climits>
#include <string>
#include <string_view>

#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "core/records/RecordBase.h"
#include "engine/Log.h"

namespace progression {

// A sum of two game numbers, held at the int range instead of wrapping.
inline int SumToInt(long long a, long long b) {
    const long long s = a + b;
    return static_cast<int>(std::clamp<long long>(s, INT_MIN, INT_MAX));
}

// The first element of a nullable list that satisfies `pred`, or null.
template <class E, class Pred>
Ref<E> FindFirst(const List<Ref<E>>& list, Pred pred) {
    if (!list) return nullptr;
    for (const Ref<E>& e : *list) {
        if (e && pred(*e)) return e;
    }
    return nullptr;
}

// Reads one list file of the slot into `live`. A missing file starts a new empty list and writes
// it at once. A file that is there but cannot be read is left exactly as it is: the live list
// becomes null, so no later save can write over it, and the caller is told.
template <class E>
SaveReadStatus ReadSlotList(std::string_view fileName, const std::string& what, List<Ref<E>>& live) {
    SaveRead<List<Ref<E>>> read = MyTool::GetObjFromSaveData<List<Ref<E>>>(fileName);
    if (read.ok()) {
        live = read.value ? read.value : NewList<Ref<E>>();
        // A stray null entry would trip every operation that walks the list.
        live->erase(std::remove(live->begin(), live->end(), nullptr), live->end());
    } else if (read.missing()) {
        live = NewList<Ref<E>>();
        MyTool::SaveObjAsJson(live, fileName);
    } else {
        live = nullptr;
        eng::Log::Error("读取" + what + "文件" + read.path + "时产生了错误：" + read.error + "；文件保持原样，没有读入");
    }
    return read.status;
}

// An error line for an operation that found its live list unset (not read, or unreadable).
inline void LogListNotRead(const std::string& what, const std::string& doing) {
    eng::Log::Error(what + "还没有读入，" + doing + "没有进行");
}

// Writes a live slot list back to its file. An unset list (not read, or unreadable) writes
// nothing, so the file it could not read stays as it is.
template <class E>
void SaveSlotList(const List<Ref<E>>& live, std::string_view fileName, const std::string& what, const std::string& doing) {
    if (!live) {
        LogListNotRead(what, doing);
        return;
    }
    MyTool::SaveObjAsJson(live, fileName);
}

// The live player record, or null with an error line naming what could not be done.
inline User* CurrUser(const std::string& doing) {
    User* user = CunDangManager::currUserObj.get();
    if (!user) LogListNotRead("玩家档案", doing);
    return user;
}

}  // namespace progression
