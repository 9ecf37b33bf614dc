/*
 * Writes 128 bits from the game's random stream as hyphenated GUID text, and checks text for that
 * same shape.
 */
#include "engine/Guid.h"

#include <cstdint>

#include "engine/Random.h"

namespace eng {

namespace {

constexpr char kHex[] = "0123456789abcdef";

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

}  // namespace

std::string NewGuid() {
    std::uint8_t bytes[16];
    // Two separate statements fix the order of the draws; swapping them would change every
    // identifier a seed produces.
    const std::uint64_t hi = GameRandom().NextU64();
    const std::uint64_t lo = GameRandom().NextU64();
    for (int i = 0; i < 8; ++i) {
        bytes[i] = static_cast<std::uint8_t>(hi >> (56 - 8 * i));
        bytes[8 + i] = static_cast<std::uint8_t>(lo >> (56 - 8 * i));
    }
    // Keeps the low four bits and forces the high digit: 0xAB becomes 0x4B.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant

    std::string out;
    out.reserve(36);
    for (int i = 0; i < 16; ++i) {
        // Dashes before bytes 4, 6, 8 and 10 land at text positions 8, 13, 18 and 23, the ones
        // IsGuidText expects.
        if (i == 4 || i == 6 || i == 8 || i == 10) out.push_back('-');
        out.push_back(kHex[bytes[i] >> 4]);
        out.push_back(kHex[bytes[i] & 0x0F]);
    }
    return out;
}

bool IsGuidText(std::string_view t) {
    if (t.size() != 36) return false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? t[i] != '-' : !IsHexDigit(t[i])) return false;
    }
    const char variant = t[19];
    return t[14] == '4' && (variant == '8' || variant == '9' || variant == 'a' || variant == 'b' ||
                            variant == 'A' || variant == 'B');
}

}  // namespace eng
