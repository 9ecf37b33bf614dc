/*
 * Gets the current time from the Date header of a web server and turns it into local time text.
 * GetNetDateTime picks the address, fetches the header, parses it strictly into a time_t and hands
 * that to Device for conversion and formatting. Each step reports failure as an empty result,
 * which the next one passes on, so callers see only an empty string.
 */
#include "engine/HttpTime.h"

#include <curl/curl.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <span>

#include "engine/CivilDate.h"
#include "engine/Device.h"
#include "engine/Trim.h"

namespace eng {

namespace {

// An unset optional differs from an empty address: setting "" hides the environment variable and
// makes GetNetDateTime return without a request.
std::optional<std::string>& UrlSetting() {
    static std::optional<std::string> url;
    return url;
}

void InitCurlOnce() {
    // Threads that make their first fetch together wait here for a single initialisation.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (Lower(text[i]) != Lower(prefix[i])) return false;
    }
    return true;
}

struct Exchange {
    std::string date;
};

// Called by libcurl for each header line, which has a length but no terminating zero. Returning
// anything but the full byte count would abort the transfer.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* ex = static_cast<Exchange*>(user);
    const std::string_view line(data, size * count);
    // A new status line (after a 100 Continue, say) starts a new set of headers.
    if (StartsWithNoCase(line, "HTTP/")) ex->date.clear();
    if (StartsWithNoCase(line, "date:")) ex->date = std::string(eng::TrimBlanks(line.substr(5)));
    return size * count;
}

// The body is of no use: refusing it ends the transfer as soon as the headers are in.
size_t OnBody(char*, size_t, size_t, void*) { return 0; }

// Accepts digits alone, with no sign or blank. Callers pass at most four characters, so the sum
// cannot overflow.
bool ParseFixedInt(std::string_view s, int& out) {
    if (s.empty()) return false;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    return true;
}

int IndexOf(std::string_view name, std::span<const std::string_view> names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<int>(i);
    }
    return -1;
}


}  // namespace

std::string HttpTime::FetchDateHeader(const std::string& url, long timeoutMs) {
    if (url.empty()) return {};
    InitCurlOnce();
    CURL* curl = curl_easy_init();
    if (!curl) return {};
    Exchange ex;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for its timeouts, which matters when a fetch runs beside
    // other threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Covers the whole transfer, connecting included; libcurl takes 0 as no limit.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &ex);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    const CURLcode rc = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    // An answer without a body ends as CURLE_OK. Redirects are not followed, so a 3xx answer
    // counts and supplies its own Date.
    const bool transferOk = rc == CURLE_OK || rc == CURLE_WRITE_ERROR;  // the latter: body refused
    if (!transferOk || status < 200 || status >= 400) return {};
    return ex.date;
}

std::optional<std::time_t> HttpTime::ParseHttpDate(std::string_view text) {
    static constexpr std::array<std::string_view, 7> kWeekdays = {"Thu", "Fri", "Sat", "Sun", "Mon", "Tue", "Wed"};
    static constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    text = eng::TrimBlanks(text);
    // "Sat, 26 Dec 2026 06:19:32 GMT": fixed columns.
    if (text.size() != 29 || text.substr(3, 2) != ", " || text[7] != ' ' || text[11] != ' ' || text[16] != ' ' ||
        text[19] != ':' || text[22] != ':' || text.substr(25) != " GMT") {
        return std::nullopt;
    }
    const int weekday = IndexOf(text.substr(0, 3), kWeekdays);
    // An unknown month gives -1 + 1 = 0, which the check below rejects before DaysInMonth could
    // see it.
    const int month = IndexOf(text.substr(8, 3), kMonths) + 1;
    int day = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (weekday < 0 || month < 1 || !ParseFixedInt(text.substr(5, 2), day) ||
        !ParseFixedInt(text.substr(12, 4), year) || !ParseFixedInt(text.substr(17, 2), hour) ||
        !ParseFixedInt(text.substr(20, 2), minute) || !ParseFixedInt(text.substr(23, 2), second)) {
        return std::nullopt;
    }
    // Second 60 admits a leap second; the sum below makes 23:59:60 the same moment as the next
    // midnight.
    if (year < 1 || day < 1 || day > eng::DaysInMonth(year, month) || hour > 23 || minute > 59 || second > 60) {
        return std::nullopt;
    }
    // Negative before 1970, so the remainder is shifted into 0 to 6: day -1 gives 6, Wednesday.
    // For 26 Dec 2026 the count is 20813, remainder 2, which matches "Sat".
    const std::int64_t days = eng::DaysFromCivil(year, month, day);
    // 1970-01-01 was a Thursday, the first entry of the weekday table.
    if (((days % 7) + 7) % 7 != weekday) return std::nullopt;
    // The 64-bit day count keeps the product from overflowing an int: 20813 days and 06:19:32 give
    // 1798265972.
    return static_cast<std::time_t>(days * 86400 + hour * 3600 + minute * 60 + second);
}

std::string HttpTime::ToLocalTimeText(std::string_view httpDate) {
    const std::optional<std::time_t> moment = ParseHttpDate(httpDate);
    LocalDateTime local;
    if (!moment || !Device::ToLocal(*moment, local)) return {};
    return Device::Format(local);
}

std::string HttpTime::TimeUrl() {
    // A setting made in code wins over the environment, which is read afresh on each call.
    if (UrlSetting()) return *UrlSetting();
    const char* env = std::getenv("CANGLAN_TIME_URL");
    return env ? env : "";
}

void HttpTime::SetTimeUrl(const std::string& url) { UrlSetting() = url; }
void HttpTime::ClearTimeUrlSetting() { UrlSetting().reset(); }

// Blocks the calling thread while the request runs, for up to `timeoutMs` when that is positive.
std::string HttpTime::GetNetDateTime(long timeoutMs) {
    const std::string url = TimeUrl();
    if (url.empty()) return {};
    return ToLocalTimeText(FetchDateHeader(url, timeoutMs));
}

}  // namespace eng
