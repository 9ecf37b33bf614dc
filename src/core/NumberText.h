// Reading a number that a table, a save or a player wrote as text.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

// The number `t` spells, blanks (spaces, tabs) around it and a leading '+' allowed; nothing
// when anything else is in it. An int takes whole decimal numbers only.
template <class N>
std::optional<N> ParseNumberText(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    N value{};
    const auto [end, err] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (t.empty() || err != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return value;
}
