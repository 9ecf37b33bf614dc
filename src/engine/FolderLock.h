// One process at a time on a folder: an advisory lock, which the kernel lets go when the holder
// ends in any way (a killed holder never blocks the next one).
//
// What is locked is the folder itself, so nothing put in the folder (a link, a folder or a
// read-only file named `.lock`, a save renamed over it) can make two processes lock different
// things. The file `.lock` is locked beside it where it opens as a regular file without
// following a link, for an older game that locks only that file. Where the folder cannot be
// locked, that file is the lock: on a file system that cannot lock a folder (NFS emulates these
// locks with byte ranges) for every process there, and for a process that may write in the
// folder but not read it.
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
    // Takes the lock of `dir`, creating the empty lock file where it is missing and the folder
    // is writable; InUse when another process holds it, which then stays untouched. Failed (with
    // `error` saying why, the folder unnamed) when no lock can be had: the caller must not go on
    // as if it held one.
    Outcome Take(const std::filesystem::path& dir, std::string* error = nullptr);
    void Release();

    // Off: Take meets a file system that cannot lock a folder, for the tests of what it does there.
    static void SetFolderLocksForTest(bool work);

private:
    // Leaves what it opened for Take to close on anything but Held.
    Outcome TakeLocks(const std::filesystem::path& dir, std::string& why);

    int dirFd_ = -1;
    int fileFd_ = -1;
};

}  // namespace eng
