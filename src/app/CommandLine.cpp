/*
 * Turns the argument list into an AppOptions, or into a one-line error that Main prints before it
 * exits with code 2. ParseCommandLine walks the arguments left to right, handles the switches
 * itself and looks up flags with a value in a table of setters. Each setter checks its text and
 * stores it, and the first error ends the walk. ParseGameSeconds is open to other callers too, so
 * that they share one range check.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace app {

namespace {

bool ParseSeed(const std::string& v, std::uint64_t& out) {
    if (v.empty() || v[0] == '-' || v[0] == '+') return false;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    // The whole text must be used up: "12x" stops at the x and fails, and 18446744073709551616
    // fails as out of range.
    return ec == std::errc() && p == v.data() + v.size();
}

using Setter = std::function<std::string(AppOptions&, const std::string&)>;

// Flags with a value; each setter returns an error text or "".
const std::map<std::string, Setter>& ValueFlags() {
    static const std::map<std::string, Setter> flags = {
        {"--data-dir", [](AppOptions& o, const std::string& v) {
             o.dataDir = v;
             return v.empty() ? std::string("--data-dir needs a folder") : std::string();
         }},
        {"--seed", [](AppOptions& o, const std::string& v) {
             std::uint64_t s = 0;
             if (!ParseSeed(v, s)) return "--seed needs a whole number from 0 to 18446744073709551615, got \"" + v + "\"";
             // Stored as an optional, so --seed 0 is a real seed and not the same as no flag,
             // which makes GameSession draw a random one.
             o.seed = s;
             return std::string();
         }},
        {"--seconds", [](AppOptions& o, const std::string& v) {
             double s = 0;
             if (!ParseGameSeconds(v, s)) return "--seconds needs a number of seconds from 0 to 86400 (one day), got \"" + v + "\"";
             o.seconds = s;
             return std::string();
         }},
        {"--screenshot", [](AppOptions& o, const std::string& v) {
             o.screenshot = v;
             return v.empty() ? std::string("--screenshot needs a file name") : std::string();
         }},
        {"--play", [](AppOptions& o, const std::string& v) {
             o.playFile = v;
             return v.empty() ? std::string("--play needs a file name") : std::string();
         }},
        {"--font", [](AppOptions& o, const std::string& v) {
             o.fontPath = v;
             return v.empty() ? std::string("--font needs a font file") : std::string();
         }},
        {"--time-url", [](AppOptions& o, const std::string& v) {
             // An empty value is accepted here and still counts as given, so GameSession passes it
             // on; without the flag it sets no URL.
             o.timeUrl = v;
             return std::string();
         }},
    };
    return flags;
}

}  // namespace

bool ParseGameSeconds(std::string_view v, double& out) {
    if (v.empty() || v[0] == '+') return false;
    double s = 0;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), s);
    // from_chars also reads "nan" and "inf". Both comparisons are false for NaN, so the negated
    // form refuses it, where s < 0 || s > kMaxGameSeconds would let it through. On failure out
    // keeps its old value.
    if (ec != std::errc() || p != v.data() + v.size() || !(s >= 0 && s <= kMaxGameSeconds)) return false;
    out = s;
    return true;
}

ParsedArgs ParseCommandLine(const std::vector<std::string>& args) {
    ParsedArgs out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i];
        std::optional<std::string> inlineValue;
        // Only the first "=" splits, so "--play=a=b" gives the value "a=b". "--seed=" gives a
        // present but empty value and does not take the next argument.
        if (const std::size_t eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = flag.substr(eq + 1);
            flag.resize(eq);
        }
        // A switch with a value, such as "--headless=1", skips this branch, is not in the table
        // and ends as an unknown flag.
        if ((flag == "--headless" || flag == "--help" || flag == "-h") && !inlineValue) {
            (flag == "--headless" ? out.options.headless : out.options.help) = true;
            continue;
        }
        auto it = ValueFlags().find(flag);
        if (it == ValueFlags().end()) {
            out.error = "unknown flag " + args[i] + " (see --help)";
            return out;
        }
        if (!inlineValue && i + 1 >= args.size()) {
            out.error = flag + " needs a value (see --help)";
            return out;
        }
        // The next argument is taken whatever it looks like: "--play --headless" names a file
        // "--headless". The ++i keeps it from being read again as a flag.
        const std::string value = inlineValue ? *inlineValue : args[++i];
        out.error = it->second(out.options, value);
        if (!out.error.empty()) return out;
    }
    return out;
}

const char* HelpText() {
    return "usage: canglan [flags]\n"
           "  --headless         run without a window (no picture, no sound)\n"
           "  --data-dir DIR     keep saves in DIR (default $XDG_DATA_HOME/canglan or ~/.local/share/canglan)\n"
           "  --seed N           seed of the game's random stream, so a run can be repeated\n"
           "  --seconds S        run S seconds of game time, then exit\n"
           "  --screenshot FILE  write the last frame as a PNG when the game exits\n"
           "  --play FILE        run the commands of FILE (click, wait, until, expect, scene, shot,\n"
           "                     dump, absent, scroll)\n"
           "  --font FILE        draw text with this font instead of the system's CJK font\n"
           "  --time-url URL     ask URL for the network time (empty: never ask)\n"
           "  --help             show this text\n";
}

}  // namespace app
