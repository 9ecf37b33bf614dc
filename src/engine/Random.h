// The game's random streams. One seeded stream drives every game rule (so a run with a given
// seed repeats); a second stream serves visual jitter and never touches game state.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>

namespace eng {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual std::uint64_t NextU64() = 0;

    // Uniform integer in [minInclusive, maxExclusive); a range that is empty or reversed gives min.
    virtual int Range(int minInclusive, int maxExclusive);
    // Uniform float in the closed range [min, max]; reversed bounds give min.
    virtual float RangeF(float min, float max);
};

// xoshiro256** seeded through splitmix64: fast, small and the same on every machine.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed = 0) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint64_t NextU64() override;

private:
    std::uint64_t s_[4]{};
};

// A fake for tests: Range and RangeF hand out queued values (clamped into the asked range);
// once the queue is empty it falls back to a seeded stream.
class ScriptedRandom : public RandomSource {
public:
    void Push(double v) { queue_.push_back(v); }
    std::size_t Pending() const { return queue_.size(); }
    std::uint64_t NextU64() override { return fallback_.NextU64(); }
    int Range(int minInclusive, int maxExclusive) override;
    float RangeF(float min, float max) override;

private:
    std::deque<double> queue_;
    SeededRandom fallback_{12345};
};

// The game stream. Tests may swap in a ScriptedRandom; the returned holder restores the old one.
RandomSource& GameRandom();
void SetGameSeed(std::uint64_t seed);
class ScopedGameRandom {
public:
    explicit ScopedGameRandom(std::shared_ptr<RandomSource> r);
    ~ScopedGameRandom();
    ScopedGameRandom(const ScopedGameRandom&) = delete;
    ScopedGameRandom& operator=(const ScopedGameRandom&) = delete;

private:
    std::shared_ptr<RandomSource> previous_;
};

// The cosmetic stream: jitter of floating texts and the like.
RandomSource& CosmeticRandom();

}  // namespace eng
