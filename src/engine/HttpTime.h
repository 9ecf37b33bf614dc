// Network time: the "Date" header of one HTTP(S) answer, read as the current time. The request
// blocks the caller for at most the time-out; any failure gives the empty text.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class HttpTime {
public:
    static constexpr long kTimeoutMs = 3000;

    // One GET of `url` (certificates checked for HTTPS; the time-out covers connecting too).
    // Returns the raw value of the "Date" header, or "" on a failure, an error status, a missing
    // header, or an empty url (which makes no request at all).
    static std::string FetchDateHeader(const std::string& url, long timeoutMs = kTimeoutMs);

    // An RFC 1123 date ("Sat, 26 Dec 2026 06:19:32 GMT") as a UTC moment; nullopt when the text
    // is not one.
    static std::optional<std::time_t> ParseHttpDate(std::string_view text);
    // The same date as local "yyyy-MM-dd HH:mm:ss"; "" when it does not parse.
    static std::string ToLocalTimeText(std::string_view httpDate);

    // The address asked for the time: the value given by --time-url when one was set, else the
    // CANGLAN_TIME_URL environment variable, else empty (no request).
    static std::string TimeUrl();
    static void SetTimeUrl(const std::string& url);
    static void ClearTimeUrlSetting();

    // FetchDateHeader(TimeUrl()) converted by ToLocalTimeText: "" at once when no address is set.
    static std::string GetNetDateTime(long timeoutMs = kTimeoutMs);
};

}  // namespace eng
