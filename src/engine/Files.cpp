/*
 * Reads, replaces, moves and removes files so that a crash or a failed step leaves either the old
 * content or the new, never a mixture. A write goes through a temporary beside the target: created
 * exclusively, filled in chunks, synced, renamed over the target, and last the folder is synced.
 * The order matters, since a rename made before the data is on disk could expose an incomplete
 * file. One process-wide state holds the chosen data folder, the test hooks and the folder syncs
 * that a running batch has put off. Failures of system calls become a result and a reason text.
 */
#include "engine/Files.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <set>
#include <system_error>

#include "engine/FilesDetail.h"
#include "engine/Log.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

struct FilesState {
    // Empty means the default folder, worked out anew at each DataDir call.
    fs::path overrideDir;
    // Keeps DataDir from logging the same failure at each call; SetDataDir clears it, so a newly
    // chosen folder gets its own report.
    bool createFailureLogged = false;
    Files::WriteFaultHook writeFault;
    Files::StepHook stepHook;
    // Number of SyncBatch objects alive; folder syncs are put off while it is above 0.
    int batchDepth = 0;
    // A set, so a folder touched by many writes in a batch is synced once.
    std::set<fs::path> foldersToSync;
};

// Built on first use, so it is ready even when another static object's constructor calls in here.
FilesState& State() {
    static FilesState s;
    return s;
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

std::string ErrnoText(int err) { return std::error_code(err, std::generic_category()).message(); }

// False when a test makes this step fail.
bool StepAllowed(Files::Step step, const fs::path& target) {
    return !State().stepHook || State().stepHook(step, target);
}

std::string InjectedFailure() { return "failed (injected)"; }

// HOME wins when it is set and not empty, then the password database; the result is empty when
// neither gives a folder. getpwuid_r also returns 0 when the user has no entry, which is why found
// is tested as well. Its strings lie in buf, so the folder is copied into the returned path before
// buf goes away.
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
    // Last resort without any home folder: a folder under the working directory.
    return fs::current_path(ec) / "canglan-data";
}

// Writes everything or fails; a short write is retried, an interrupted one too.
bool WriteAll(int fd, const fs::path& target, std::string_view bytes, std::string& why) {
    constexpr std::size_t kChunk = 64 * 1024;
    std::size_t done = 0;
    while (done < bytes.size()) {
        // Asked before each write call, so a refusal leaves this chunk unwritten. With 150000
        // bytes and no short write the hooks see offsets 0, 65536 and 131072. Empty content asks
        // nothing and succeeds, leaving an empty file.
        if ((State().writeFault && !State().writeFault(target, done)) || !StepAllowed(Files::Step::Chunk, target)) {
            why = "write " + InjectedFailure();
            return false;
        }
        const std::size_t n = std::min(kChunk, bytes.size() - done);
        const ssize_t w = ::write(fd, bytes.data() + done, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            why = "write failed: " + ErrnoText(errno);
            return false;
        }
        // Advances by what was really written, so after a short write the next pass starts at the
        // first byte still missing.
        done += static_cast<std::size_t>(w);
    }
    return true;
}

constexpr std::string_view kTempTag = ".tmp-";

// The process in the tail "<pid>-<n>" of a temporary's name; 0 when it is no such tail.
pid_t TailOwner(std::string_view rest) {
    // Splits at the first dash: "4321-7" gives process 4321 and number 7. Both numbers must fill
    // their part exactly, so "4321-", "-7", "4321-7x" and "0-7" all give 0, as does a number too
    // large for its type.
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos || dash + 1 >= rest.size()) return 0;
    pid_t pid = 0;
    auto [p, ec] = std::from_chars(rest.data(), rest.data() + dash, pid);
    if (ec != std::errc() || p != rest.data() + dash || pid <= 0) return 0;
    unsigned n = 0;
    auto [q, ec2] = std::from_chars(rest.data() + dash + 1, rest.data() + rest.size(), n);
    if (ec2 != std::errc() || q != rest.data() + rest.size()) return 0;
    return pid;
}

