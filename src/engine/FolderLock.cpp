#include "engine/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {

FolderLock::~FolderLock() { Release(); }

FolderLock::Outcome FolderLock::Take(const std::filesystem::path& dir, std::string* error) {
    Release();
    const std::filesystem::path file = dir / kFileName;
    // Opened without truncating: a second game changes no byte of the folder.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error) *error = "cannot open " + file.string() + ": " + std::strerror(errno);
        return Outcome::Failed;
    }
    int r;
    do {
        r = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    if (r != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) return Outcome::InUse;
        if (error) *error = "cannot lock " + file.string() + ": " + std::strerror(err);
        return Outcome::Failed;
    }
    fd_ = fd;
    return Outcome::Held;
}

void FolderLock::Release() {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
}

}  // namespace eng
