#include "core/MyTool.h"

#include <charconv>
#include <climits>
#include <cstdint>

#include "engine/Device.h"

int MyTool::RollDianOne(int minNum, int maxNum) {
    // maxNum + 1 would overflow at INT_MAX; the stream's upper bound is exclusive.
    const int upper = maxNum == INT_MAX ? INT_MAX : maxNum + 1;
    return eng::GameRandom().Range(minNum, upper);
}

float MyTool::RollDianOne(float minNum, float maxNum) { return eng::GameRandom().RangeF(minNum, maxNum); }

void MyTool::QuitGame() { eng::Device::RequestQuit(); }

namespace {

std::optional<double> ParseNumber(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    double v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return v;
}

template <class N>
bool TakeNumber(const std::any& obj, double& out) {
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
    if (const auto* s = std::any_cast<std::string>(&obj)) return ParseNumber(*s);
    if (const auto* s = std::any_cast<Str>(&obj)) return ParseNumber(s->str());
    if (const auto* s = std::any_cast<const char*>(&obj)) return *s ? ParseNumber(*s) : std::nullopt;
    if (const auto* s = std::any_cast<std::string_view>(&obj)) return ParseNumber(*s);
    return std::nullopt;
}