// The process that made a temporary name ".<name>.tmp-<pid>-<n>"; 0 when it is no such name.
pid_t TempOwner(std::string_view name) {
    if (name.size() < 2 || name.front() != '.') return 0;
    // The last tag counts, because the target's own name may contain one: ".a.tmp-1-2.tmp-40-3"
    // belongs to process 40.
    const std::size_t tag = name.rfind(kTempTag);
    if (tag == std::string_view::npos || tag == 0) return 0;
    return TailOwner(name.substr(tag + kTempTag.size()));
}

// Signal 0 sends nothing and only asks whether the process exists. Only ESRCH means it is gone; a
// refusal for lack of permission means it is still running under another user. An id that has been
// reused therefore counts as running, and its leftover stays.
bool ProcessGone(pid_t pid) { return pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH; }

void SyncFolderNow(const fs::path& dir) {
    // The parent of a bare file name is an empty path, which stands for the working directory.
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Makes a rename itself durable, at once or at the end of the running batch; a folder that
// cannot be synced is not worth failing a save.
void SyncFolder(const fs::path& dir) {
    if (State().batchDepth > 0) {
        State().foldersToSync.insert(dir);
        return;
    }
    SyncFolderNow(dir);
}

}  // namespace

namespace {

// Fills the file just opened at `path`; on failure it is gone.
bool FillNew(int fd, const fs::path& target, const fs::path& path, std::string_view bytes, std::string& why,
             bool sync) {
    bool ok = WriteAll(fd, target, bytes, why);
    if (ok && sync && ::fsync(fd) != 0) {
        why = "sync failed: " + ErrnoText(errno);
        ok = false;
    }
    // Closes whatever happened before, so the descriptor never leaks, but reports a close error
    // only when nothing failed earlier: the first reason is the one kept.
    if (::close(fd) != 0 && ok) {
        why = "close failed: " + ErrnoText(errno);
        ok = false;
    }
    if (!ok) ::unlink(path.c_str());
    return ok;
}

// O_EXCL makes this fail when anything has the name, even a dangling link, so an existing file is
// never truncated or written through.
int OpenNew(const fs::path& path) { return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644); }

}  // namespace

// The hooks are given the target, not the temporary, so a test can pick a file by its known name.
// A caller that passes sync as false has to sync the temporary itself before renaming it.
bool filesdetail::WriteSyncedTemp(const fs::path& target, std::string_view bytes, fs::path& temp, std::string& why,
                                  bool sync) {
    temp = Files::TempSibling(target);
    const int fd = OpenNew(temp);
    if (fd < 0) {
        why = "cannot create " + temp.string() + ": " + ErrnoText(errno);
        return false;
    }
    return FillNew(fd, target, temp, bytes, why, sync);
}

bool filesdetail::WriteNewFile(const fs::path& path, std::string_view bytes, std::string& why) {
    const int fd = OpenNew(path);
    if (fd < 0) {
        why = "cannot create " + path.string() + ": " + ErrnoText(errno);
        return false;
    }
    if (FillNew(fd, path, path, bytes, why, true)) return true;
    why = path.string() + ": " + why;
    return false;
}

// Stricter than TempOwner, since the name must belong to this very target: for "a.sav",
// ".a.sav.tmp-12-3" fits, but ".b.sav.tmp-12-3" and ".a.sav.tmp-12-3.bak" do not.
bool filesdetail::IsTempOf(std::string_view temp, std::string_view target) {
    std::string head = ".";
    head += target;
    head += kTempTag;
    return temp.starts_with(head) && TailOwner(temp.substr(head.size())) != 0;
}

