// The persistent data folder and safe file access inside it. Nothing here throws: every call
// reports failure through its result and a reason text.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class ReadStatus {
    Ok,          // bytes holds the whole file
    Missing,     // nothing at the path
    Unreadable,  // something is there but cannot be read (a folder, permissions, an I/O error)
};

struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    std::string bytes;
    std::string error;  // why, when not Ok
    bool ok() const { return status == ReadStatus::Ok; }
};

class Files {
public:
    using Path = std::filesystem::path;

    // $XDG_DATA_HOME/canglan, else ~/.local/share/canglan, unless SetDataDir chose another.
    // The folder is created on first use (a failure is logged once; later writes report it).
    static Path DataDir();
    // --data-dir. An empty path goes back to the default.
    static void SetDataDir(const Path& dir);

    // Replaces the file whole or not at all: the bytes go to a temporary file in the same
    // folder, which is flushed, synced and renamed over the target. A missing parent folder is
    // created. On failure the old file is untouched, the temporary file is gone and `error`
    // (when given) says why.
    static bool WriteAtomic(const Path& path, std::string_view bytes, std::string* error = nullptr);

    // Replaces several files of one folder together: each is written to a synced temporary,
    // then a small journal in the folder (kJournalName) lists the renames, and only then are
    // they made. A crash before the journal is in place changes nothing (its temporaries are
    // left for RemoveStaleTemps); after it, FinishReplace completes the set. One file goes
    // straight through WriteAtomic. `written` names every file the caller writes in the folder
    // (`files` among them): a journal found there first is completed as FinishReplace does.
    struct NamedBytes {
        std::string name;  // a plain file name in the folder
        std::string bytes;
    };
    using FileNames = std::vector<std::string>;
    // Why a replace failed: the reason, the file it stopped at, and whether the folder is left
    // with a set half renamed into place (its journal stays, and the next write into the folder
    // or FinishReplace renames the rest).
    struct ReplaceFailure {
        std::string error;
        std::string file;
        bool partlyReplaced = false;
    };
    static bool ReplaceTogether(const Path& dir, const std::vector<NamedBytes>& files, const FileNames& written,
                                ReplaceFailure* failure = nullptr);
    // Completes a set of renames whose journal a crash (or a failed rename) left in `dir`, then
    // removes the journal; true when none is left. Runs before the folder's stale temporaries
    // are removed, since the journal's are among them. Only a journal this layer could have
    // written is obeyed: each line renames a file's own temporary (TempSibling's name for it)
    // onto a regular file or a free place named in `written`, never a dot-file such as the
    // journal itself. A journal with any other line, above kMaxJournalBytes or not a regular
    // file renames nothing and is set aside as ".replace-journal.damaged-<n>"; `setAside` (when
    // given) then says why and where, and true is returned. With `written` empty no journal is
    // looked at. A journal cut short before its end line renames nothing and is removed.
    static bool FinishReplace(const Path& dir, const FileNames& written, std::string* error = nullptr,
                              std::string* setAside = nullptr);
    static constexpr std::string_view kJournalName = ".replace-journal";
    // A journal lists one short line per file of a set: a few hundred bytes.
    static constexpr std::size_t kMaxJournalBytes = 64 * 1024;
    // Only regular files are read (a symbolic link is followed to one): a pipe or a device would
    // block or never end, so anything else, and a link that leads nowhere, is Unreadable. So is a
    // file above `maxBytes` and one that does not fit in memory.
    static ReadResult Read(const Path& path, std::size_t maxBytes = static_cast<std::size_t>(-1));

    static bool Exists(const Path& path);
    static bool IsDirectory(const Path& path);
    // Creates the folder and its parents; true when it exists afterwards.
    static bool MakeDir(const Path& dir, std::string* error = nullptr);
    // Names of the regular files directly in `dir`, sorted; empty when the folder is missing.
    static std::vector<std::string> ListFiles(const Path& dir, std::string* error = nullptr);
    // Removes a file or a folder with everything in it; true when nothing is left at the path.
    static bool RemoveTree(const Path& path, std::string* error = nullptr);
    // Renames a file or folder; fails when `to` already exists. The rename is synced.
    static bool Move(const Path& from, const Path& to, std::string* error = nullptr);
    // A name beside `path` that nothing uses yet: "<stem><tag>-<n><extension>", n from 1; empty
    // when none is free.
    static Path FreeNameBeside(const Path& path, std::string_view tag);
    // Moves a damaged file (or folder) out of the way to FreeNameBeside(path, tag), so a fresh
    // one can be started without losing what was there. Returns the new path, or "" on a failure.
    static Path SetAside(const Path& path, std::string_view tag, std::string* error = nullptr);
    // Removes a folder only when it is empty.
    static bool RemoveEmptyFolder(const Path& dir, std::string* error = nullptr);

    // A name beside `target` for a temporary file or folder: ".<name>.tmp-<pid>-<n>", n counting
    // up in this process, that nothing uses yet: a name that is taken (a process with this one's
    // id left it, such as an earlier game that ran as process 1 in a container) is passed over.
    static Path TempSibling(const Path& target);
    // Removes the temporary files and folders in `dir` that processes no longer running left
    // behind (a crash in the middle of a write); returns how many went.
    static int RemoveStaleTemps(const Path& dir);

    // Whether a file may be written at `path` without touching anything but a regular file: the
    // path is new in an existing folder, or a regular file (not a link, device, pipe or folder).
    static bool CheckNewOrRegularFile(const Path& path, std::string* error = nullptr);

    // While a batch lives, WriteAtomic and Move leave the folder syncs to its end, which syncs
    // each folder once: a save of many files in one folder pays for one folder sync. Each file
    // is still replaced whole; only the moment its new name is on disk moves to the batch's end.
    class SyncBatch {
    public:
        SyncBatch();
        ~SyncBatch();
        SyncBatch(const SyncBatch&) = delete;
        SyncBatch& operator=(const SyncBatch&) = delete;
    };

    // Tests inject write faults here: the hook sees each chunk about to be written (the target
    // path and the byte offset) and returns false to make that write fail. Null removes it.
    using WriteFaultHook = std::function<bool(const Path& target, std::size_t offset)>;
    static void SetWriteFaultHookForTest(WriteFaultHook hook);

    // Every step that changes the disk, for crash tests: the hook runs just before the step and
    // returns false to make it fail (or ends the process to stand for a crash there).
    enum class Step {
        Chunk,    // a chunk of a temporary file
        Replace,  // the rename of a temporary file over its target
        MakeDir,  // the creation of a missing folder
        Move,     // a rename by Move
        Remove,   // RemoveTree, RemoveEmptyFolder, RemoveStaleTemps
    };
    using StepHook = std::function<bool(Step step, const Path& target)>;
    static void SetStepHookForTest(StepHook hook);
};

}  // namespace eng
