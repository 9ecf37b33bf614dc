// One process at a time on a folder: an advisory lock on a file in it, which the kernel lets go
// when the holder ends in any way (a killed holder never blocks the next one).
#pragma once

#include <filesystem>
#include <string>

namespace eng {

class FolderLock {
public:
    static constexpr const char* kFileName = ".lock";

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    enum class Outcome { Held, InUse, Failed };
    // Takes the lock of `dir` (creating the empty lock file the first time); InUse when another
    // open of it holds the lock, which then stays untouched. `error` says why on Failed.
    Outcome Take(const std::filesystem::path& dir, std::string* error = nullptr);
    void Release();

private:
    int fd_ = -1;
};

}  // namespace eng