// rename swaps the name in one step, and a link at the target is itself replaced, not followed. On
// failure the temporary is left alone: WriteTempAndRename deletes it, while a journaled set still
// needs it for another try.
bool filesdetail::ReplaceWith(const fs::path& temp, const fs::path& target, std::string& why) {
    if (!StepAllowed(Files::Step::Replace, target)) {
        why = "cannot replace " + target.string() + ": " + InjectedFailure();
        return false;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        why = "cannot replace " + target.string() + ": " + ErrnoText(errno);
        return false;
    }
    return true;
}

void filesdetail::SyncFolder(const fs::path& dir) { eng::SyncFolder(dir); }

bool filesdetail::Allowed(Files::Step step, const fs::path& target) { return StepAllowed(step, target); }

namespace {

bool WriteTempAndRename(const fs::path& target, std::string_view bytes, std::string& why) {
    fs::path temp;
    if (!filesdetail::WriteSyncedTemp(target, bytes, temp, why)) return false;
    if (filesdetail::ReplaceWith(temp, target, why)) return true;
    ::unlink(temp.c_str());
    return false;
}

}  // namespace

// Returns the path even when the folder cannot be made, so a caller must not take it as proof that
// the folder exists.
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
    if (!WriteTempAndRename(path, bytes, why)) {
        SetError(error, why);
        return false;
    }
    // The file's data was synced before the rename, but its new name lives in the folder and needs
    // a sync of its own.
    SyncFolder(path.parent_path());
    return true;
}

namespace {

// Starts from a fresh result, so bytes already read before a failure never reach the caller.
ReadResult Refused(ReadStatus status, const fs::path& path, std::string why) {
    ReadResult r;
    r.status = status;
    r.error = path.string() + ": " + std::move(why);
    return r;
}

// What stands at a path that cannot be opened as a file: nothing, or a link to nothing.
ReadResult NothingAt(const fs::path& path, int err) {
    struct stat link{};
    // stat and open follow links, so a dangling link looks like a missing file to them. lstat sees
    // the link itself, and reporting Unreadable keeps a caller from taking the place as free.
    if ((err == ENOENT || err == ENOTDIR) && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        return Refused(ReadStatus::Unreadable, path, "a symbolic link to something that does not exist");
    }
    const bool missing = err == ENOENT || err == ENOTDIR;
    return Refused(missing ? ReadStatus::Missing : ReadStatus::Unreadable, path, ErrnoText(err));
}

bool ReadBounded(int fd, std::size_t maxBytes, std::string& bytes, std::string& why) {
    char buf[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) return true;
        if (n < 0) {
            if (errno == EINTR) continue;
            why = ErrnoText(errno);
            return false;
        }
        // bytes never grows past maxBytes, so the subtraction cannot wrap. With a limit of 100000
        // and a first read of 65536, 34464 bytes are left, and a second read of 40000 is refused
        // before it is appended. This holds even when the file grows after its size was checked.
        if (static_cast<std::size_t>(n) > maxBytes - bytes.size()) {
            why = "larger than " + std::to_string(maxBytes) + " bytes";
            return false;
        }
        bytes.append(buf, static_cast<std::size_t>(n));
    }
}

}  // namespace

ReadResult Files::Read(const Path& path, std::size_t maxBytes) {
    // Looked at before it is opened: opening a pipe waits for a writer that may never come.
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0) return NothingAt(path, errno);
    if (!S_ISREG(st.st_mode)) return Refused(ReadStatus::Unreadable, path, "not a regular file");
    // O_NONBLOCK covers a pipe swapped in after the look above: the open returns at once and the
    // second look refuses it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return NothingAt(path, errno);
    ReadResult r;
    std::string why;
    // Looked at again: the path may have been swapped between the look and the open.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = "not a regular file";
    } else if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        why = "larger than " + std::to_string(maxBytes) + " bytes";
    } else {
        try {
            // The size is only a hint for the allocation; ReadBounded reads to the real end of the
            // file.
            r.bytes.reserve(static_cast<std::size_t>(st.st_size));
            if (ReadBounded(fd, maxBytes, r.bytes, why)) why.clear();
        } catch (const std::bad_alloc&) {
            why = "not enough memory to read it";
        }
    }
    ::close(fd);
    if (!why.empty()) return Refused(ReadStatus::Unreadable, path, why);
    r.status = ReadStatus::Ok;
    return r;
}

