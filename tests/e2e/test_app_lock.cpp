// One game per save folder: a second game on a folder in use says so and changes nothing; a
// lock whose game was killed does not stand in the way of the next one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <sstream>

#include "app/AppMain.h"
#include "e2e_util.h"
#include "engine/FolderLock.h"

namespace {

namespace fs = std::filesystem;

int RunApp(const fs::path& data, std::string& err) {
    std::ostringstream out, errs;
    const int code = app::Main({"--headless", "--data-dir", data.string(), "--time-url", "", "--seconds", "0.5", "--seed", "1"}, out, errs);
    err = errs.str();
    return code;
}

// Every file below the folder with its bytes.
std::map<std::string, std::string> Everything(const fs::path& dir) {
    std::map<std::string, std::string> all;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        all[e.path().string()] = e.is_regular_file() ? e2e::ReadBytes(e.path()) : "<folder>";
    }
    return all;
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
