/*
 * Pins down the random source: the same seed gives the same draws, empty ranges give their lower
 * end, and results stay within their bounds. All seeds are fixed, so a run that passes will pass
 * again.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/Random.h"

namespace {

// Whole and fractional draws alternate so that both kinds must stay in step on one stream. A
// double holds either kind exactly, which lets the lists be compared with plain equality.
std::vector<double> Draws(eng::RandomSource& r) {
    std::vector<double> out;
    for (int i = 0; i < 50; ++i) {
        out.push_back(r.Range(-1000, 1000));
        out.push_back(r.RangeF(0.0f, 1.0f));
    }
    return out;
}

TEST(PlatformRandom, SameSeedSameDrawsOtherSeedOthers) {
    eng::SeededRandom a(42), b(42), c(43);
    const auto first = Draws(a);
    EXPECT_EQ(first, Draws(b));
    EXPECT_NE(first, Draws(c));

    // Reseeding the game stream starts the same sequence again.
    eng::SetGameSeed(7);
    const auto game1 = Draws(eng::GameRandom());
    eng::SetGameSeed(7);
    EXPECT_EQ(game1, Draws(eng::GameRandom()));
}

TEST(PlatformRandom, EmptyOrReversedRangesGiveMin) {
    eng::SeededRandom r(1);
    struct Case { int min, max; };
    for (Case c : {Case{5, 5}, Case{9, 3}, Case{-2, -7}, Case{INT_MAX, INT_MIN}}) {
        EXPECT_EQ(r.Range(c.min, c.max), c.min) << c.min << ".." << c.max;
    }
    EXPECT_EQ(r.RangeF(2.5f, 1.0f), 2.5f);
    EXPECT_EQ(r.RangeF(3.0f, 3.0f), 3.0f);
}

TEST(PlatformRandom, DrawsStayInRangeAndCoverIt) {
    eng::SeededRandom r(99);
    std::vector<int> seen(4, 0);
    for (int i = 0; i < 2000; ++i) {
        // The upper end is excluded for whole numbers, so only 10 to 13 can come up and four
        // counters are enough; the float check allows its upper end.
        const int v = r.Range(10, 14);
        ASSERT_GE(v, 10);
        ASSERT_LT(v, 14);
        ++seen[static_cast<std::size_t>(v - 10)];
        const float f = r.RangeF(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    // About 500 hits are expected for each value, so a zero means the value cannot be reached.
    for (int count : seen) EXPECT_GT(count, 0);
    // The full int span must not overflow the mapping.
    const int wide = r.Range(INT_MIN, INT_MAX);
    EXPECT_LT(wide, INT_MAX);
}

}  // namespace
