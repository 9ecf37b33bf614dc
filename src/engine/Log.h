// The engine log. Every line goes to stderr (unless muted) and to the subscribers, which get
// the message, a stack trace text and the line's type.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {

enum class LogType { Info, Warning, Error, Exception };

const char* LogTypeName(LogType t);

class Log {
public:
    using Subscriber = std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

    static void Info(const std::string& message);
    static void Warning(const std::string& message);
    static void Error(const std::string& message);
    static void Exception(const std::string& message, const std::string& stackTrace = {});
    static void Write(LogType type, const std::string& message, const std::string& stackTrace = {});

    // Returns an id for Unsubscribe.
    static int Subscribe(Subscriber s);
    static void Unsubscribe(int id);

    // Lines at or above this type are echoed to stderr (tests mute the chatter).
    static void SetEchoLevel(LogType minimum);
    static void SetEcho(bool on);

    // The most recent lines, for tests and the harness (bounded).
    static const std::vector<std::pair<LogType, std::string>>& Recent();
    static void ClearRecent();
};

}  // namespace eng
