// Several files of one folder replaced as one: temporaries, a journal of the renames, the renames.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "engine/Files.h"
#include "engine/FilesDetail.h"
#include "engine/Log.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

struct Rename {
    std::string temp, target;
};

constexpr std::string_view kJournalEnd = "end\n";

// What stands at a path: nothing (0), or its lstat type bits.
mode_t TypeAt(const fs::path& path) {
    struct stat st{};
    return ::lstat(path.c_str(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

// Why a line is none that ReplaceSet writes for a file of `written`; "" when it is one.
std::string RefusedName(std::string_view temp, std::string_view target, const Files::FileNames& written) {
    if (target.empty() || target.front() == '.' || target.find('/') != std::string_view::npos) {
        return "\"" + std::string(target) + "\" is not a plain file name";
    }
    if (std::find(written.begin(), written.end(), target) == written.end()) {
        return "\"" + std::string(target) + "\" is no file written in this folder";
    }
    if (!filesdetail::IsTempOf(temp, target)) {
        return "\"" + std::string(temp) + "\" is not a temporary of " + std::string(target);
    }
    return {};
}

// The same for what stands on the disk: the temporary a regular file or gone (renamed before a
// cut), the target a regular file or free.
std::string RefusedOnDisk(const fs::path& dir, const Rename& r) {
    const mode_t temp = TypeAt(dir / r.temp), target = TypeAt(dir / r.target);
    if (temp != 0 && temp != S_IFREG) return r.temp + " is not a regular file";
    if (target != 0 && target != S_IFREG) return r.target + " is not a regular file";
    return {};
}

// A journal as ReplaceSet writes it: one line per rename, "<temporary>\t<target>", then "end".
// One cut short before its end line lists nothing, since no rename of it has been made.
struct Journal {
    std::vector<Rename> renames;
    bool whole = false;
    std::string refused;  // why it is none of ours; "" when it is
};

Journal ParseJournal(std::string_view text, const fs::path& dir, const Files::FileNames& written) {
    Journal j;
    j.whole = text.size() >= kJournalEnd.size() && text.substr(text.size() - kJournalEnd.size()) == kJournalEnd;
    if (j.whole) text.remove_suffix(kJournalEnd.size());
    int number = 0;
    // A cut journal's last line may be cut too: only whole lines are looked at.
    for (std::size_t end; j.refused.empty() && (end = text.find('\n')) != std::string_view::npos;) {
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        ++number;
        const std::size_t tab = line.find('\t');
        const Rename r{std::string(line.substr(0, tab == std::string_view::npos ? 0 : tab)),
                       std::string(tab == std::string_view::npos ? line : line.substr(tab + 1))};
        j.refused = RefusedName(r.temp, r.target, written);
        if (j.refused.empty() && j.whole) j.refused = RefusedOnDisk(dir, r);
        if (!j.refused.empty()) j.refused = "line " + std::to_string(number) + ": " + j.refused;
        j.renames.push_back(r);
    }
    if (j.refused.empty() && j.whole && !text.empty()) j.refused = "a line without its end";
    if (!j.whole) j.renames.clear();
    return j;
}

void RemoveTemps(const fs::path& dir, const std::vector<Rename>& made) {
    for (const Rename& r : made) ::unlink((dir / r.temp).c_str());
}

bool WriteTemps(const fs::path& dir, const std::vector<Files::NamedBytes>& files, std::vector<Rename>& made,
                std::string& why, std::string& failed) {
    for (const Files::NamedBytes& f : files) {
        fs::path temp;
        if (!filesdetail::WriteSyncedTemp(dir / f.name, f.bytes, temp, why, false)) {
            failed = f.name;
            return false;
        }
        made.push_back({temp.filename().string(), f.name});
    }
    return true;
}

// The temporaries reach the disk before the journal names them. Their write-back is started for
// all of them first, so the syncs that follow share one commit of the file system instead of
// paying one each.
bool SyncTemps(const fs::path& dir, const std::vector<Rename>& made, std::string& why, std::string& failed) {
    std::vector<int> fds;
    for (const Rename& r : made) {
        const int fd = ::open((dir / r.temp).c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            why = "cannot reopen " + (dir / r.temp).string() + ": " + std::strerror(errno);
            break;
        }
        ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
        fds.push_back(fd);
    }
    std::size_t bad = fds.size();  // made.size() while nothing has failed
    for (std::size_t i = 0; i < fds.size(); ++i) {
        if (bad == made.size() && ::fsync(fds[i]) != 0) {
            why = std::string("sync failed: ") + std::strerror(errno);
            bad = i;
        }
        ::close(fds[i]);
    }
    if (bad < made.size()) failed = made[bad].target;
    return bad == made.size();
}

// Makes the journal's renames; on a failure `failure` names the target, and whether some of the
// set are renamed already. A temporary that is gone was renamed before a cut: the renames run
// in journal order.
bool MakeRenames(const fs::path& dir, const std::vector<Rename>& renames, Files::ReplaceFailure& failure) {
    for (const Rename& r : renames) {
        if (Files::Exists(dir / r.temp) && !filesdetail::ReplaceWith(dir / r.temp, dir / r.target, failure.error)) {
            failure.file = r.target;
            return false;
        }
        failure.partlyReplaced = true;
    }
    return true;
}

bool RemoveJournal(const fs::path& dir, std::string& why) {
    const fs::path journal = dir / std::string(Files::kJournalName);
    const bool ok = filesdetail::Allowed(Files::Step::Remove, journal) && ::unlink(journal.c_str()) == 0;
    if (!ok) why = "cannot remove " + journal.string();
    filesdetail::SyncFolder(dir);
    return ok;
}

// A journal none of ours goes aside whole, where it can still be looked at; nothing of it is
// made, so the folder stays as it was.
bool SetJournalAside(const fs::path& journal, const std::string& refused, std::string& why, std::string& setAside) {
    std::string moveWhy;
    const fs::path aside = Files::SetAside(journal, ".damaged", &moveWhy);
    if (aside.empty()) {
        why = journal.string() + " is not obeyed (" + refused + ") and cannot be set aside: " + moveWhy;
        return false;
    }
    setAside = journal.string() + " is not obeyed (" + refused + "); it was moved to " + aside.string();
    return true;
}

// Completes the folder's journal; `failure` says why not.
bool FinishJournal(const fs::path& dir, const Files::FileNames& written, Files::ReplaceFailure& failure,
                   std::string& setAside) {
    std::string& why = failure.error;
    if (written.empty()) return true;
    const fs::path path = dir / std::string(Files::kJournalName);
    // Looked at before it is read: a journal of ours is a few hundred bytes in a regular file.
    struct stat st{};
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return true;
        why = path.string() + ": " + std::strerror(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) return SetJournalAside(path, "not a regular file", why, setAside);
    if (static_cast<std::uintmax_t>(st.st_size) > Files::kMaxJournalBytes) {
        return SetJournalAside(path, "larger than " + std::to_string(Files::kMaxJournalBytes) + " bytes", why,
                               setAside);
    }
    const ReadResult read = Files::Read(path, Files::kMaxJournalBytes);
    if (read.status == ReadStatus::Missing) return true;
    if (!read.ok()) {
        why = read.error;
        return false;
    }
    const Journal journal = ParseJournal(read.bytes, dir, written);
    if (!journal.refused.empty()) return SetJournalAside(path, journal.refused, why, setAside);
    if (!MakeRenames(dir, journal.renames, failure)) return false;
    failure.partlyReplaced = false;  // the set is whole now, even while its journal stays
    return RemoveJournal(dir, why);
}

}  // namespace

bool Files::FinishReplace(const Path& dir, const FileNames& written, std::string* error, std::string* setAside) {
    ReplaceFailure failure;
    std::string aside;
    const bool ok = FinishJournal(dir, written, failure, aside);
    if (!ok && error) *error = failure.error;
    if (setAside) *setAside = aside;
    return ok;
}

namespace {

// Two files or more: the temporaries, the journal, the renames.
bool ReplaceSet(const fs::path& dir, const std::vector<Files::NamedBytes>& files, Files::ReplaceFailure& failure) {
    std::vector<Rename> made;
    bool ok =
        WriteTemps(dir, files, made, failure.error, failure.file) && SyncTemps(dir, made, failure.error, failure.file);
    std::string journal;
    for (const Rename& r : made) journal += r.temp + "\t" + r.target + "\n";
    journal += kJournalEnd;
    // Written in place and synced before the first rename: a kill or a power cut leaves it whole
    // or without its end line, never renames without it.
    const fs::path journalPath = dir / std::string(Files::kJournalName);
    if (ok && !filesdetail::WriteNewFile(journalPath, journal, failure.error)) {
        // Nothing of the set is in place: the dialog names a file of it, the reason the journal.
        failure.file = files.front().name;
        ok = false;
    }
    if (!ok) {
        RemoveTemps(dir, made);
        return false;
    }
    // From here on the set is made: a rename that fails is tried once more, and what is still
    // left then is completed by the next write into the folder or the next start. Once every
    // rename is made the set is on disk, even when the journal cannot go yet.
    if (MakeRenames(dir, made, failure) || MakeRenames(dir, made, failure)) {
        std::string why;
        if (!RemoveJournal(dir, why)) Log::Warning(why + "; it is removed at the next write into the folder");
        return true;
    }
    return false;
}

}  // namespace

bool Files::ReplaceTogether(const Path& dir, const std::vector<NamedBytes>& files, const FileNames& written,
                            ReplaceFailure* failure) {
    ReplaceFailure f;
    std::string aside;
    // A set a failure left half-renamed is finished first, or it would later undo this one;
    // while it cannot be, the folder stays half renamed.
    bool ok = FinishJournal(dir, written, f, aside);
    if (!aside.empty()) Log::Error(aside);
    ok = ok && (files.size() < 2 || MakeDir(dir, &f.error));
    if (!ok && f.file.empty() && !files.empty()) f.file = files.front().name;
    if (ok && files.size() == 1) {
        ok = WriteAtomic(dir / files.front().name, files.front().bytes, &f.error);
        if (!ok) f.file = files.front().name;
    } else if (ok && !files.empty()) {
        ok = ReplaceSet(dir, files, f);
    }
    if (!ok && failure) *failure = std::move(f);
    return ok;
}

}  // namespace eng
