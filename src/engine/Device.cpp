/*
 * Reads the local time and the battery charge afresh on each call and passes on quit requests. One
 * process-wide state holds the replaceable clock, battery directory and quit hook, so a change to
 * it reaches every caller.
 */
#include "engine/Device.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <fstream>
#include <string>
#include <vector>

namespace eng {

namespace {

struct DeviceState {
    Device::ClockSource clock;
    std::string powerSupplyDir = "/sys/class/power_supply";
    bool quitRequested = false;
    Device::QuitHook quitHook;
};

DeviceState& State() {
    static DeviceState s;
    return s;
}

// A capacity file holds a whole percentage; anything else is not a reading.
bool ReadCapacity(const std::filesystem::path& file, float& level) {
    std::ifstream in(file);
    long percent = -1;
    // Text that is not a number leaves 0 in percent, which would pass for an empty battery, so the
    // stream is tested first. A file holding 57 gives 0.57.
    if (!(in >> percent) || percent < 0) return false;
    level = percent >= 100 ? 1.0f : static_cast<float>(percent) / 100.0f;
    return true;
}

}  // namespace

bool Device::ToLocal(std::time_t moment, LocalDateTime& out) {
    std::tm tm{};
    if (!localtime_r(&moment, &tm)) return false;
    // tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    out = {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
    return true;
}

LocalDateTime Device::Now() {
    const std::time_t now = State().clock ? State().clock() : std::time(nullptr);
    // If the conversion fails, this keeps its defaults, 1970-01-01 00:00:00.
    LocalDateTime t;
    ToLocal(now, t);
    return t;
}

std::string Device::Format(const LocalDateTime& t) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return buf;
}

std::string Device::FormatNow() { return Format(Now()); }

void Device::SetClockForTest(ClockSource source) { State().clock = std::move(source); }

std::optional<float> Device::ReadBatteryLevel() {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> batteries;
    // With an error code nothing is thrown here: a missing directory just ends the loop with no
    // batteries.
    for (fs::directory_iterator it(State().powerSupplyDir, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename().string().rfind("BAT", 0) == 0) batteries.push_back(it->path());
    }
    // Directory order is unspecified; sorted, BAT0 is tried before BAT1, which serves when BAT0
    // has no reading.
    std::sort(batteries.begin(), batteries.end());
    for (const fs::path& b : batteries) {
        float level = 1.0f;
        if (ReadCapacity(b / "capacity", level)) return level;
    }
    return std::nullopt;
}

float Device::BatteryLevel() { return ReadBatteryLevel().value_or(1.0f); }

void Device::SetPowerSupplyDirForTest(const std::string& dir) {
    State().powerSupplyDir = dir.empty() ? "/sys/class/power_supply" : dir;
}

void Device::RequestQuit() {
    // Copy: the hook may replace itself.
    const QuitHook hook = State().quitHook;
    if (hook) {
        hook();
    } else {
        // Stays set until ClearQuitRequest; with a hook installed it is not touched.
        State().quitRequested = true;
    }
}

bool Device::QuitRequested() { return State().quitRequested; }
void Device::ClearQuitRequest() { State().quitRequested = false; }

Device::QuitHook Device::SetQuitHook(QuitHook hook) {
    QuitHook previous = std::move(State().quitHook);
    State().quitHook = std::move(hook);
    return previous;
}

}  // namespace eng
