#include <sys/stat.h>

#include <filesystem>

#include "core/SaveSlots.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "slot/CunDangSlotDetail.h"

namespace {

namespace fs = std::filesystem;
using eng::Files;
using slotstart::Fail;
using slotstart::Result;

enum class Occupant { Nothing, EmptyFolder, Something, NotAFolder };

// What is at the slot's place now. A link to a folder is moved aside like a folder (the link
// goes, what it points at stays); a file, a pipe or a link to nothing is no slot at all.
Occupant WhatIsAt(const fs::path& dir) {
    struct stat st{};
    if (::lstat(dir.c_str(), &st) != 0) return Occupant::Nothing;
    if (S_ISDIR(st.st_mode)) {
        std::error_code ec;
        return fs::is_empty(dir, ec) && !ec ? Occupant::EmptyFolder : Occupant::Something;
    }
    return S_ISLNK(st.st_mode) && Files::IsDirectory(dir) ? Occupant::Something : Occupant::NotAFolder;
}

std::string NotCreated(const std::string& slot, const std::string& why) {
    return "存档" + slot + "没能建立，存档没有打开，原有的文件没有改动。\n\n原因：" + why;
}

// Builds the whole new game inside `staging`; every write of the readers lands there.
Result BuildIn(const fs::path& staging, const std::string& slot) {
    std::string why;
    if (!Files::MakeDir(staging, &why)) return Fail("", NotCreated(slot, why));
    // The staged files are synced once, before the folder is moved into place.
    const Files::SyncBatch batch;
    const SaveSlots::Staged staged(staging);
    return slotstart::ReadIntoLiveState(slot);
}

// Clears the slot's place for the staged folder; `aside` names where an old folder went.
bool ClearPlace(const fs::path& dir, Occupant occupant, std::string& aside, std::string& why) {
    if (occupant == Occupant::Nothing) return true;
    if (occupant == Occupant::EmptyFolder) return Files::RemoveEmptyFolder(dir, &why);
    aside = SaveSlots::SetAside(dir, &why, ".leftover");
    return !aside.empty();
}

}  // namespace

Result slotstart::CreateSlot(const std::string& slot) {
    const fs::path dir = SaveSlots::SlotDir(slot);
    const Occupant occupant = WhatIsAt(dir);
    if (occupant == Occupant::NotAFolder) {
        return Fail("", NotCreated(slot, dir.string() + " 不是文件夹"));
    }
    const fs::path staging = Files::TempSibling(dir);
    Result built = BuildIn(staging, slot);
    std::string why, aside;
    if (built.ok && !ClearPlace(dir, occupant, aside, why)) built = Fail("", NotCreated(slot, why));
    if (built.ok && !Files::Move(staging, dir, &why)) {
        std::string back;
        if (!aside.empty() && !Files::Move(aside, dir, &back)) why += "；原来的文件留在 " + aside + "：" + back;
        built = Fail("", NotCreated(slot, why));
    }
    if (!built.ok) {
        Files::RemoveTree(staging);
        return built;
    }
    if (!aside.empty()) {
        eng::Log::Error("存档" + slot + "没有玩家记录文件，已按新存档开始；原来的文件没有并入新存档，原样移到了 " + aside);
    }
    return built;
}
