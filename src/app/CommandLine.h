// The game's command-line flags.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct AppOptions {
    bool headless = false;
    bool help = false;
    std::string dataDir;
    std::optional<std::uint64_t> seed;
    std::optional<double> seconds;
    std::string screenshot;
    std::string playFile;
    std::string fontPath;
    std::optional<std::string> timeUrl;
};

struct ParsedArgs {
    AppOptions options;
    std::string error;  // one line; empty when the flags are fine
};

// The most game time a run or one --play command may ask for: one day. More is a slip of the
// keyboard (`wait 1e7` would play for ten minutes), and it is refused before anything starts.
inline constexpr double kMaxGameSeconds = 86400;

// A plain number of seconds from 0 to kMaxGameSeconds ("2", "0.5", "1e3"); no sign, no text after.
bool ParseGameSeconds(std::string_view text, double& out);

// `args` without the program name. Flags take their value as the next argument or after "=".
ParsedArgs ParseCommandLine(const std::vector<std::string>& args);

const char* HelpText();

}  // namespace app
