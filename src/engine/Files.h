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
    // straight through WriteAtomic. `failed` (when given) names the file a failure stopped at.
    struct NamedBytes {
        std::string name;  // a plain file name in the folder
        std::string bytes;
    };
    static bool ReplaceTogether(const Path& dir, const std::vector<NamedBytes>& files, std::string* error = nullptr,
                                std::string* failed = nullptr);
    // Completes a set of renames whose journal a crash (or a failed rename) left in `dir`, then
    // removes the journal; true when none is left. Runs before the folder's stale temporaries
    // are removed, since the journal's are among them.
    static bool FinishReplace(const Path& dir, std::string* error = nullptr);
    static constexpr std::string_view kJournalName = ".replace-journal";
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
    // Removes a folder only when it is empty.
    static bool RemoveEmptyFolder(const Path& dir, std::string* error = nullptr);

    // A name beside `target` for a temporary file or folder: ".<name>.tmp-<pid>-<n>".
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