bool Files::Exists(const Path& path) {
    std::error_code ec;
    // Does not follow links, so a dangling link counts as existing and its name as taken.
    return fs::exists(fs::symlink_status(path, ec));
}

bool Files::IsDirectory(const Path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool Files::MakeDir(const Path& dir, std::string* error) {
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return true;
    // The hook is asked only when a folder really has to be made.
    if (!StepAllowed(Step::MakeDir, dir)) {
        SetError(error, "cannot create folder " + dir.string() + ": " + InjectedFailure());
        return false;
    }
    std::error_code made;
    fs::create_directories(dir, made);
    // The folder's presence decides, not the creation's result, so one that another process made
    // in the meantime is a success.
    if (fs::is_directory(dir, ec)) return true;
    // The creation's own reason: the look afterwards only says the folder is not there.
    SetError(error, "cannot create folder " + dir.string() + ": " + (made ? made : ec).message());
    return false;
}

std::vector<std::string> Files::ListFiles(const Path& dir, std::string* error) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) {
        // A missing folder is an empty list without an error; other failures give a reason.
        if (ec != std::errc::no_such_file_or_directory) SetError(error, dir.string() + ": " + ec.message());
        return names;
    }
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        std::error_code typeEc;
        // Follows links, so a link to a regular file is listed too.
        if (it->is_regular_file(typeEc)) names.push_back(it->path().filename().string());
    }
    // A failed increment ends the loop, so the names found before it are still returned, together
    // with the error.
    if (ec) SetError(error, dir.string() + ": " + ec.message());
    std::sort(names.begin(), names.end());
    return names;
}

bool Files::RemoveTree(const Path& path, std::string* error) {
    if (!StepAllowed(Step::Remove, path)) {
        SetError(error, "cannot remove " + path.string() + ": " + InjectedFailure());
        return false;
    }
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
    // rename would silently replace an existing file, so a taken target is refused first.
    if (Exists(to)) {
        SetError(error, "cannot move to " + to.string() + ": it exists");
        return false;
    }
    if (!StepAllowed(Step::Move, to)) {
        SetError(error, "cannot move " + from.string() + " to " + to.string() + ": " + InjectedFailure());
        return false;
    }
    std::error_code ec;
    // A plain rename, so it fails between two file systems instead of copying.
    fs::rename(from, to, ec);
    if (ec) {
        SetError(error, "cannot move " + from.string() + " to " + to.string() + ": " + ec.message());
        return false;
    }
    SyncFolder(to.parent_path());
    // A move between folders changes both, so both need a sync.
    if (from.parent_path() != to.parent_path()) SyncFolder(from.parent_path());
    return true;
}

// With the tag ".damaged", "slot1.sav" becomes "slot1.damaged-1.sav", keeping its extension. A
// dot-file such as ".replace-journal" is all stem and becomes ".replace-journal.damaged-1".
Files::Path Files::FreeNameBeside(const Path& path, std::string_view tag) {
    const std::string stem = path.stem().string();
    const std::string ext = path.extension().string();
    for (int n = 1; n <= 10000; ++n) {
        Path candidate = path.parent_path() / (stem + std::string(tag) + "-" + std::to_string(n) + ext);
        if (!Exists(candidate)) return candidate;
    }
    return {};
}

Files::Path Files::SetAside(const Path& path, std::string_view tag, std::string* error) {
    const Path target = FreeNameBeside(path, tag);
    if (target.empty()) {
        SetError(error, "no free name beside " + path.string());
        return {};
    }
    return Move(path, target, error) ? target : Path();
}

