// Pixel work on the off-screen canvas, done here rather than through SDL's general blitters but
// with the very sums SDL's software renderer makes per pixel, so a picture is the same to the
// byte whichever draws it. Canvas and text runs are 32-bit ARGB surfaces (straight alpha).
// Rects are whole pixels already inside the canvas. Engine-internal.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>

#include "engine/Renderer.h"

namespace eng::sdl {

// The common part of two rects; an empty rect where they do not meet.
inline SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{0, 0, 0, 0};
    if (!SDL_IntersectRect(&a, &b, &out)) return {0, 0, 0, 0};
    return out;
}

inline bool Contains(const SDL_Rect& outer, const SDL_Rect& r) {
    return r.x >= outer.x && r.y >= outer.y && r.x + r.w <= outer.x + outer.w && r.y + r.h <= outer.y + outer.h;
}

inline std::uint32_t Argb(Color c) {
    return static_cast<std::uint32_t>(c.a) << 24 | static_cast<std::uint32_t>(c.r) << 16 |
           static_cast<std::uint32_t>(c.g) << 8 | c.b;
}

// Every pixel of `r` set to one value, as an unblended fill or a clear writes it. The streamed
// form bypasses the cache, for pixels nothing reads again soon.
void PutPixels(SDL_Surface* canvas, const SDL_Rect& r, std::uint32_t argb);
void StreamPixels(SDL_Surface* canvas, const SDL_Rect& r, std::uint32_t argb);
// The pixels of `r` taken from `from`, starting at (fromX, fromY) there; streamed the same way.
void CopyPixels(SDL_Surface* canvas, const SDL_Rect& r, const SDL_Surface* from, int fromX, int fromY);
void StreamCopy(SDL_Surface* canvas, const SDL_Rect& r, const SDL_Surface* from, int fromX, int fromY);

// Blended fills of one colour each (alpha 1 to 254) over `r`, one after the other, in one pass;
// and the same sums on one pixel value.
void BlendPixels(SDL_Surface* canvas, const SDL_Rect& r, const Color* colours, int count);
inline void BlendPixels(SDL_Surface* canvas, const SDL_Rect& r, Color c) { BlendPixels(canvas, r, &c, 1); }
std::uint32_t BlendPixel(std::uint32_t argb, Color c);

// A rendered text run with its corner at (x, y), inside `clip`, as SDL draws a blended texture
// of it modulated by `c` (colour and alpha).
void BlitRun(SDL_Surface* canvas, const SDL_Surface* run, int x, int y, const SDL_Rect& clip, Color c);
// The same through SDL's own blitter: for a machine where the sums above are not SDL's.
void BlitRunWithSdl(SDL_Surface* canvas, SDL_Surface* run, int x, int y, const SDL_Rect& clip, Color c);
// Whether BlitRun gives SDL's pixels here; asked once, on a small sample of every alpha.
bool RunBlitMatchesSdl();

}  // namespace eng::sdl
