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
    static ReadResult Read(const Path& path);

    static bool Exists(const Path& path);
    static bool IsDirectory(const Path& path);
    // Creates the folder and its parents; true when it exists afterwards.
    static bool MakeDir(const Path& dir, std::string* error = nullptr);
    // Names of the regular files directly in `dir`, sorted; empty when the folder is missing.
    static std::vector<std::string> ListFiles(const Path& dir, std::string* error = nullptr);
    // Removes a file or a folder with everything in it; true when nothing is left at the path.
    static bool RemoveTree(const Path& path, std::string* error = nullptr);
    // Renames a file or folder; fails when `to` already exists.
    static bool Move(const Path& from, const Path& to, std::string* error = nullptr);

    // Tests inject write faults here: the hook sees each chunk about to be written (the target
    // path and the byte offset) and returns false to make that write fail. Null removes it.
    using WriteFaultHook = std::function<bool(const Path& target, std::size_t offset)>;
    static void SetWriteFaultHookForTest(WriteFaultHook hook);
};

}  // namespace eng
