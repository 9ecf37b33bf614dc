// The game program: flags, the window or headless loop, --play and the exit screenshot.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace app {

// `args` without the program name. Exit codes: 0 done, 1 a failure while running (a --play
// command that failed, no window, a screenshot that could not be written), 2 bad flags or a
// --play file that is missing or does not parse.
int Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
