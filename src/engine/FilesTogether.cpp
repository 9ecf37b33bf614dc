// Several files of one folder replaced as one: temporaries, a journal of the renames, the renames.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/Files.h"
#include "engine/FilesDetail.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

struct Rename {
    std::string temp, target;
};

bool PlainName(std::string_view s) { return !s.empty() && s != "." && s != ".." && s.find('/') == std::string_view::npos; }

constexpr std::string_view kJournalEnd = "end\n";

// One line per rename: "<temporary>\t<target>", then "end". A journal cut short before its end
// line lists nothing: no rename of it has been made. A line that is not two plain names is
// skipped (only a hand-made journal could hold one).
std::vector<Rename> ParseJournal(std::string_view text) {
    std::vector<Rename> out;
    if (text.size() < kJournalEnd.size() || text.substr(text.size() - kJournalEnd.size()) != kJournalEnd) return out;
    text.remove_suffix(kJournalEnd.size());
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) continue;
        const std::string_view temp = line.substr(0, tab), target = line.substr(tab + 1);
        if (PlainName(temp) && PlainName(target)) out.push_back({std::string(temp), std::string(target)});
    }
    return out;
}

void RemoveTemps(const fs::path& dir, const std::vector<Rename>& made) {
    for (const Rename& r : made) ::unlink((dir / r.temp).c_str());
}

bool WriteTemps(const fs::path& dir, const std::vector<Files::NamedBytes>& files, std::vector<Rename>& made,
                std::string& why, std::string& failed) {
    for (const Files::NamedBytes& f : files) {
        const fs::path target = dir / f.name;
        const fs::path temp = Files::TempSibling(target);
        if (!filesdetail::WriteSyncedTemp(target, temp, f.bytes, why, false)) {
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

// Makes the journal's renames and removes it. A temporary that is gone was renamed before a cut:
// the renames run in journal order.
bool ApplyJournal(const fs::path& dir, const std::vector<Rename>& renames, std::string& why) {
    for (const Rename& r : renames) {
        if (Files::Exists(dir / r.temp) && !filesdetail::ReplaceWith(dir / r.temp, dir / r.target, why)) return false;
    }
    const fs::path journal = dir / std::string(Files::kJournalName);
    if (!filesdetail::Allowed(Files::Step::Remove, journal) || ::unlink(journal.c_str()) != 0) {
        why = "cannot remove " + journal.string();
        return false;
    }
    filesdetail::SyncFolder(dir);
    return true;
}

}  // namespace

bool Files::FinishReplace(const Path& dir, std::string* error) {
    const ReadResult read = Read(dir / std::string(kJournalName));
    if (read.status == ReadStatus::Missing) return true;
    std::string why = read.error;
    const bool ok = read.ok() && ApplyJournal(dir, ParseJournal(read.bytes), why);
    if (!ok && error) *error = why;
    return ok;
}

namespace {

// Two files or more: the temporaries, the journal, the renames.
bool ReplaceSet(const fs::path& dir, const std::vector<Files::NamedBytes>& files, std::string& why,
                std::string& stoppedAt) {
    std::vector<Rename> made;
    bool ok = WriteTemps(dir, files, made, why, stoppedAt) && SyncTemps(dir, made, why, stoppedAt);
    std::string journal;
    for (const Rename& r : made) journal += r.temp + "\t" + r.target + "\n";
    journal += kJournalEnd;
    // Written in place and synced before the first rename: a kill or a power cut leaves it whole
    // or without its end line, never renames without it.
    const fs::path journalPath = dir / std::string(Files::kJournalName);
    ok = ok && filesdetail::WriteSyncedTemp(journalPath, journalPath, journal, why);
    if (!ok) {
        RemoveTemps(dir, made);
        return false;
    }
    // From here on the set is made: a rename that fails is tried once more, and what is still
    // left then is completed by the next write into the folder or the next start.
    if (ApplyJournal(dir, made, why) || ApplyJournal(dir, made, why)) return true;
    stoppedAt = std::string(Files::kJournalName);
    return false;
}

}  // namespace

bool Files::ReplaceTogether(const Path& dir, const std::vector<NamedBytes>& files, std::string* error,
                            std::string* failed) {
    std::string why, stoppedAt;
    // A set a failure left half-renamed is finished first, or it would later undo this one.
    bool ok = FinishReplace(dir, &why) && (files.size() < 2 || MakeDir(dir, &why));
    if (ok && files.size() == 1) {
        ok = WriteAtomic(dir / files.front().name, files.front().bytes, &why);
        if (!ok) stoppedAt = files.front().name;
    } else if (ok && !files.empty()) {
        ok = ReplaceSet(dir, files, why, stoppedAt);
    }
    if (!ok) {
        if (error) *error = why;
        if (failed) *failed = stoppedAt;
    }
    return ok;
}

}  // namespace eng
