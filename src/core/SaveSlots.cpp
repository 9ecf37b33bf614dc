#include "core/SaveSlots.h"

#include <algorithm>
#include <map>
#include <vector>
#include <stdexcept>
#include <utility>

#include "core/CunDangManager.h"
#include "core/ui/SaveFailedDialog.h"
#include "engine/Files.h"
#include "engine/Guard.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace {

using eng::Files;
using Path = SaveSlots::Path;

SaveSlots::WipeFaultHook& WipeFault() {
    static SaveSlots::WipeFaultHook hook;
    return hook;
}

Path& StagingDir() {
    static Path dir;
    return dir;
}

int& QuietDepth() {
    static int depth = 0;
    return depth;
}

// The error log reports its own failures as warnings; a dialog for it would cover the save
// that failed first with the log's path.
bool IsLogFile(const Path& path) { return path.filename() == std::string(SaveSlots::kLogList) + ".json"; }

bool TellsThePlayer(const Path& path) { return QuietDepth() == 0 && !IsLogFile(path); }

// One step of a path: no separators, nothing that climbs out of the folder.
bool IsPlainStep(std::string_view s) {
    if (s.empty() || s == "." || s == "..") return false;
    return s.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

void WipeError(const std::string& why) { eng::Log::Error("清空当前存档时产生了错误：" + why); }

// Runs one wipe step unless the test hook fails it first.
bool WipeStepOk(SaveSlots::WipeStep step, const std::function<bool(std::string*)>& run, std::string& why) {
    if (WipeFault() && !WipeFault()(step)) {
        why = "step failed (injected)";
        return false;
    }
    return run(&why);
}

}  // namespace

const eng::Files::FileNames& SaveSlots::SlotFileNames() {
    static const Files::FileNames names = [] {
        Files::FileNames n;
        for (std::string_view f : {kUserObj, kUserGuaiWuList, kTanSuoList, kBuJianList, kGoodsList, kSuiCongGoodsList,
                                   kWorkList, kQiHunList, kJiShi, kLogList}) {
            n.push_back(std::string(f) + ".json");
        }
        return n;
    }();
    return names;
}

bool SaveSlots::IsSlotName(std::string_view name) {
    return std::find(kSlotNames.begin(), kSlotNames.end(), name) != kSlotNames.end();
}

Path SaveSlots::SlotDir(std::string_view slotName) {
    if (slotName.empty()) return Files::DataDir();
    if (!IsSlotName(slotName)) throw std::invalid_argument("not a save slot: \"" + std::string(slotName) + "\"");
    return Files::DataDir() / std::string(slotName);
}

Path SaveSlots::FilePath(std::string_view fileName, std::string_view subFolder) {
    if (!IsPlainStep(fileName)) throw std::invalid_argument("not a slot file name: \"" + std::string(fileName) + "\"");
    if (!subFolder.empty() && !IsPlainStep(subFolder)) {
        throw std::invalid_argument("not a slot sub-folder name: \"" + std::string(subFolder) + "\"");
    }
    Path dir = StagingDir().empty() ? SlotDir(CunDangManager::currCunDangName) : StagingDir();
    if (!subFolder.empty()) dir /= std::string(subFolder);
    return dir / (std::string(fileName) + ".json");
}

namespace {

[[noreturn]] void FailedWrite(const Path& path, const Files::ReplaceFailure& failure) {
    if (TellsThePlayer(path)) ShowSaveFailedDialog(path.string(), failure.error, failure.partlyReplaced);
    throw std::runtime_error("cannot save " + path.string() + ": " + failure.error);
}

// The files the open actions changed, by path, with their new bytes.
struct Kept {
    std::map<Path, std::string> files;
    int actionDepth = 0;
    int writeThroughDepth = 0;
    // A commit of the action now open failed: what it kept waits for the next action's, so the
    // player hears of one failure once, and the action's end does not try it again.
    bool heldForNextAction = false;
};

Kept& Pending() {
    static Kept k;
    return k;
}

bool InAction() { return Pending().writeThroughDepth == 0 && (Pending().actionDepth > 0 || eng::OuterCall::Open()); }

// The end of an engine call: a failure has told the player and goes to the log.
void CommitAtCallEnd() {
    if (std::exchange(Pending().heldForNextAction, false)) return;
    SaveSlots::CommitPending();
}

// A failed commit inside an action holds the rest of that action's commits back; the action's
// end lets them go with the next one.
void HoldForNextAction() {
    if (Pending().actionDepth == 0 && !eng::OuterCall::Open()) return;
    Pending().heldForNextAction = true;
    if (eng::OuterCall::Open()) eng::OuterCall::FinishWith(CommitAtCallEnd);
}

// A journal in a slot folder may rename onto the slot files only; the data folder itself never
// gets a set of files (nothing there but the error log and, before a slot is chosen, the
// countdowns), so no journal is obeyed there.
const Files::FileNames& NamesWrittenIn(const Path& dir) {
    static const Files::FileNames none;
    return SaveSlots::IsSlotName(dir.filename().string()) ? SaveSlots::SlotFileNames() : none;
}

}  // namespace

void SaveSlots::WriteText(const Path& path, std::string_view json) {
    std::string bytes(eng::json::kUtf8Bom);
    bytes += json;
    if (InAction() && !IsLogFile(path)) {
        Pending().files[path] = std::move(bytes);
        if (eng::OuterCall::Open()) eng::OuterCall::FinishWith(CommitAtCallEnd);
        return;
    }
    Files::ReplaceFailure failure;
    const Path dir = path.parent_path();
    if (!Files::ReplaceTogether(dir, {{path.filename().string(), std::move(bytes)}}, NamesWrittenIn(dir), &failure)) {
        FailedWrite(path, failure);
    }
}

