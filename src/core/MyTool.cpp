/*
 * Rolls random numbers on the engine's game stream, passes a quit request on, and reads loosely
 * typed std::any values as text or numbers, the groundwork of ConvertToObject. AnyToText handles
 * texts and flags itself and hands other types to AnyToNumber, which parses texts without calling
 * back, so the two cannot recurse.
 */
#include "core/MyTool.h"

#include <climits>
#include <cstdint>

#include "core/NumberText.h"
#include "engine/Device.h"

int MyTool::RollDianOne(int minNum, int maxNum) {
    // maxNum + 1 would overflow at INT_MAX; the stream's upper bound is exclusive.
    const int upper = maxNum == INT_MAX ? INT_MAX : maxNum + 1;
    return eng::GameRandom().Range(minNum, upper);
}

float MyTool::RollDianOne(float minNum, float maxNum) { return eng::GameRandom().RangeF(minNum, maxNum); }

void MyTool::QuitGame() { eng::Device::RequestQuit(); }

namespace {

template <class N>
bool TakeNumber(const std::any& obj, double& out) {
    // The pointer form of any_cast gives null on a mismatch instead of throwing, and it matches
    // the exact type only: a stored short is not found as an int.
    if (const N* v = std::any_cast<N>(&obj)) {
        out = static_cast<double>(*v);
        return true;
    }
    return false;
}

}  // namespace

std::optional<std::string> MyTool::AnyToText(const std::any& obj) {
    if (const auto* s = std::any_cast<std::string>(&obj)) return *s;
    if (const auto* s = std::any_cast<Str>(&obj)) return s->str();
    if (const auto* s = std::any_cast<const char*>(&obj)) return *s ? std::string(*s) : std::string();
    if (const auto* s = std::any_cast<std::string_view>(&obj)) return std::string(*s);
    // Must come before the numeric step, since AnyToNumber also accepts a bool and would turn true
    // into "1" instead of "True".
    if (const auto* b = std::any_cast<bool>(&obj)) return std::string(*b ? "True" : "False");
    const std::optional<double> n = AnyToNumber(obj);
    if (!n) return std::nullopt;
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, *n);
    if (ec != std::errc()) return std::nullopt;
    return std::string(buf, end);
}

std::optional<double> MyTool::AnyToNumber(const std::any& obj) {
    double v = 0;
    if (TakeNumber<int>(obj, v) || TakeNumber<long>(obj, v) || TakeNumber<long long>(obj, v) ||
        TakeNumber<unsigned>(obj, v) || TakeNumber<std::int64_t>(obj, v) || TakeNumber<float>(obj, v) ||
        TakeNumber<double>(obj, v) || TakeNumber<bool>(obj, v)) {
        return v;
    }
    if (const auto* s = std::any_cast<std::string>(&obj)) return ParseNumberText<double>(*s);
    if (const auto* s = std::any_cast<Str>(&obj)) return ParseNumberText<double>(s->str());
    // A null pointer is no number here, whereas AnyToText reads it as an empty text.
    if (const auto* s = std::any_cast<const char*>(&obj)) return *s ? ParseNumberText<double>(*s) : std::nullopt;
    if (const auto* s = std::any_cast<std::string_view>(&obj)) return ParseNumberText<double>(*s);
    return std::nullopt;
}
