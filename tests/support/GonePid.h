// A process id that is surely not running any more: a child that has ended and been reaped.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

inline pid_t GonePid() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

}  // namespace testsupport
