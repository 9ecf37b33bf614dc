#include "engine/RendererSdlPixels.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The per-pixel loops are also built for the wider registers of newer x86-64 processors, picked
// when the program starts; the sums are the same integer ones either way.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define WIDE_WHERE_AVAILABLE __attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#else
#define WIDE_WHERE_AVAILABLE
#endif

namespace eng::sdl {

namespace {

// Eight pixels at once, each byte in a 16-bit lane. Little-endian bytes of an ARGB pixel: blue,
// green, red, alpha.
constexpr int kGroup = 8;
constexpr std::size_t kGroupBytes = 4 * kGroup;
using PixelBytes = std::uint8_t __attribute__((vector_size(kGroupBytes)));
using Lanes = std::uint16_t __attribute__((vector_size(2 * kGroupBytes)));
using Quads = std::uint64_t __attribute__((vector_size(2 * kGroupBytes)));  // a pixel's four lanes as one

// 0xFFFF in every pixel's alpha lane.
const Lanes kAlphaLanes = reinterpret_cast<Lanes>(Quads{} + 0xFFFF000000000000ull);

// x / 255 rounded down, exactly, for x <= 255 * 255: how SDL divides its products.
[[gnu::always_inline]] inline Lanes Div255(Lanes x) { return (x + 1 + (x >> 8)) >> 8; }
inline unsigned Div255(unsigned x) { return (x + 1u + (x >> 8)) >> 8; }

// Each pixel's alpha lane copied to its four lanes (by shifts, which every x86-64 has for
// these lanes; a general shuffle of 16-bit lanes is not).
[[gnu::always_inline]] inline Lanes AlphaOf(Lanes v) {
    Quads q = reinterpret_cast<Quads>(v) >> 48;
    q |= q << 16;
    q |= q << 32;
    return reinterpret_cast<Lanes>(q);
}

inline std::uint8_t* PixelAt(SDL_Surface* s, int x, int y) {
    return static_cast<std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * static_cast<std::size_t>(s->pitch) +
           static_cast<std::size_t>(x) * 4;
}
inline const std::uint8_t* PixelAt(const SDL_Surface* s, int x, int y) {
    return static_cast<const std::uint8_t*>(s->pixels) +
           static_cast<std::size_t>(y) * static_cast<std::size_t>(s->pitch) + static_cast<std::size_t>(x) * 4;
}

// SDL's blit of a blended source modulated by colour and alpha: the source scaled by the
// modulation, its colour then by its alpha, and the pixel below by what that alpha leaves.
struct Modulated {
    Lanes mod;
    explicit Modulated(Color c) {
        const std::uint16_t m[4] = {c.b, c.g, c.r, c.a};
        for (int i = 0; i < 4 * kGroup; ++i) mod[i] = m[i & 3];
    }
    [[gnu::always_inline]] Lanes operator()(Lanes s, Lanes d) const {
        const Lanes sm = Div255(s * mod);
        const Lanes a = AlphaOf(sm);
        const Lanes pre = (Div255(sm * a) & ~kAlphaLanes) | (sm & kAlphaLanes);
        return pre + Div255((255 - a) * d);
    }
};

// Unmodulated (white and opaque), SDL takes its own per-pixel-alpha blitter, whose sums are
// shifts by 8 rather than divisions by 255; a clear pixel leaves the canvas alone and an opaque
// one is copied whole.
struct Plain {
    [[gnu::always_inline]] Lanes operator()(Lanes s, Lanes d) const {
        const Lanes a = AlphaOf(s);
        const Lanes srcScale = (a & ~kAlphaLanes) | (255 & kAlphaLanes);
        const Lanes mixed = ((s * srcScale) >> 8) + ((d * (255 - a)) >> 8);
        const Lanes clear = (Lanes)(a == 0), opaque = (Lanes)(a == 255);
        return (d & clear) | (s & opaque) | (mixed & ~(clear | opaque));
    }
};

// A group of pixels through a kernel; a run of clear source pixels leaves them as they are.
template <typename Kernel>
[[gnu::always_inline]] inline void Group(const Kernel& k, const std::uint8_t* src, std::uint8_t* dst) {
    std::uint64_t any = 0;
    for (std::size_t i = 0; i < kGroupBytes; i += 8) {
        std::uint64_t two;
        std::memcpy(&two, src + i, sizeof two);
        any |= two;
    }
    if ((any & 0xFF000000FF000000ull) == 0) return;
    PixelBytes s, d;
    std::memcpy(&s, src, sizeof s);
    std::memcpy(&d, dst, sizeof d);
    const PixelBytes out = __builtin_convertvector(k(__builtin_convertvector(s, Lanes), __builtin_convertvector(d, Lanes)), PixelBytes);
    std::memcpy(dst, &out, sizeof out);
}

template <typename Kernel>
[[gnu::always_inline]] inline void BlitRows(const Kernel& k, SDL_Surface* canvas, const SDL_Surface* run, int x, int y, const SDL_Rect& area) {
    const std::size_t bytes = static_cast<std::size_t>(area.w) * 4;
    for (int row = area.y; row < area.y + area.h; ++row) {
        const std::uint8_t* src = PixelAt(run, area.x - x, row - y);
        std::uint8_t* dst = PixelAt(canvas, area.x, row);
        std::size_t i = 0;
        for (; i + kGroupBytes <= bytes; i += kGroupBytes) Group(k, src + i, dst + i);
        if (i == bytes) continue;
        // The last few pixels go through the same sums in a scratch group.
        std::uint8_t s[kGroupBytes] = {}, d[kGroupBytes] = {};
        std::memcpy(s, src + i, bytes - i);
        std::memcpy(d, dst + i, bytes - i);
        Group(k, s, d);
        std::memcpy(dst + i, d, bytes - i);
    }
}

}  // namespace

WIDE_WHERE_AVAILABLE void PutPixels(SDL_Surface* canvas, const SDL_Rect& r, std::uint32_t argb) {
    for (int y = r.y; y < r.y + r.h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(PixelAt(canvas, r.x, y));
        std::fill_n(row, r.w, argb);
    }
}

void StreamPixels(SDL_Surface* canvas, const SDL_Rect& r, std::uint32_t argb) {
#if defined(__SSE2__)
    const std::size_t bytes = static_cast<std::size_t>(r.w) * 4;
    const auto aligned = [](const void* p) { return (reinterpret_cast<std::uintptr_t>(p) & 15u) == 0; };
    if (bytes % 16 == 0 && aligned(PixelAt(canvas, r.x, r.y)) && canvas->pitch % 16 == 0) {
        const __m128i v = _mm_set1_epi32(static_cast<int>(argb));
        for (int y = r.y; y < r.y + r.h; ++y) {
            auto* row = reinterpret_cast<__m128i*>(PixelAt(canvas, r.x, y));
            for (std::size_t i = 0; i < bytes / 16; ++i) _mm_stream_si128(row + i, v);
        }
        _mm_sfence();
        return;
    }
#endif
    PutPixels(canvas, r, argb);
}

void CopyPixels(SDL_Surface* canvas, const SDL_Rect& r, const SDL_Surface* from, int fromX, int fromY) {
    const std::size_t bytes = static_cast<std::size_t>(r.w) * 4;
    for (int y = 0; y < r.h; ++y) std::memcpy(PixelAt(canvas, r.x, r.y + y), PixelAt(from, fromX, fromY + y), bytes);
}

void StreamCopy(SDL_Surface* canvas, const SDL_Rect& r, const SDL_Surface* from, int fromX, int fromY) {
#if defined(__SSE2__)
    const std::size_t bytes = static_cast<std::size_t>(r.w) * 4;
    const auto aligned = [](const void* p) { return (reinterpret_cast<std::uintptr_t>(p) & 15u) == 0; };
    if (bytes % 16 == 0 && aligned(PixelAt(canvas, r.x, r.y)) && canvas->pitch % 16 == 0) {
        for (int y = 0; y < r.h; ++y) {
            auto* to = reinterpret_cast<__m128i*>(PixelAt(canvas, r.x, r.y + y));
            const auto* src = reinterpret_cast<const __m128i*>(PixelAt(from, fromX, fromY + y));
            for (std::size_t i = 0; i < bytes / 16; ++i) _mm_stream_si128(to + i, _mm_loadu_si128(src + i));
        }
        _mm_sfence();
        return;
    }
#endif
    CopyPixels(canvas, r, from, fromX, fromY);
}

// SDL's blended fill: the colour premultiplied by its alpha, each channel of the pixel scaled
// by what the alpha leaves, divided down to whole values.
WIDE_WHERE_AVAILABLE void BlendPixels(SDL_Surface* canvas, const SDL_Rect& r, const Color* colours, int count) {
    constexpr int kMost = 8;
    if (count > kMost) {
        BlendPixels(canvas, r, colours, kMost);
        BlendPixels(canvas, r, colours + kMost, count - kMost);
        return;
    }
    Lanes keepLanes[kMost], addLanes[kMost];
    unsigned keep[kMost], add[kMost][4];
    for (int k = 0; k < count; ++k) {
        const Color c = colours[k];
        const unsigned a = c.a;
        keep[k] = 255u - a;
        const unsigned sums[4] = {c.b * a / 255u, c.g * a / 255u, c.r * a / 255u, a};
        for (int i = 0; i < 4; ++i) add[k][i] = sums[i];
        for (int i = 0; i < 4 * kGroup; ++i) {
            keepLanes[k][i] = static_cast<std::uint16_t>(keep[k]);
            addLanes[k][i] = static_cast<std::uint16_t>(add[k][i & 3]);
        }
    }
    const std::size_t bytes = static_cast<std::size_t>(r.w) * 4;
    for (int y = r.y; y < r.y + r.h; ++y) {
        std::uint8_t* row = PixelAt(canvas, r.x, y);
        std::size_t i = 0;
        for (; i + kGroupBytes <= bytes; i += kGroupBytes) {
            PixelBytes in;
            std::memcpy(&in, row + i, sizeof in);
            Lanes v = __builtin_convertvector(in, Lanes);
            for (int k = 0; k < count; ++k) v = Div255(v * keepLanes[k]) + addLanes[k];
            const PixelBytes out = __builtin_convertvector(v, PixelBytes);
            std::memcpy(row + i, &out, sizeof out);
        }
        for (; i < bytes; ++i) {
            unsigned v = row[i];
            for (int k = 0; k < count; ++k) v = Div255(keep[k] * v) + add[k][i & 3];
            row[i] = static_cast<std::uint8_t>(v);
        }
    }
}

std::uint32_t BlendPixel(std::uint32_t argb, Color c) {
    const unsigned a = c.a, keep = 255u - a;
    const unsigned add[4] = {c.b * a / 255u, c.g * a / 255u, c.r * a / 255u, a};
    std::uint32_t out = 0;
    for (int i = 0; i < 4; ++i) out |= (Div255(keep * ((argb >> (8 * i)) & 0xFFu)) + add[i]) << (8 * i);
    return out;
}

WIDE_WHERE_AVAILABLE void BlitRun(SDL_Surface* canvas, const SDL_Surface* run, int x, int y, const SDL_Rect& clip, Color c) {
    const SDL_Rect area = Intersect(Intersect({x, y, run->w, run->h}, clip), {0, 0, canvas->w, canvas->h});
    if (area.w <= 0 || area.h <= 0) return;
    if ((c.r & c.g & c.b) == 255 && c.a == 255) {
        BlitRows(Plain{}, canvas, run, x, y, area);
    } else {
        BlitRows(Modulated(c), canvas, run, x, y, area);
    }
}

void BlitRunWithSdl(SDL_Surface* canvas, SDL_Surface* run, int x, int y, const SDL_Rect& clip, Color c) {
    SDL_SetSurfaceColorMod(run, c.r, c.g, c.b);
    SDL_SetSurfaceAlphaMod(run, c.a);
    SDL_SetSurfaceBlendMode(run, SDL_BLENDMODE_BLEND);
    SDL_Rect kept;
    SDL_GetClipRect(canvas, &kept);
    SDL_SetClipRect(canvas, &clip);
    SDL_Rect at{x, y, run->w, run->h};
    SDL_BlitSurface(run, nullptr, canvas, &at);
    SDL_SetClipRect(canvas, &kept);
}

bool RunBlitMatchesSdl() {
    static const bool same = [] {
        constexpr int kW = 256, kH = 8;
        SDL_Surface* run = SDL_CreateRGBSurfaceWithFormat(0, kW, 2, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* theirs = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        bool ok = run && ours && theirs;
        for (int x = 0; ok && x < kW; ++x) {  // every alpha, in white and in a colour
            const auto a = static_cast<std::uint8_t>(x);
            *reinterpret_cast<std::uint32_t*>(PixelAt(run, x, 0)) = Argb({255, 255, 255, a});
            *reinterpret_cast<std::uint32_t*>(PixelAt(run, x, 1)) =
                Argb({static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(255 - x), static_cast<std::uint8_t>(x ^ 0x5A), a});
        }
        const Color mods[] = {{255, 255, 255, 255}, {255, 255, 255, 200}, {60, 44, 30, 255}, {0, 200, 255, 99}};
        for (const Color& m : mods) {
            for (int y = 0; ok && y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    const std::uint32_t v = Argb({static_cast<std::uint8_t>(x + 37 * y), static_cast<std::uint8_t>(x * 3 + y),
                                                  static_cast<std::uint8_t>(255 - x), static_cast<std::uint8_t>(y * 40 + x)});
                    *reinterpret_cast<std::uint32_t*>(PixelAt(ours, x, y)) = v;
                    *reinterpret_cast<std::uint32_t*>(PixelAt(theirs, x, y)) = v;
                }
            const SDL_Rect all{0, 0, kW, kH};
            for (int y = 0; ok && y < kH; y += 2) {
                BlitRun(ours, run, 0, y, all, m);
                BlitRunWithSdl(theirs, run, 0, y, all, m);
            }
            for (int y = 0; ok && y < kH; ++y) ok = std::memcmp(PixelAt(ours, 0, y), PixelAt(theirs, 0, y), kW * 4) == 0;
        }
        SDL_FreeSurface(run);
        SDL_FreeSurface(ours);
        SDL_FreeSurface(theirs);
        return ok;
    }();
    return same;
}

}  // namespace eng::sdl
