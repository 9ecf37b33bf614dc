// Time texts: the network time, differences between local date-times and countdown texts.
#include <charconv>
#include <cstdint>
#include <cstdio>

#include "core/MyTool.h"
#include "engine/CivilDate.h"
#include "engine/HttpTime.h"
#include "engine/Trim.h"

namespace {

// Seconds of the local wall clock counted on one civil calendar: differences ignore time
// zones and clock shifts, as the texts carry none.
std::int64_t CivilSeconds(const eng::LocalDateTime& t) {
    // Counting whole days first makes differences across midnight come out right: 00:00:10 minus
    // 23:59:50 of the day before is 86410 - 86390 = 20 seconds.
    return eng::DaysFromCivil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

// Leading digits of `s` as a number, consumed; false when there are none or too many.
bool TakeDigits(std::string_view& s, int& out) {
    std::size_t n = 0;
    while (n < s.size() && s[n] >= '0' && s[n] <= '9') ++n;
    // The cap of four digits keeps the value within an int, so the from_chars result needs no
    // check.
    if (n == 0 || n > 4) return false;
    std::from_chars(s.data(), s.data() + n, out);
    s.remove_prefix(n);
    return true;
}

bool TakeChar(std::string_view& s, char c) {
    if (s.empty() || s.front() != c) return false;
    s.remove_prefix(1);
    return true;
}

// A whole text as an int, as a whole-number field is parsed: blanks around and a sign allowed.
std::optional<long long> ParseWhole(std::string_view s) {
    s = eng::TrimBlanks(s);
    // from_chars accepts a minus sign but no plus, so the plus is dropped first.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    long long v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Requiring the parse to reach the end refuses texts such as "12a".
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    // Holding the value to 32 bits also keeps the hours * 60 in TimeToMinutes from overflowing.
    if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return v;
}

}  // namespace

std::string MyTool::GetNetDateTime(long timeoutMs) { return eng::HttpTime::GetNetDateTime(timeoutMs); }

std::optional<eng::LocalDateTime> MyTool::ParseDateTime(std::string_view text) {
    std::string_view s = eng::TrimBlanks(text);
    eng::LocalDateTime t;
    // Each step consumes its part from the front of s, and the chain stops at the first mismatch.
    // The closing s.empty() refuses trailing text. "2026-1-5 8:3:9", the form GetCurrentTime
    // writes, passes.
    if (!TakeDigits(s, t.year) || !TakeChar(s, '-') || !TakeDigits(s, t.month) || !TakeChar(s, '-') ||
        !TakeDigits(s, t.day) || !TakeChar(s, ' ') || !TakeDigits(s, t.hour) || !TakeChar(s, ':') ||
        !TakeDigits(s, t.minute) || !TakeChar(s, ':') || !TakeDigits(s, t.second) || !s.empty()) {
        return std::nullopt;
    }
    // The month is checked before DaysInMonth is asked about it. Hours, minutes and seconds need
    // no lower bound because TakeDigits takes no sign.
    if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > eng::DaysInMonth(t.year, t.month) ||
        t.hour > 23 || t.minute > 59 || t.second > 59) {
        return std::nullopt;
    }
    return t;
}

double MyTool::GetTimeCha(const eng::LocalDateTime& t1, const eng::LocalDateTime& t2, int type) {
    // Positive when t1 is the later one: 5400 seconds give 90 minutes, 1.5 hours or 0.0625 days.
    const double seconds = static_cast<double>(CivilSeconds(t1) - CivilSeconds(t2));
    if (type == 0) return seconds / 60.0;
    if (type == 1) return seconds / 3600.0;
    return seconds / 86400.0;
}

std::optional<double> MyTool::GetTimeCha(std::string_view t1, std::string_view t2, int type) {
    const auto a = ParseDateTime(t1);
    const auto b = ParseDateTime(t2);
    if (!a || !b) return std::nullopt;
    return GetTimeCha(*a, *b, type);
}

std::string MyTool::GetCurrentTime() {
    const eng::LocalDateTime t = eng::Device::Now();
    char buf[80];
    std::snprintf(buf, sizeof buf, "%d-%d-%d %d:%d:%d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return buf;
}

std::string MyTool::GetCurrentTime_shot() {
    const eng::LocalDateTime t = eng::Device::Now();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d", t.hour, t.minute);
    return buf;
}

std::string MyTool::GetTimeCha_DaoJiShi(std::string_view timeBegin, int minutes_jishi) {
    const auto begin = ParseDateTime(timeBegin);
    if (!begin) return "过期";
    // Elapsed time is rounded to whole minutes, halves to even: 10.5 minutes into a countdown of
    // 30 counts as 10 and leaves "20分".
    const long long m = RoundToInt(GetTimeCha(eng::Device::Now(), *begin, 0));
    if (m >= minutes_jishi) return "过期";
    const long long r = minutes_jishi - m;
    // Exactly 60 minutes left still shows as "60分"; the hour form starts at 61, and 80 gives
    // "1小时20分".
    if (r >= 61) return std::to_string(r / 60) + "小时" + std::to_string(r % 60) + "分";
    return std::to_string(r) + "分";
}

int MyTool::TimeToMinutes(std::string_view time1) {
    const std::size_t colon = time1.find(':');
    if (colon == std::string_view::npos || colon < 1) return -1;
    std::string_view rest = time1.substr(colon + 1);
    // Cuts off a seconds part, which is never looked at: "8:30:15" leaves "30" and gives 8 * 60 +
    // 30 = 510. Without a second colon, find returns npos and the whole rest stays.
    rest = rest.substr(0, rest.find(':'));
    const auto hours = ParseWhole(time1.substr(0, colon));
    const auto minutes = ParseWhole(rest);
    if (!hours || !minutes) return -1;
    const long long total = *hours * 60 + *minutes;
    if (total < INT32_MIN || total > INT32_MAX) return -1;
    return static_cast<int>(total);
}
