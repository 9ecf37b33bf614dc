// The five save slots: their folders under the data folder, the ten slot files and the byte
// level of reading and writing them. The JSON side lives in MyTool's file helpers.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What reading a slot file came to. Missing and unreadable are kept apart: an owner starts a
// fresh default only for a missing file and never writes over one it could not read.
enum class SaveReadStatus { Ok, Missing, Unreadable };

struct SlotFileText {
    SaveReadStatus status = SaveReadStatus::Missing;
    std::string text;   // the whole file when Ok, byte-order mark included
    std::string path;
    std::string error;  // why, when Unreadable
};

class SaveSlots {
public:
    using Path = std::filesystem::path;

    static constexpr std::array<std::string_view, 5> kSlotNames = {"cundang1", "cundang2", "cundang3", "cundang4",
                                                                   "cundang5"};

    // The ten slot files, by bare name.
    static constexpr std::string_view kUserObj = "currUserObj";
    static constexpr std::string_view kUserGuaiWuList = "currUserGuaiWuList";
    static constexpr std::string_view kTanSuoList = "currTanSuoList";
    static constexpr std::string_view kBuJianList = "currBuJianList";
    static constexpr std::string_view kGoodsList = "currGoodsList";
    static constexpr std::string_view kSuiCongGoodsList = "currSuiCongGoodsList";
    static constexpr std::string_view kWorkList = "currWorkList";
    static constexpr std::string_view kQiHunList = "currQiHunList";
    static constexpr std::string_view kJiShi = "saveData_JiShi";
    static constexpr std::string_view kLogList = "currLogList";

    // No slot file comes near this (a well-played slot is some hundred kilobytes); a bigger one
    // is refused as unreadable before it can take the memory and minutes its parsing would.
    static constexpr std::size_t kMaxFileBytes = 16u << 20;

    static bool IsSlotName(std::string_view name);
    // The ten file names ("currUserObj.json", ...): what the game writes in a slot folder.
    static const std::vector<std::string>& SlotFileNames();

    // The folder of a slot; the empty name is the data folder itself. Any other name than the
    // five throws std::invalid_argument, so no slot name can point outside the data folder.
    static Path SlotDir(std::string_view slotName);
    // The file `fileName`.json in the current slot's folder, one sub-folder deeper when one is
    // named. Names must be single path steps; anything else throws std::invalid_argument.
    static Path FilePath(std::string_view fileName, std::string_view subFolder = {});

    // Writes the text with a byte-order mark in front, whole or not at all. A failure shows the
    // player the "存档无法保存" dialog with the path and the reason (unless failures are kept
    // quiet) and throws std::runtime_error: it ends the operation that was saving, and the
    // engine logs it. The state in memory and the old file stay as they are.
    static void WriteText(const Path& path, std::string_view json);
    // Reads a whole file. A missing one writes the information line "文件还没存储，读不到："
    // and its path to the engine log; an unreadable one (also one above kMaxFileBytes, a pipe, a
    // device or a link to nothing) says nothing here.
    static SlotFileText ReadText(const Path& path);

    // While alive, the files of the current slot are read from and written to `dir` instead of
    // the slot folder, so a new slot can be built aside and moved into place whole.
    class Staged {
    public:
        explicit Staged(Path dir);
        ~Staged();
        Staged(const Staged&) = delete;
        Staged& operator=(const Staged&) = delete;
    };
    // One player action, one commit. Inside an action (a call the engine makes into the game,
    // or an Action below) WriteText only keeps the file's new text; when the outermost action
    // ends, every file it changed is replaced together (Files::ReplaceTogether), so a crash
    // leaves the slot as before the action or as after it. Reads see the kept text. The error
    // log is written at once, as it goes.
    class Action {
    public:
        Action();
        ~Action();
        Action(const Action&) = delete;
        Action& operator=(const Action&) = delete;
        // Writes everything kept so far now, also for the actions around this one; a failure
        // shows the "存档无法保存" dialog (unless quiet) and throws. What failed is not tried
        // again in the same action: a later commit of it throws at once, without a dialog, and
        // the files go with the next action's.
        void Commit();
    };
    // Writes what the actions kept so far (see Action::Commit).
    static void CommitPending();
    // The same before a step that must come after those writes and goes on whatever they came
    // to (a failure has shown its dialog and goes to the log).
    static void CommitPendingAndGoOn();
    // While alive, WriteText writes at once (the slot start, which builds and moves folders).
    class WriteThrough {
    public:
        WriteThrough();
        ~WriteThrough();
        WriteThrough(const WriteThrough&) = delete;
        WriteThrough& operator=(const WriteThrough&) = delete;
    };

    // While alive, a failed write only throws: the caller tells the player itself.
    class QuietFailures {
    public:
        QuietFailures();
        ~QuietFailures();
        QuietFailures(const QuietFailures&) = delete;
        QuietFailures& operator=(const QuietFailures&) = delete;
    };

    // Moves a damaged file (or folder) out of the way under a new name next to it,
    // "<stem><tag>-<n><extension>", so a fresh one can be started without losing what was
    // there. Returns the new path, or "" on a failure.
    static std::string SetAside(const Path& path, std::string* error = nullptr, std::string_view tag = ".damaged");

    // Empties the current slot's folder (see MyTool::ClearCurrCunDang).
    static bool ClearCurrent();

    // Tests make one step of the wipe fail to see that the slot survives it.
    enum class WipeStep { MoveAside, MakeEmpty, DeleteOld };
    using WipeFaultHook = std::function<bool(WipeStep)>;  // false: the step fails
    static void SetWipeFaultHookForTest(WipeFaultHook hook);
};
