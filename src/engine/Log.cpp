/*
 * Gives each log line three ways out: stderr, a bounded history and the subscribers. They share
 * one state object, and the shorthand calls all pass through Write, which echoes, records and then
 * notifies, in that order. Muting or raising the echo level affects stderr alone, so history and
 * subscribers still get the line.
 */
#include "engine/Log.h"

#include <cstdio>
#include <map>
#include <utility>

namespace eng {

namespace {

struct LogState {
    std::map<int, Log::Subscriber> subscribers;
    int nextId = 1;
    bool echo = true;
    LogType echoLevel = LogType::Info;
    std::vector<std::pair<LogType, std::string>> recent;
    int depth = 0;
};

// Built on the first call, so code that logs during static initialisation finds it ready.
LogState& State() {
    static LogState s;
    return s;
}

constexpr std::size_t kRecentCap = 200;

}  // namespace

const char* LogTypeName(LogType t) {
    switch (t) {
        case LogType::Info: return "Log";
        case LogType::Warning: return "Warning";
        case LogType::Error: return "Error";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

void Log::Info(const std::string& m) { Write(LogType::Info, m); }
void Log::Warning(const std::string& m) { Write(LogType::Warning, m); }
void Log::Error(const std::string& m) { Write(LogType::Error, m); }
void Log::Exception(const std::string& m, const std::string& st) { Write(LogType::Exception, m, st); }

void Log::Write(LogType type, const std::string& message, const std::string& stackTrace) {
    LogState& s = State();
    if (s.echo && type >= s.echoLevel) std::fprintf(stderr, "[%s] %s\n", LogTypeName(type), message.c_str());
    s.recent.emplace_back(type, message);
    // Drops the oldest line: the 201st entry pushes out the first.
    if (s.recent.size() > kRecentCap) s.recent.erase(s.recent.begin());
    // A subscriber that logs must not recurse without end.
    if (s.depth > 0) return;
    // While this is above zero, a line logged by a subscriber is still echoed and recorded, but
    // reaches no subscriber.
    ++s.depth;
    // Copy: a subscriber may unsubscribe while being called.
    auto subs = s.subscribers;
    for (auto& [id, sub] : subs) {
        try {
            sub(message, stackTrace, type);
        } catch (...) {
            // Printed directly, even when the echo is off. Catching everything lets the remaining
            // subscribers run and the depth return to zero.
            std::fprintf(stderr, "[Error] log subscriber %d failed\n", id);
        }
    }
    --s.depth;
}

int Log::Subscribe(Subscriber s) {
    LogState& st = State();
    // Ids count up from 1 and are not handed out again after Unsubscribe.
    st.subscribers[st.nextId] = std::move(s);
    return st.nextId++;
}

void Log::Unsubscribe(int id) { State().subscribers.erase(id); }
void Log::SetEchoLevel(LogType minimum) { State().echoLevel = minimum; }
void Log::SetEcho(bool on) { State().echo = on; }
const std::vector<std::pair<LogType, std::string>>& Log::Recent() { return State().recent; }
void Log::ClearRecent() { State().recent.clear(); }

}  // namespace eng
