// The lock of a save folder: whatever sits in the folder under the lock file's name, two takers
// never both hold it, no link is followed and nothing is made through one; where no lock can be
// had, Take says so. Mode-based cases run as a player, never as root.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <ostream>
#include <string>

#include "engine/FolderLock.h"
#include "support/AsPlayer.h"
#include "test_platform_util.h"

namespace eng {

// ThreeTakes joins these words, and kHeld and kNone spell them out, so renaming one here means
// changing those strings too.
inline const char* Name(FolderLock::Outcome o) {
    switch (o) {
        case FolderLock::Outcome::Held: return "Held";
        case FolderLock::Outcome::InUse: return "InUse";
        case FolderLock::Outcome::Failed: return "Failed";
    }
    return "?";
}

// GoogleTest finds PrintTo through the namespace of its argument, so it has to stand in eng;
// without it a failed comparison would not show the outcome by name.
inline void PrintTo(FolderLock::Outcome o, std::ostream* os) { *os << Name(o); }

}  // namespace eng

namespace {

namespace fs = std::filesystem;
using eng::FolderLock;
using eng::Name;

// A first taker, a second one while the first holds, and the second again once the first let go.
std::string ThreeTakes(const fs::path& dir) {
    FolderLock first, second;
    std::string seen = Name(first.Take(dir));
    // The refused object is used again for the third take, so an InUse answer must leave it fit
    // for another try.
    seen += std::string(" ") + Name(second.Take(dir));
    // In the cases that expect kNone the first take has failed, so Release is also called on a
    // lock that holds nothing.
    first.Release();
    return seen + " " + Name(second.Take(dir));
}

// The folder to lock and a neighbour beside it; links planted under the lock file's name point
// into the neighbour, so anything done through them shows up there.
struct Folder {
    fs::path dir, outside;
    fs::path lock() const { return dir / FolderLock::kFileName; }
};

Folder MakeFolder(const std::string& name) {
    const fs::path root = testutil::FreshDir(name);
    Folder f{root / "data", root / "outside"};
    fs::create_directories(f.dir);
    fs::create_directories(f.outside);
    // The file starts with zero bytes, so a later size other than 0 means something was written
    // through a link.
    std::ofstream(f.outside / "file") << "";
    return f;
}

// Switches folder locks off for one scope. The destructor also runs when an ASSERT leaves the test
// early, so later tests get the switch back on; it sets true rather than the earlier value, so
// these guards do not nest.
struct FolderLocksOff {
    FolderLocksOff() { FolderLock::SetFolderLocksForTest(false); }
    ~FolderLocksOff() { FolderLock::SetFolderLocksForTest(true); }
};

// Each string is the three answers of ThreeTakes in order: first taker, second taker while the
// first holds, second taker after the release.
constexpr const char* kHeld = "Held InUse Held";
constexpr const char* kNone = "Failed Failed Failed";

TEST(FolderLock, WhatSitsInTheFolderNeverLetsTwoTakersHoldIt) {
    struct Case {
        const char* what;
        std::function<void(const Folder&)> make;
        const char* withFolderLocks;
        const char* withoutFolderLocks;  // a file system that cannot lock a folder (NFS)
    };
    const Case cases[] = {
        {"no lock file yet", [](const Folder&) {}, kHeld, kHeld},
        {"the lock file a folder", [](const Folder& f) { fs::create_directory(f.lock()); }, kHeld, kNone},
        {"the lock file read-only",
         [](const Folder& f) {
             // The temporary stream closes at the end of the statement, so the empty file exists
             // before its mode is changed. A lock is expected both ways, so taking it must not
             // depend on write access to the file.
             std::ofstream(f.lock()) << "";
             fs::permissions(f.lock(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         },
         kHeld, kHeld},
        {"the lock file a link loop", [](const Folder& f) { fs::create_symlink(FolderLock::kFileName, f.lock()); },
         kHeld, kNone},
        {"the lock file a link out of the folder to nowhere",
         [](const Folder& f) { fs::create_symlink(f.outside / "missing", f.lock()); }, kHeld, kNone},
        {"the lock file a link to a file out of the folder",
         [](const Folder& f) { fs::create_symlink(f.outside / "file", f.lock()); }, kHeld, kNone},
        {"the lock file a pipe", [](const Folder& f) { ASSERT_EQ(::mkfifo(f.lock().c_str(), 0644), 0); }, kHeld,
         kNone},
        {"a read-only folder without the lock file",
         [](const Folder& f) { fs::permissions(f.dir, fs::perms::owner_read | fs::perms::owner_exec); }, kHeld, kNone},
        {"a folder that can be written but not read",
         [](const Folder& f) { fs::permissions(f.dir, fs::perms::owner_write | fs::perms::owner_exec); }, kHeld, kHeld},
        {"a folder that can be written but not read, the lock file a link loop",
         [](const Folder& f) {
             // A folder that cannot be read still gives a lock when its lock file can be made, as
             // the case above shows. Here that name is a link as well, so no way is left, and this
             // is the one case that expects kNone with folder locks on.
             fs::create_symlink(FolderLock::kFileName, f.lock());
             fs::permissions(f.dir, fs::perms::owner_write | fs::perms::owner_exec);
         },
         kNone, kNone},
        {"a read-only folder with the lock file",
         [](const Folder& f) {
             // The file has to be made first: once the folder has lost its write bit, an ordinary
             // user can no longer add a name to it.
             std::ofstream(f.lock()) << "";
             fs::permissions(f.dir, fs::perms::owner_read | fs::perms::owner_exec);
         },
         kHeld, kHeld},
    };
    for (const bool folderLocks : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (folderLocks ? "" : ", no folder locks"));
            const Folder f = MakeFolder("folder-lock");
            // symlink_status looks at the name itself, so a link reports as a link even when it
            // loops or leads nowhere.
            const auto lockType = [&] { return fs::symlink_status(f.lock()).type(); };
            const bool hadLock = lockType() != fs::file_type::not_found;
            testsupport::GiveToPlayer(f.dir.parent_path());
            c.make(f);
            // Read after the case is set up and before anyone takes the lock, so any difference
            // found later was made by the takers.
            const fs::file_type before = lockType();
            const testsupport::PlayerRun run = testsupport::RunAsPlayer([&](std::string& out) {
                if (!folderLocks) FolderLock::SetFolderLocksForTest(false);
                out = ThreeTakes(f.dir);
                return 0;
            });
            EXPECT_EQ(run.code, 0);
            EXPECT_EQ(run.out, folderLocks ? c.withFolderLocks : c.withoutFolderLocks);
            // Nothing is made through a link, nothing outside is touched; the lock file is made
            // only where nothing was.
            EXPECT_FALSE(fs::exists(f.outside / "missing"));
            EXPECT_EQ(fs::file_size(f.outside / "file"), 0u);
            const bool writable = (fs::status(f.dir).permissions() & fs::perms::owner_write) != fs::perms::none;
            // With no lock file in a writable folder, the name must end up a regular file. In the
            // read-only folder it was absent and must stay absent, and a loop, pipe or folder must
            // keep the type it had.
            const bool made = !hadLock && before == fs::file_type::not_found && writable;
            EXPECT_EQ(lockType(), made ? fs::file_type::regular : before);
        }
    }
}

// A save renamed over the lock file, or the file removed, leaves the folder held.
TEST(FolderLock, ReplacingTheLockFileFreesNothing) {
    const Folder f = MakeFolder("folder-lock-replaced");
    FolderLock holder;
    ASSERT_EQ(holder.Take(f.dir), FolderLock::Outcome::Held);
    std::ofstream(f.dir / "temp") << "{}";
    // The rename puts a different file under the lock's name. A lock kept on the old file alone
    // would leave the new one free for the second taker, so the answer InUse has to come from the
    // folder itself.
    fs::rename(f.dir / "temp", f.lock());
    FolderLock second;
    EXPECT_EQ(second.Take(f.dir), FolderLock::Outcome::InUse);
    fs::remove(f.lock());
    EXPECT_EQ(second.Take(f.dir), FolderLock::Outcome::InUse);
    holder.Release();
    EXPECT_EQ(second.Take(f.dir), FolderLock::Outcome::Held);
}

// An older game locks only the lock file; the two keep each other off the folder.
TEST(FolderLock, AGameThatLocksOnlyTheLockFileSharesNothing) {
    const Folder f = MakeFolder("folder-lock-older");
    const int older = ::open(f.lock().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(older, 0);
    // flock belongs to the opened file, not to the process, so two separate opens inside this test
    // shut each other out just as two programs would.
    ASSERT_EQ(::flock(older, LOCK_EX | LOCK_NB), 0);
    FolderLock game;
    // Nobody holds the folder itself here, so InUse shows that Take also asks for the lock file.
    EXPECT_EQ(game.Take(f.dir), FolderLock::Outcome::InUse);
    ::flock(older, LOCK_UN);
    ASSERT_EQ(game.Take(f.dir), FolderLock::Outcome::Held);
    // The other direction: while the game holds the folder, the older program's lock on the file
    // must be refused. LOCK_NB makes the call return instead of waiting for good.
    EXPECT_NE(::flock(older, LOCK_EX | LOCK_NB), 0);
    ::close(older);
}

TEST(FolderLock, AFolderThatCannotBeOpenedIsNotLockedAndSaysWhy) {
    const Folder f = MakeFolder("folder-lock-none");
    std::ofstream(f.dir / "file") << "";
    // One path does not exist and the other is a regular file; both must fail at opening the
    // folder, with folder locks still on.
    for (const fs::path& dir : {f.dir / "missing", f.dir / "file"}) {
        FolderLock lock;
        std::string why;
        EXPECT_EQ(lock.Take(dir, &why), FolderLock::Outcome::Failed) << dir;
        EXPECT_NE(why.find("cannot open the folder: "), std::string::npos) << why;
    }
    // From here to the end of the test the lock file is all there is to lock, so a folder under
    // its name must make Take fail with a reason of its own.
    const FolderLocksOff off;
    fs::create_directory(f.lock());
    FolderLock lock;
    std::string why;
    EXPECT_EQ(lock.Take(f.dir, &why), FolderLock::Outcome::Failed);
    EXPECT_NE(why.find("not a regular file"), std::string::npos) << why;
}

// A program the game starts (the font lookup runs one) must not keep the folder held after it.
TEST(FolderLock, AProgramStartedByTheHolderDoesNotKeepTheLock) {
    for (const bool folderLocks : {true, false}) {
        if (!folderLocks) FolderLock::SetFolderLocksForTest(false);
        const Folder f = MakeFolder("folder-lock-exec");
        FolderLock holder;
        ASSERT_EQ(holder.Take(f.dir), FolderLock::Outcome::Held);
        pid_t sleeper = 0;
        char sleep[] = "sleep", seconds[] = "30";
        char* argv[] = {sleep, seconds, nullptr};
        // The child starts while the lock is held, so it would inherit any descriptor not marked
        // close-on-exec, and a flock lasts as long as some copy of its descriptor is open.
        ASSERT_EQ(::posix_spawnp(&sleeper, "sleep", nullptr, nullptr, argv, environ), 0);
        holder.Release();
        FolderLock next;
        // Asked while the sleeper still runs; after the kill its descriptors would be gone and the
        // check would prove nothing.
        EXPECT_EQ(next.Take(f.dir), FolderLock::Outcome::Held) << (folderLocks ? "" : "no folder locks");
        ::kill(sleeper, SIGKILL);
        ::waitpid(sleeper, nullptr, 0);
        // The switch outlives the loop pass, so it is set back for the tests that follow.
        FolderLock::SetFolderLocksForTest(true);
    }
}

}  // namespace
