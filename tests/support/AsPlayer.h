// A piece of a test run in a child process as a player would run the game: never as root, for
// root reads and writes whatever the file modes say. Under root the child drops to the user
// nobody, and the folders it plays on are given to that user first (GiveToPlayer); under any
// other user it stays that user.
#pragma once

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>

namespace testsupport {

constexpr uid_t kNobody = 65534;

inline void GiveToPlayer(const std::filesystem::path& dir) {
    if (::geteuid() != 0) return;
    (void)!::lchown(dir.c_str(), kNobody, kNobody);
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
        (void)!::lchown(e.path().c_str(), kNobody, kNobody);
}

// In a child that has become the player: false when it could not.
inline bool BecomePlayer() {
    if (::geteuid() != 0) return true;
    return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
}

// Starts `body` in a child as the player; the child ends with its return (99: it could not
// become the player). The caller reaps it.
inline pid_t StartAsPlayer(const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(BecomePlayer() ? body() : 99);
    return pid;
}

struct PlayerRun {
    int code = -1;    // the child's exit code; 128 + the signal when one ended it
    std::string out;  // what `body` wrote to its string
};

inline int ExitCodeOf(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Runs `body` in a child as the player and waits for it.
inline PlayerRun RunAsPlayer(const std::function<int(std::string& out)>& body) {
    int pipe[2];
    if (::pipe(pipe) != 0) return {};
    const pid_t pid = StartAsPlayer([&] {
        ::close(pipe[0]);
        std::string out;
        const int code = body(out);
        for (std::size_t done = 0; done < out.size();) {
            const ssize_t n = ::write(pipe[1], out.data() + done, out.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        return code;
    });
    ::close(pipe[1]);
    PlayerRun run;
    char buf[4096];
    for (ssize_t n; (n = ::read(pipe[0], buf, sizeof buf)) > 0;) run.out.append(buf, static_cast<std::size_t>(n));
    ::close(pipe[0]);
    run.code = pid < 0 ? -1 : ExitCodeOf(pid);
    return run;
}

}  // namespace testsupport