void SaveSlots::CommitPending() {
    if (Pending().heldForNextAction) {
        throw std::runtime_error(
            "not saved: a save of this action failed already, and its files wait for the next action");
    }
    std::map<Path, std::vector<Files::NamedBytes>> byFolder;
    for (auto& [path, bytes] : Pending().files) byFolder[path.parent_path()].push_back({path.filename().string(), std::move(bytes)});
    Pending().files.clear();
    for (auto it = byFolder.begin(); it != byFolder.end(); ++it) {
        Files::ReplaceFailure failure;
        if (Files::ReplaceTogether(it->first, it->second, NamesWrittenIn(it->first), &failure)) continue;
        // The state in memory goes on; what could not be written is kept for the next commit,
        // so a later action never reaches the disk without the one before it.
        for (auto rest = it; rest != byFolder.end(); ++rest) {
            for (Files::NamedBytes& f : rest->second) Pending().files.emplace(rest->first / f.name, std::move(f.bytes));
        }
        HoldForNextAction();
        FailedWrite(it->first / failure.file, failure);
    }
}

void SaveSlots::CommitPendingAndGoOn() {
    if (Pending().heldForNextAction) return;
    try {
        CommitPending();
    } catch (const std::exception& e) {
        eng::Log::Error(e.what());
    }
}

SaveSlots::Action::Action() { ++Pending().actionDepth; }

SaveSlots::Action::~Action() {
    // An action that ended by an exception still writes what it changed, as each save did
    // before it was gathered; inside an engine call the call's end does it.
    if (--Pending().actionDepth > 0 || eng::OuterCall::Open()) return;
    if (std::exchange(Pending().heldForNextAction, false) || Pending().files.empty()) return;
    CommitPendingAndGoOn();
}

void SaveSlots::Action::Commit() { CommitPending(); }

SaveSlots::WriteThrough::WriteThrough() { ++Pending().writeThroughDepth; }
SaveSlots::WriteThrough::~WriteThrough() { --Pending().writeThroughDepth; }

SlotFileText SaveSlots::ReadText(const Path& path) {
    SlotFileText out;
    out.path = path.string();
    if (const auto kept = Pending().files.find(path); kept != Pending().files.end()) {
        out.status = SaveReadStatus::Ok;
        out.text = kept->second;
        return out;
    }
    eng::ReadResult r = Files::Read(path, kMaxFileBytes);
    switch (r.status) {
        case eng::ReadStatus::Ok:
            out.status = SaveReadStatus::Ok;
            out.text = std::move(r.bytes);
            break;
        case eng::ReadStatus::Missing:
            out.status = SaveReadStatus::Missing;
            eng::Log::Info("文件还没存储，读不到：" + out.path);
            break;
        case eng::ReadStatus::Unreadable:
            out.status = SaveReadStatus::Unreadable;
            out.error = std::move(r.error);
            break;
    }
    return out;
}

std::string SaveSlots::SetAside(const Path& path, std::string* error, std::string_view tag) {
    return Files::SetAside(path, tag, error).string();
}

// The slot folder is swapped for an empty one rather than emptied entry by entry, so a failure
// can never leave half the old files in a slot that then reads as partly new.
bool SaveSlots::ClearCurrent() {
    const std::string slot = CunDangManager::currCunDangName;
    if (!IsSlotName(slot)) {
        WipeError("没有选择存档，不能清空（当前存档名：\"" + slot + "\"）");
        return false;
    }
    // What the action changed before the wipe is written before it, not into the empty slot.
    CommitPendingAndGoOn();
    const Path dir = SlotDir(slot);
    if (!Files::IsDirectory(dir)) {
        WipeError("存档文件夹不存在：" + dir.string());
        return false;
    }
    const Path aside = Files::FreeNameBeside(dir, ".wiping");
    std::string why;
    if (aside.empty() ||
        !WipeStepOk(WipeStep::MoveAside, [&](std::string* e) { return Files::Move(dir, aside, e); }, why)) {
        WipeError("存档没有改动：" + (aside.empty() ? "no free name beside " + dir.string() : why));
        return false;
    }
    if (!WipeStepOk(WipeStep::MakeEmpty, [&](std::string* e) { return Files::MakeDir(dir, e); }, why)) {
        std::string back;
        if (Files::Move(aside, dir, &back)) {
            WipeError("存档没有改动：" + why);
        } else {
            WipeError(why + "；旧存档留在 " + aside.string() + "：" + back);
        }
        return false;
    }
    // Nothing of the wiped slot may come back into it: neither what a failed save kept for its
    // next try nor the quit's save of the slot still in memory.
    std::erase_if(Pending().files, [&](const auto& kept) { return kept.first.parent_path() == dir; });
    CunDangManager::currCunDangName.clear();
    if (!WipeStepOk(WipeStep::DeleteOld, [&](std::string* e) { return Files::RemoveTree(aside, e); }, why)) {
        WipeError("存档已清空，旧文件没能删除，留在 " + aside.string() + "：" + why);
    }
    return true;
}

SaveSlots::Staged::Staged(Path dir) { StagingDir() = std::move(dir); }
SaveSlots::Staged::~Staged() { StagingDir().clear(); }

SaveSlots::QuietFailures::QuietFailures() { ++QuietDepth(); }
SaveSlots::QuietFailures::~QuietFailures() { --QuietDepth(); }

void SaveSlots::SetWipeFaultHookForTest(WipeFaultHook hook) { WipeFault() = std::move(hook); }
