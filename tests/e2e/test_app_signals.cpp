// A game asked to end by a signal ends as a quit does (its scene's way out, exit code 0), never
// by the signal itself: SIGTERM and SIGINT, and SIGHUP, which a closed terminal sends.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "app/AppMain.h"
#include "app/GameSession.h"
#include "e2e_util.h"

namespace {

namespace fs = std::filesystem;

// The child's wait status, or -1 when it is still running after `seconds`.
int WaitFor(pid_t child, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    while (std::chrono::steady_clock::now() < end) {
        if (::waitpid(child, &status, WNOHANG) == child) return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return -1;
}

}  // namespace

TEST(AppSignals, HangUpTerminateAndInterruptEndTheGameAsAQuit) {
    for (const int sig : {SIGHUP, SIGTERM, SIGINT}) {
        const fs::path data = e2e::FreshDir("app-signal-" + std::to_string(sig));
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The game's own handlers, in place before the parent is told to signal; the run
            // has no end of its own, so only the signal can end it.
            app::InstallInterruptHandler();
            (void)!::write(ready[1], "y", 1);
            std::ostringstream out, err;
            ::_exit(app::Main({"--headless", "--data-dir", data.string(), "--time-url", "", "--seed", "1"}, out, err));
        }
        char c = 0;
        ASSERT_EQ(::read(ready[0], &c, 1), 1);
        ::close(ready[0]);
        ::close(ready[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        ::kill(child, sig);
        const int status = WaitFor(child, 20);
        ASSERT_NE(status, -1) << "signal " << sig << " did not end the game";
        EXPECT_TRUE(WIFEXITED(status)) << "signal " << sig << " killed the game instead of ending it";
        if (WIFEXITED(status)) {
            EXPECT_EQ(WEXITSTATUS(status), 0) << "signal " << sig;
        }
    }
}
