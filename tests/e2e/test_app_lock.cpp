// One game per save folder: a second game on a folder in use says so and changes nothing,
// whatever a hostile hand put in the folder; a folder that cannot be locked is not played; a
// lock whose game was killed does not stand in the way of the next one.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <thread>

#include "app/AppMain.h"
#include "e2e_util.h"
#include "engine/FolderLock.h"
#include "engine/RendererSdl.h"
#include "support/AsPlayer.h"
#include "support/Xvfb.h"

namespace {

namespace fs = std::filesystem;

int RunApp(const fs::path& data, std::string& err) {
    std::ostringstream out, errs;
    const int code = app::Main({"--headless", "--data-dir", data.string(), "--time-url", "", "--seconds", "0.5", "--seed", "1"}, out, errs);
    err = errs.str();
    return code;
}

// Every file below the folder with its bytes (a link with where it leads).
std::map<std::string, std::string> Everything(const fs::path& dir) {
    std::map<std::string, std::string> all;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (e.is_symlink()) all[e.path().string()] = "<link to " + fs::read_symlink(e.path()).string() + ">";
        else all[e.path().string()] = e.is_regular_file() ? e2e::ReadBytes(e.path()) : "<folder>";
    }
    return all;
}

const char* const kInUse = "存档文件夹正被另一个运行中的游戏使用";
const char* const kNoLock = "存档文件夹无法加锁";

// Whether the process holds a lock of any file, as the kernel lists them.
bool HoldsALock(pid_t pid) {
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
        std::istringstream in(line);
        std::string number, kind, advisory, mode;
        pid_t holder = 0;
        if (in >> number >> kind >> advisory >> mode >> holder && holder == pid) return true;
    }
    return false;
}

// A game as a player runs it, on the folder until it is killed; started once it holds the
// folder (it is not watched while it is still starting, so nothing else takes a lock meanwhile).
pid_t StartGame(const fs::path& data) {
    const pid_t game = testsupport::StartAsPlayer([&] {
        std::ostringstream out, err;
        return app::Main({"--headless", "--data-dir", data.string(), "--time-url", "", "--seed", "1"}, out, err);
    });
    for (int i = 0; i < 500 && game > 0 && !HoldsALock(game); ++i) {
        if (::waitpid(game, nullptr, WNOHANG) == game) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return HoldsALock(game) ? game : -1;
}

testsupport::PlayerRun RunAsPlayer(const fs::path& data) {
    return testsupport::RunAsPlayer([&](std::string& err) { return RunApp(data, err); });
}

}  // namespace

TEST(AppLock, ASecondGameOnAFolderInUseSaysSoChangesNothingAndExitsOne) {
    const fs::path data = e2e::FreshDir("app-lock-busy");
    fs::copy(fs::path(CANGLAN_E2E_DATA) / "lilian", data, fs::copy_options::recursive);
    eng::FolderLock first;
    ASSERT_EQ(first.Take(data), eng::FolderLock::Outcome::Held);
    const auto before = Everything(data);
    std::string err;
    EXPECT_EQ(RunApp(data, err), 1);
    EXPECT_NE(err.find("存档文件夹正被另一个运行中的游戏使用"), std::string::npos) << err;
    EXPECT_NE(err.find("in use by another running game"), std::string::npos) << err;
    EXPECT_EQ(Everything(data), before);
    first.Release();
    EXPECT_EQ(RunApp(data, err), 0) << err;
}

TEST(AppLock, TheLockOfAKilledGameDoesNotBlockTheNext) {
    const fs::path data = e2e::FreshDir("app-lock-killed");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        eng::FolderLock lock;
        const char held = lock.Take(data) == eng::FolderLock::Outcome::Held ? 'y' : 'n';
        (void)!::write(ready[1], &held, 1);
        for (;;) ::pause();
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');
    std::string err;
    EXPECT_EQ(RunApp(data, err), 1) << "the holder is alive";
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_EQ(RunApp(data, err), 0) << err;
}

