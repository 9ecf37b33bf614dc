/*
 * Checks the reduction of 32-bit pixel images by area, first on tiny images with means worked out
 * by hand, then on a large random one. ReduceAll maps the full source to its target rectangle and
 * reduces it in one go. The second test uses that as its reference for partial updates, which must
 * leave the same picture.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/AreaAverage.h"

namespace {

using Pixels = std::vector<std::uint32_t>;

constexpr std::uint32_t Grey(std::uint32_t v) { return 0xFF000000u | v << 16 | v << 8 | v; }

// The odd fill value makes a target pixel that Reduce skips show up in the comparison.
Pixels ReduceAll(const Pixels& src, int sw, int sh, int dw, int dh) {
    Pixels out(static_cast<std::size_t>(dw) * dh, 0xDEADBEEFu);
    const eng::AreaAverage a(sw, sh, dw, dh);
    a.Reduce(src.data(), sw, a.TargetOf({0, 0, sw, sh}), out.data(), dw);
    return out;
}

// Weights are the covered lengths. From 3 to 2 pixels each target spans 1.5 sources: (0 + 90 / 2)
// / 1.5 = 30 and (90 / 2 + 180) / 1.5 = 150. A channel of 255 beside 0 gives 127.5, rounded to
// 128.
TEST(AreaAverage, EachTargetPixelIsTheMeanOfWhatItCovers) {
    struct Case {
        const char* what;
        int sw, sh;
        Pixels src;
        int dw, dh;
        Pixels want;
    } cases[] = {
        {"a block of four", 2, 2, {Grey(0), Grey(100), Grey(200), Grey(60)}, 1, 1, {Grey(90)}},
        {"two thirds and a third", 3, 1, {Grey(0), Grey(90), Grey(180)}, 2, 1, {Grey(30), Grey(150)}},
        {"a one-pixel line a third as bright", 3, 3,
         {Grey(0), Grey(255), Grey(0), Grey(0), Grey(255), Grey(0), Grey(0), Grey(255), Grey(0)}, 1, 1, {Grey(85)}},
        {"each channel on its own, halves rounding up", 2, 1, {0x80FF0000u, 0x00000000u}, 1, 1, {0x40800000u}},
        {"made larger, a flat colour stays itself", 1, 1, {Grey(77)}, 2, 3, Pixels(6, Grey(77))},
        {"made larger, a target pixel across two takes both", 2, 1, {Grey(0), Grey(200)}, 3, 1,
         {Grey(0), Grey(100), Grey(200)}},
    };
    for (const Case& c : cases) EXPECT_EQ(ReduceAll(c.src, c.sw, c.sh, c.dw, c.dh), c.want) << c.what;
}

// A window updated only where the canvas changed shows what a whole reduction would, at a size
// the canvas does not divide into, and leaves the rest of its pixels alone.
TEST(AreaAverage, APartOfTheSourceRedoesExactlyTheTargetPixelsItReaches) {
    constexpr int sw = 1080, sh = 1920, dw = 338, dh = 600;
    std::mt19937 rng(5);
    Pixels src(static_cast<std::size_t>(sw) * sh);
    for (std::uint32_t& p : src) p = rng();
    Pixels shown = ReduceAll(src, sw, sh, dw, dh);
    const eng::AreaAverage a(sw, sh, dw, dh);
    for (const eng::PixelRect& r : {eng::PixelRect{0, 0, 1, 1}, {500, 700, 7, 3}, {1076, 1917, 4, 3}, {3, 1000, 1, 1}}) {
        // Changes pile up in both `src` and `shown`, so each round builds on the earlier partial
        // updates.
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) src[static_cast<std::size_t>(y) * sw + x] = rng();
        const eng::PixelRect t = a.TargetOf(r);
        a.Reduce(src.data(), sw, t, shown.data(), dw);
        EXPECT_EQ(shown, ReduceAll(src, sw, sh, dw, dh)) << r.x << "," << r.y;
        // A target pixel spans about 3.2 source pixels each way, so one changed pixel reaches at
        // most 2 by 2 targets.
        EXPECT_LE(t.w * t.h, 4 * r.w * r.h) << r.x << "," << r.y;  // no more than it reaches
    }
}

}  // namespace
