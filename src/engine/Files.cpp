#include "engine/Files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "engine/Log.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

struct FilesState {
    fs::path overrideDir;
    bool createFailureLogged = false;
    Files::WriteFaultHook writeFault;
};

FilesState& State() {
    static FilesState s;
    return s;
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

std::string ErrnoText(int err) { return std::error_code(err, std::generic_category()).message(); }

fs::path HomeDir() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    struct passwd pw{};
    struct passwd* found = nullptr;
    char buf[4096];
    if (getpwuid_r(getuid(), &pw, buf, sizeof buf, &found) == 0 && found && found->pw_dir) return found->pw_dir;
    return {};
}

fs::path DefaultDataDir() {
    // A relative XDG_DATA_HOME is invalid by the convention and is ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return fs::path(xdg) / "canglan";
    const fs::path home = HomeDir();
    if (!home.empty()) return home / ".local" / "share" / "canglan";
    std::error_code ec;
    return fs::current_path(ec) / "canglan-data";
}

// Writes everything or fails; a short write is retried, an interrupted one too.
bool WriteAll(int fd, const fs::path& target, std::string_view bytes, std::string& why) {
    constexpr std::size_t kChunk = 64 * 1024;
    std::size_t done = 0;
    while (done < bytes.size()) {
        if (State().writeFault && !State().writeFault(target, done)) {
            why = "write failed (injected)";
            return false;
        }
        const std::size_t n = std::min(kChunk, bytes.size() - done);
        const ssize_t w = ::write(fd, bytes.data() + done, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            why = "write failed: " + ErrnoText(errno);
            return false;
        }
        done += static_cast<std::size_t>(w);
    }
    return true;
}

fs::path TempPathFor(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    // Built by appending: gcc 12 warns falsely (-Wrestrict) on "." + std::string.
    std::string name = ".";
    name += target.filename().string();
    name += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    return target.parent_path() / name;
}

// Makes the rename itself durable; a folder that cannot be synced is not worth failing a save.
void SyncFolder(const fs::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool WriteTempAndRename(const fs::path& target, const fs::path& temp, std::string_view bytes, std::string& why) {
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = "cannot create " + temp.string() + ": " + ErrnoText(errno);
        return false;
    }
    bool ok = WriteAll(fd, target, bytes, why);
    if (ok && ::fsync(fd) != 0) {
        why = "sync failed: " + ErrnoText(errno);
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        why = "close failed: " + ErrnoText(errno);
        ok = false;
    }
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        why = "cannot replace " + target.string() + ": " + ErrnoText(errno);
        ok = false;
    }
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

}  // namespace

Files::Path Files::DataDir() {
    FilesState& s = State();
    const fs::path dir = s.overrideDir.empty() ? DefaultDataDir() : s.overrideDir;
    std::string why;
    if (!MakeDir(dir, &why) && !s.createFailureLogged) {
        s.createFailureLogged = true;
        Log::Error("cannot create the data folder " + dir.string() + ": " + why);
    }
    return dir;
}

void Files::SetDataDir(const Path& dir) {
    State().overrideDir = dir;
    State().createFailureLogged = false;
}

bool Files::WriteAtomic(const Path& path, std::string_view bytes, std::string* error) {
    if (path.empty() || !path.has_filename()) {
        SetError(error, "no file name in \"" + path.string() + "\"");
        return false;
    }
    std::string why;
    if (path.has_parent_path() && !MakeDir(path.parent_path(), &why)) {
        SetError(error, why);
        return false;
    }
    if (!WriteTempAndRename(path, TempPathFor(path), bytes, why)) {
        SetError(error, why);
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

ReadResult Files::Read(const Path& path) {
    ReadResult r;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        r.status = (err == ENOENT || err == ENOTDIR) ? ReadStatus::Missing : ReadStatus::Unreadable;
        r.error = path.string() + ": " + ErrnoText(err);
        return r;
    }
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        r.status = ReadStatus::Unreadable;
        r.error = path.string() + ": not a regular file";
        return r;
    }
    char buf[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            r.status = ReadStatus::Unreadable;
            r.error = path.string() + ": " + ErrnoText(errno);
            r.bytes.clear();
            ::close(fd);
            return r;
        }
        r.bytes.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    r.status = ReadStatus::Ok;
    return r;
}

bool Files::Exists(const Path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

bool Files::IsDirectory(const Path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool Files::MakeDir(const Path& dir, std::string* error) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (fs::is_directory(dir, ec)) return true;
    SetError(error, "cannot create folder " + dir.string() + (ec ? ": " + ec.message() : ""));
    return false;
}

std::vector<std::string> Files::ListFiles(const Path& dir, std::string* error) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) {
        if (ec != std::errc::no_such_file_or_directory) SetError(error, dir.string() + ": " + ec.message());
        return names;
    }
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        std::error_code typeEc;
        if (it->is_regular_file(typeEc)) names.push_back(it->path().filename().string());
    }
    if (ec) SetError(error, dir.string() + ": " + ec.message());
    std::sort(names.begin(), names.end());
    return names;
}

bool Files::RemoveTree(const Path& path, std::string* error) {
    std::error_code ec;
    fs::remove_all(path, ec);
    if (ec) {
        SetError(error, "cannot remove " + path.string() + ": " + ec.message());
        return false;
    }
    return !Exists(path);
}

bool Files::Move(const Path& from, const Path& to, std::string* error) {
    if (!Exists(from)) {
        SetError(error, "nothing to move at " + from.string());
        return false;
    }
    if (Exists(to)) {
        SetError(error, "cannot move to " + to.string() + ": it exists");
        return false;
    }
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) {
        SetError(error, "cannot move " + from.string() + " to " + to.string() + ": " + ec.message());
        return false;
    }
    return true;
}

void Files::SetWriteFaultHookForTest(WriteFaultHook hook) { State().writeFault = std::move(hook); }

}  // namespace eng
