// What the game asks of the machine it runs on: the local wall clock, the battery, and quitting.
#pragma once

#include <ctime>
#include <functional>
#include <optional>
#include <string>

namespace eng {

struct LocalDateTime {
    int year = 1970, month = 1, day = 1;  // month 1..12, day 1..31
    int hour = 0, minute = 0, second = 0;
    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

class Device {
public:
    // The local wall clock (the machine's time zone).
    static LocalDateTime Now();
    // "yyyy-MM-dd HH:mm:ss"
    static std::string Format(const LocalDateTime& t);
    static std::string FormatNow();
    // Local calendar time of a moment; false when the moment is outside what the C library can hold.
    static bool ToLocal(std::time_t moment, LocalDateTime& out);

    // Tests pin the clock; a null source goes back to the system clock.
    using ClockSource = std::function<std::time_t()>;
    static void SetClockForTest(ClockSource source);

    // Charge 0..1 of the first battery the machine reports; 1 where it reports none.
    static float BatteryLevel();
    // The same charge, or nothing where the machine reports no battery (a desktop).
    static std::optional<float> ReadBatteryLevel();
    // Where batteries are looked for (default /sys/class/power_supply); tests point it elsewhere.
    static void SetPowerSupplyDirForTest(const std::string& dir);

    // The game asks to end. The default hook sets the flag that the main loop reads;
    // tests replace the hook to see the request without ending anything.
    static void RequestQuit();
    static bool QuitRequested();
    static void ClearQuitRequest();
    using QuitHook = std::function<void()>;
    // Returns the previous hook; a null hook restores the default.
    static QuitHook SetQuitHook(QuitHook hook);
};

}  // namespace eng
