#include "engine/AreaAverage.h"

#include <algorithm>

namespace eng {

namespace {

std::uint32_t Channel(std::uint32_t p, int ch) { return (p >> (8 * ch)) & 0xFFu; }

}  // namespace

AreaAverage::AreaAverage(int srcW, int srcH, int dstW, int dstH)
    : srcW_(std::max(srcW, 1)), srcH_(std::max(srcH, 1)), dstW_(std::max(dstW, 1)), dstH_(std::max(dstH, 1)),
      cols_(Spans(srcW_, dstW_)), rows_(Spans(srcH_, dstH_)) {}

// Lengths are counted in units of which a source pixel has `dst` and a target pixel `src`, so
// every edge is a whole number. A weight is the rounded running sum less the one before it, so
// the weights of a span add up to exactly kOne and a flat colour stays exactly that colour.
std::vector<AreaAverage::Span> AreaAverage::Spans(int src, int dst) {
    std::vector<Span> out(static_cast<std::size_t>(dst));
    const std::int64_t s = src, d = dst;
    for (std::int64_t i = 0; i < d; ++i) {
        Span& span = out[static_cast<std::size_t>(i)];
        const std::int64_t begin = i * s, end = (i + 1) * s;
        span.first = static_cast<int>(begin / d);
        std::int64_t covered = 0, given = 0;
        for (std::int64_t j = span.first; j * d < end; ++j) {
            covered += std::min(end, (j + 1) * d) - std::max(begin, j * d);
            const std::int64_t upTo = (covered * kOne + s / 2) / s;
            span.weights.push_back(static_cast<std::uint32_t>(upTo - given));
            given = upTo;
        }
    }
    return out;
}

PixelRect AreaAverage::TargetOf(const PixelRect& src) const {
    const std::int64_t x0 = std::clamp(src.x, 0, srcW_), x1 = std::clamp(src.x + src.w, 0, srcW_);
    const std::int64_t y0 = std::clamp(src.y, 0, srcH_), y1 = std::clamp(src.y + src.h, 0, srcH_);
    if (x1 <= x0 || y1 <= y0) return {};
    const auto first = [](std::int64_t v, std::int64_t from, std::int64_t to) { return static_cast<int>(v * to / from); };
    const auto past = [](std::int64_t v, std::int64_t from, std::int64_t to) {
        return static_cast<int>((v * to + from - 1) / from);
    };
    const int tx0 = first(x0, srcW_, dstW_), tx1 = past(x1, srcW_, dstW_);
    const int ty0 = first(y0, srcH_, dstH_), ty1 = past(y1, srcH_, dstH_);
    return {tx0, ty0, tx1 - tx0, ty1 - ty0};
}

// Each target row sums its source rows, each of them first averaged along the row. The row
// means keep 8 bits below the point, so a whole target pixel sums within 32 bits.
void AreaAverage::Reduce(const std::uint32_t* src, int srcPitch, const PixelRect& target, std::uint32_t* dst,
                         int dstPitch) const {
    if (target.w <= 0 || target.h <= 0) return;
    std::vector<std::uint32_t> sums(static_cast<std::size_t>(target.w) * 4);
    for (int ty = target.y; ty < target.y + target.h; ++ty) {
        std::fill(sums.begin(), sums.end(), 0u);
        const Span& row = rows_[static_cast<std::size_t>(ty)];
        for (std::size_t k = 0; k < row.weights.size(); ++k) {
            const std::uint32_t* line = src + static_cast<std::size_t>(row.first + static_cast<int>(k)) * srcPitch;
            const std::uint32_t wy = row.weights[k];
            for (int tx = 0; tx < target.w; ++tx) {
                const Span& col = cols_[static_cast<std::size_t>(target.x + tx)];
                std::uint32_t part[4] = {0, 0, 0, 0};
                for (std::size_t m = 0; m < col.weights.size(); ++m) {
                    const std::uint32_t p = line[col.first + static_cast<int>(m)], wx = col.weights[m];
                    for (int ch = 0; ch < 4; ++ch) part[ch] += wx * Channel(p, ch);
                }
                for (int ch = 0; ch < 4; ++ch) sums[static_cast<std::size_t>(tx) * 4 + ch] += ((part[ch] + 128) >> 8) * wy;
            }
        }
        std::uint32_t* out = dst + static_cast<std::size_t>(ty) * dstPitch + target.x;
        for (int tx = 0; tx < target.w; ++tx) {
            std::uint32_t p = 0;
            for (int ch = 0; ch < 4; ++ch) p |= ((sums[static_cast<std::size_t>(tx) * 4 + ch] + (1u << 23)) >> 24) << (8 * ch);
            out[tx] = p;
        }
    }
}

}  // namespace eng
