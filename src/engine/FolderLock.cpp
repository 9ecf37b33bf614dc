#include "engine/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {

namespace {

enum class Lock { Held, InUse, Unsupported, Failed };

bool folderLocksWork = true;

Lock TryLock(int fd, int& err) {
    int r;
    do {
        r = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    if (r == 0) return Lock::Held;
    err = errno;
    if (err == EWOULDBLOCK) return Lock::InUse;
    // What the file system cannot lock (a folder, or a file opened only for reading, where
    // locks are byte ranges) it refuses every process alike.
    if (err == EBADF || err == EINVAL || err == EOPNOTSUPP || err == ENOTSUP || err == ENOSYS) return Lock::Unsupported;
    return Lock::Failed;
}

std::string Reason(int err) { return err == ELOOP ? "it is a symbolic link" : std::strerror(err); }

void Close(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

// The lock file of the folder: never reached through a link, never anything but a regular file
// (a pipe would block, a folder is not ours), opened for writing where it can be and else for
// reading, which a lock does not need more of.
int OpenLockFile(int dirFd, std::string& why) {
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = ::openat(dirFd, FolderLock::kFileName, O_RDWR | O_CREAT | kFlags, 0644);
    if (fd < 0) fd = ::openat(dirFd, FolderLock::kFileName, O_RDONLY | kFlags);
    if (fd < 0) {
        why = "cannot be opened: " + Reason(errno);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = "is not a regular file";
        ::close(fd);
        return -1;
    }
    return fd;
}

// The lock file taken in `fd`; `why` says why not on a failure.
Lock LockFileIn(int dirFd, int& fd, std::string& why) {
    fd = OpenLockFile(dirFd, why);
    if (fd < 0) return Lock::Failed;
    int err = 0;
    const Lock taken = TryLock(fd, err);
    if (taken == Lock::Unsupported || taken == Lock::Failed) why = "cannot be locked: " + std::string(std::strerror(err));
    return taken;
}

// The folder opened to be locked, or where the player may not read it only to reach its file
// (`unreadable`): such an open cannot be locked (as on a file system that locks no folder), so
// every game that cannot read the folder locks the file alone, which every game that can read
// it locks as well.
int OpenFolder(const std::filesystem::path& dir, bool& unreadable) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    unreadable = fd < 0 && errno == EACCES;
    if (unreadable) fd = ::open(dir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    return fd;
}

}  // namespace

FolderLock::~FolderLock() { Release(); }

FolderLock::Outcome FolderLock::Take(const std::filesystem::path& dir, std::string* error) {
    Release();
    std::string why;
    const Outcome taken = TakeLocks(dir, why);
    if (taken != Outcome::Held) Release();
    if (taken == Outcome::Failed && error) *error = why;
    return taken;
}

FolderLock::Outcome FolderLock::TakeLocks(const std::filesystem::path& dir, std::string& why) {
    bool unreadable = false;
    dirFd_ = OpenFolder(dir, unreadable);
    if (dirFd_ < 0) {
        why = std::string("cannot open the folder: ") + std::strerror(errno);
        return Outcome::Failed;
    }
    int dirErr = EBADF;
    const Lock onDir = folderLocksWork ? TryLock(dirFd_, dirErr) : Lock::Unsupported;
    if (onDir == Lock::InUse) return Outcome::InUse;
    if (onDir == Lock::Failed) {
        why = std::string("cannot lock the folder: ") + std::strerror(dirErr);
        return Outcome::Failed;
    }
    const Lock onFile = LockFileIn(dirFd_, fileFd_, why);
    if (onFile == Lock::InUse) return Outcome::InUse;
    if (onFile != Lock::Held) Close(fileFd_);
    if (onDir == Lock::Held) return Outcome::Held;
    Close(dirFd_);
    if (onFile == Lock::Held) return Outcome::Held;
    const std::string folder = unreadable ? std::string("the folder cannot be read")
                                          : "its file system cannot lock a folder (" + std::string(std::strerror(dirErr)) + ")";
    why = folder + ", and " + kFileName + " " + why;
    return Outcome::Failed;
}

void FolderLock::SetFolderLocksForTest(bool work) { folderLocksWork = work; }

void FolderLock::Release() {
    Close(fileFd_);
    Close(dirFd_);
}

}  // namespace eng
