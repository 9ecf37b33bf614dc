// The game's command-line flags.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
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

// `args` without the program name. Flags take their value as the next argument or after "=".
ParsedArgs ParseCommandLine(const std::vector<std::string>& args);

const char* HelpText();

}  // namespace app