bool Files::RemoveEmptyFolder(const Path& dir, std::string* error) {
    if (!StepAllowed(Step::Remove, dir)) {
        SetError(error, "cannot remove " + dir.string() + ": " + InjectedFailure());
        return false;
    }
    // rmdir itself refuses a folder with content, so no separate check for emptiness is needed.
    if (::rmdir(dir.c_str()) != 0) {
        SetError(error, "cannot remove " + dir.string() + ": " + ErrnoText(errno));
        return false;
    }
    SyncFolder(dir.parent_path());
    return true;
}

// Only picks a name and creates nothing. For "saves/slot1.sav" in process 4321 the first is
// "saves/.slot1.sav.tmp-4321-0". It stays in the target's folder because a rename works only
// within one file system, and the atomic counter gives threads different numbers.
Files::Path Files::TempSibling(const Path& target) {
    static std::atomic<unsigned> counter{0};
    // Far more than a folder ever holds of one process id's leftovers.
    constexpr int kTries = 100000;
    // Built by appending: gcc 12 warns falsely (-Wrestrict) on "." + std::string.
    std::string head = ".";
    head += target.filename().string();
    head += std::string(kTempTag) + std::to_string(::getpid()) + "-";
    for (int i = 1;; ++i) {
        Path candidate = target.parent_path() / (head + std::to_string(counter++));
        // After the last try the name is returned even when taken; for a file, the exclusive open
        // in OpenNew then fails and reports it.
        if (i >= kTries || !Exists(candidate)) return candidate;
    }
}

int Files::RemoveStaleTemps(const Path& dir) {
    int removed = 0;
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) return 0;
    // Collected first and removed afterwards, so the folder does not change while it is being
    // iterated.
    std::vector<fs::path> stale;
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        const pid_t owner = TempOwner(it->path().filename().string());
        if (owner != 0 && ProcessGone(owner)) stale.push_back(it->path());
    }
    for (const fs::path& p : stale) {
        std::string why;
        if (RemoveTree(p, &why)) {
            ++removed;
        } else {
            Log::Warning("cannot remove the leftover temporary " + p.string() + ": " + why);
        }
    }
    return removed;
}

bool Files::CheckNewOrRegularFile(const Path& path, std::string* error) {
    if (path.empty() || !path.has_filename()) {
        SetError(error, "no file name in \"" + path.string() + "\"");
        return false;
    }
    struct stat st{};
    // lstat, so a link is judged as a link and refused even when it leads to a regular file.
    if (::lstat(path.c_str(), &st) == 0) {
        if (S_ISREG(st.st_mode)) return true;
        const char* what = S_ISLNK(st.st_mode) ? "a symbolic link" : S_ISDIR(st.st_mode) ? "a folder" : "not a regular file";
        SetError(error, path.string() + " is " + what + "; only a new or a regular file is written");
        return false;
    }
    // ENOENT means either the file or its folder is missing; the check of the folder below tells
    // the two apart.
    if (errno != ENOENT) {
        SetError(error, path.string() + ": " + ErrnoText(errno));
        return false;
    }
    const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
    if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        SetError(error, "the folder " + dir.string() + " does not exist");
        return false;
    }
    return true;
}

Files::SyncBatch::SyncBatch() { ++State().batchDepth; }

Files::SyncBatch::~SyncBatch() {
    FilesState& s = State();
    // Batches may nest: with two alive, the inner end takes the depth from 2 to 1 and syncs
    // nothing, and the outer end syncs for both.
    if (--s.batchDepth > 0) return;
    for (const fs::path& dir : s.foldersToSync) SyncFolderNow(dir);
    s.foldersToSync.clear();
}

void Files::SetWriteFaultHookForTest(WriteFaultHook hook) { State().writeFault = std::move(hook); }

void Files::SetStepHookForTest(StepHook hook) { State().stepHook = std::move(hook); }

}  // namespace eng