// Two games on one folder, each a process of the player's: the second is refused however the
// folder was spoiled before or while the first plays, and plays once the first is gone.
TEST(AppLock, NoFolderLetsASecondGamePlayBesideTheFirst) {
    using Make = std::function<void(const fs::path& data, const fs::path& outside)>;
    const auto lockFile = [](const fs::path& data) { return data / eng::FolderLock::kFileName; };
    struct Case {
        const char* what;
        Make before;
        Make during = {};
        bool folderLocks = true;  // off: a file system that cannot lock a folder (NFS)
    };
    const Case cases[] = {
        {"a normal folder", [](const fs::path&, const fs::path&) {}},
        {"the lock file a folder", [&](const fs::path& d, const fs::path&) { fs::create_directory(lockFile(d)); }},
        {"the lock file read-only",
         [&](const fs::path& d, const fs::path&) {
             std::ofstream(lockFile(d)) << "";
             ::chmod(lockFile(d).c_str(), 0444);
         }},
        {"the lock file a link loop",
         [&](const fs::path& d, const fs::path&) { fs::create_symlink(eng::FolderLock::kFileName, lockFile(d)); }},
        {"the lock file a link out of the folder to nowhere",
         [&](const fs::path& d, const fs::path& out) { fs::create_symlink(out / "made", lockFile(d)); }},
        {"a read-only folder whose slot is writable", [](const fs::path& d, const fs::path&) { ::chmod(d.c_str(), 0555); }},
        {"the lock file replaced while the first plays", [](const fs::path&, const fs::path&) {},
         [&](const fs::path& d, const fs::path&) {
             std::ofstream(d / "temp") << "{}";
             fs::rename(d / "temp", lockFile(d));
         }},
        {"no folder locks, a normal folder", [](const fs::path&, const fs::path&) {}, {}, false},
        {"no folder locks, the lock file read-only",
         [&](const fs::path& d, const fs::path&) {
             std::ofstream(lockFile(d)) << "";
             ::chmod(lockFile(d).c_str(), 0444);
         },
         {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::FolderLock::SetFolderLocksForTest(c.folderLocks);
        const fs::path root = e2e::FreshDir("app-lock-two"), data = root / "data", outside = root / "outside";
        fs::copy(fs::path(CANGLAN_E2E_DATA) / "lilian", data, fs::copy_options::recursive);
        fs::create_directory(outside);
        testsupport::GiveToPlayer(root);
        c.before(data, outside);
        const pid_t first = StartGame(data);
        if (first <= 0) {
            ADD_FAILURE() << "the first game did not take the folder";
            continue;
        }
        if (c.during) c.during(data, outside);
        const testsupport::PlayerRun second = RunAsPlayer(data);
        EXPECT_EQ(second.code, 1);
        EXPECT_NE(second.out.find(kInUse), std::string::npos) << second.out;
        ::kill(first, SIGKILL);
        EXPECT_EQ(testsupport::ExitCodeOf(first), 128 + SIGKILL) << "the first game ended before it was killed";
        const testsupport::PlayerRun alone = RunAsPlayer(data);
        EXPECT_EQ(alone.code, 0) << alone.out;
        EXPECT_TRUE(fs::is_empty(outside));
    }
    eng::FolderLock::SetFolderLocksForTest(true);
}

// Where no lock can be had the game does not start: it says so as it does for a folder in use,
// and changes nothing.
TEST(AppLock, AFolderThatCannotBeLockedIsNotPlayed) {
    eng::FolderLock::SetFolderLocksForTest(false);
    const auto make = std::map<std::string, std::function<void(const fs::path&)>>{
        {"the lock file a folder", [](const fs::path& lock) { fs::create_directory(lock); }},
        {"the lock file a link loop", [](const fs::path& lock) { fs::create_symlink(lock.filename(), lock); }},
    };
    for (const auto& [what, spoil] : make) {
        SCOPED_TRACE(what);
        const fs::path data = e2e::FreshDir("app-lock-none");
        fs::copy(fs::path(CANGLAN_E2E_DATA) / "lilian", data, fs::copy_options::recursive);
        spoil(data / eng::FolderLock::kFileName);
        const auto before = Everything(data);
        std::string err;
        EXPECT_EQ(RunApp(data, err), 1);
        EXPECT_NE(err.find(kNoLock), std::string::npos) << err;
        EXPECT_NE(err.find("cannot be locked"), std::string::npos) << err;
        EXPECT_EQ(Everything(data), before);
    }
    eng::FolderLock::SetFolderLocksForTest(true);
}

// In a window the refusal is an alert the player closes (here with Enter, put on the window's
// queue before it opens); the game then ends as it does without one.
TEST(AppLock, ASecondGameInAWindowWaitsForItsAlertToBeClosedAndExitsOne) {
    if (!testsupport::HasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    if (!testsupport::OnOwnDisplay()) return;
    const fs::path data = e2e::FreshDir("app-lock-window");
    fs::copy(fs::path(CANGLAN_E2E_DATA) / "lilian", data, fs::copy_options::recursive);
    eng::FolderLock first;
    ASSERT_EQ(first.Take(data), eng::FolderLock::Outcome::Held);
    const auto before = Everything(data);
    {
        eng::sdl::ForeignAllocations foreign;
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    }
    SDL_Event enter{};
    enter.type = SDL_KEYDOWN;
    enter.key.keysym.sym = SDLK_RETURN;
    ASSERT_EQ(SDL_PushEvent(&enter), 1);
    std::ostringstream out, err;
    EXPECT_EQ(app::Main({"--data-dir", data.string(), "--time-url", ""}, out, err), 1);
    EXPECT_NE(err.str().find(kInUse), std::string::npos) << err.str();
    EXPECT_EQ(SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_KEYDOWN), 0) << "no window read the key";
    EXPECT_EQ(Everything(data), before);
}
