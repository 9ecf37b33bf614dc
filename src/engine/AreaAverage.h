// A picture made smaller (or larger) by area averaging: each target pixel is the mean of the
// source pixels it covers, a source pixel it covers in part counted by that part. A thin line
// of the canvas thus stays a fainter line in a small window instead of vanishing or doubling.
// Pixels are 32-bit with four 8-bit channels, each channel averaged on its own.
#pragma once

#include <cstdint>
#include <vector>

namespace eng {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

class AreaAverage {
public:
    AreaAverage(int srcW, int srcH, int dstW, int dstH);

    // The target pixels whose mean takes in some source pixel of `src` (clamped to the source).
    PixelRect TargetOf(const PixelRect& src) const;
    // Writes the target pixels of `target` from the source pixels. Pitches are in pixels.
    void Reduce(const std::uint32_t* src, int srcPitch, const PixelRect& target, std::uint32_t* dst,
                int dstPitch) const;

private:
    // The source pixels one target pixel takes in along one axis, each with its weight out of
    // kOne; the weights of a span add up to kOne.
    struct Span {
        int first = 0;
        std::vector<std::uint32_t> weights;
    };
    static constexpr std::uint32_t kOne = 1u << 16;
    static std::vector<Span> Spans(int src, int dst);

    int srcW_, srcH_, dstW_, dstH_;
    std::vector<Span> cols_, rows_;
};

}  // namespace eng
