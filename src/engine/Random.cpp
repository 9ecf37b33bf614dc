/*
 * Produces random numbers and holds the shared streams. RandomSource maps raw 64-bit words to
 * integers and floats; SeededRandom supplies the words, and ScriptedRandom answers from its queue
 * first. The game stream sits in one static slot that can be replaced, while the cosmetic stream
 * is a separate object, so drawing from it does not shift the game's sequence.
 */
#include "engine/Random.h"

#include <cmath>

namespace eng {

namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must lie in 1 to 63, as a shift by 64 is undefined.
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

std::shared_ptr<RandomSource>& GameSlot() {
    static std::shared_ptr<RandomSource> slot = std::make_shared<SeededRandom>(0);
    return slot;
}

}  // namespace

int RandomSource::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps the mapping unbiased for every span.
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    std::uint64_t v;
    // For a span of 10 the limit is 18446744073709551610, so the top six values are redrawn and
    // each remainder is equally likely.
    do { v = NextU64(); } while (v >= limit);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(v % span));
}

float RandomSource::RangeF(float min, float max) {
    if (!(max > min)) return min;
    // 24 random bits over [0, 1] inclusive, so both bounds can come out.
    const double u = static_cast<double>(NextU64() >> 40) / static_cast<double>((1u << 24) - 1);
    const float v = static_cast<float>(min + (static_cast<double>(max) - min) * u);
    return v > max ? max : (v < min ? min : v);
}

void SeededRandom::Seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    // SplitMix turns even seed 0 into a state that is not all zero, from which the generator could
    // never leave.
    for (auto& s : s_) s = SplitMix(x);
}

std::uint64_t SeededRandom::NextU64() {
    const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

int ScriptedRandom::Range(int minInclusive, int maxExclusive) {
    if (queue_.empty()) return RandomSource::Range(minInclusive, maxExclusive);
    const double v = queue_.front();
    queue_.pop_front();
    if (maxExclusive <= minInclusive) return minInclusive;
    // Halves round away from zero before clamping: a queued 2.5 in Range(0, 3) becomes 3, then 2.
    const long long i = std::llround(v);
    if (i < minInclusive) return minInclusive;
    if (i >= maxExclusive) return maxExclusive - 1;
    return static_cast<int>(i);
}

float ScriptedRandom::RangeF(float min, float max) {
    if (queue_.empty()) return RandomSource::RangeF(min, max);
    const double v = queue_.front();
    queue_.pop_front();
    if (!(max > min)) return min;
    const float f = static_cast<float>(v);
    return f < min ? min : (f > max ? max : f);
}

RandomSource& GameRandom() { return *GameSlot(); }

// Replaces the object instead of reseeding it, so a reference kept from an earlier GameRandom()
// call may dangle.
void SetGameSeed(std::uint64_t seed) { GameSlot() = std::make_shared<SeededRandom>(seed); }

ScopedGameRandom::ScopedGameRandom(std::shared_ptr<RandomSource> r) : previous_(GameSlot()) {
    GameSlot() = std::move(r);
}

// Nested holders must end in reverse order of creation, or the wrong stream is left in the slot.
ScopedGameRandom::~ScopedGameRandom() { GameSlot() = std::move(previous_); }

RandomSource& CosmeticRandom() {
    static SeededRandom cosmetic(0xC0FFEEull);
    return cosmetic;
}

}  // namespace eng
