/*
 * Pins down the number helpers at their edges: ties, saturation, NaN, significant digits and
 * integer division that cannot trap.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "core/GameMath.h"

TEST(GameMath, RoundsHalfToEven) {
    // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Values beyond int saturate.
    struct Case { double in; int out; } cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {-0.4, 0}, {1e12, INT_MAX}, {-1e12, INT_MIN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameMath::RoundToInt(c.in), c.out) << c.in;
        EXPECT_EQ(GameMath::RoundToInt(static_cast<float>(c.in)), c.out) << c.in;
    }
    EXPECT_EQ(GameMath::RoundToInt(std::nan("")), 0);
}

TEST(GameMath, FormatsSevenSignificantDigits) {
    struct Case { double in; const char* out; } cases[] = {
        {36.399998f, "36.4"}, {120.0, "120"}, {2.5, "2.5"}, {10.0 / 3.0, "3.333333"}, {0.02f, "0.02"},
        {1.04f, "1.04"}, {-0.0, "0"}, {5.76f, "5.76"}, {1234567.0, "1234567"},
    };
    for (const auto& c : cases) EXPECT_EQ(GameMath::FormatG7(c.in), c.out) << c.in;
}

TEST(GameMath, SixDigitsShowAFloatOneUnitOffAsItsValue) {
    // The float sum lands just above 0.8; seven digits show that error and six round it away.
    EXPECT_EQ(GameMath::FormatG7(2 * -0.2f + 1.2f), "0.8000001");
    EXPECT_EQ(GameMath::FormatG(2 * -0.2f + 1.2f, 6), "0.8");
    EXPECT_EQ(GameMath::FormatG(3 * -0.05f + 0.25f, 6), "0.1");
    EXPECT_EQ(GameMath::FormatG(0.85f, 6), "0.85");
}

TEST(GameMath, DivisionTruncatesAndNeverTraps) {
    EXPECT_EQ(GameMath::DivTrunc(7, 2), 3);
    EXPECT_EQ(GameMath::DivTrunc(-7, 2), -3);
    EXPECT_EQ(GameMath::DivTrunc(7, 0), 0);
    // The true quotient, 2147483648, does not fit in an int, so the result saturates.
    EXPECT_EQ(GameMath::DivTrunc(INT_MIN, -1), INT_MAX);
}
