// The off-screen canvas as a grid of tiles, each either holding its own pixels or standing for
// one colour over all of them. A call that covers a whole tile with an opaque colour only sets
// that colour, and a blend over such a tile blends the one value; blends over a tile that holds
// its pixels wait, and go in one pass over them when something else draws there (or are dropped
// when an opaque colour covers the tile). Pixels are written when a call draws over part of a
// tile, and once more for what is left when the frame ends. Layered full-size panels and
// dimmers thus cost about one write per pixel instead of one per layer. Engine-internal.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

#include "engine/Renderer.h"

namespace eng::sdl {

class TiledCanvas {
public:
    static constexpr int kTileW = 64, kTileH = 16;

    explicit TiledCanvas(SDL_Surface* canvas);

    // Rects are whole pixels inside the canvas.
    // Starts a frame: every tile holds its pixels.
    void Begin();
    // Every pixel of `r` set to one value.
    void Put(const SDL_Rect& r, std::uint32_t argb);
    // A blended fill of one colour (alpha 1 to 254) over `r`.
    void Blend(const SDL_Rect& r, Color c);
    // Brings the pixels `r` touches up to date, before it is drawn into by other means.
    void Uncover(const SDL_Rect& r);
    // Brings every pixel up to date.
    void Finish();

private:
    static constexpr int kMaxWaiting = 4;
    struct Tile {
        std::uint32_t colour = 0;
        bool flat = false;  // the tile stands for `colour`; its pixels are stale
        std::uint8_t waiting = 0;
        Color blends[kMaxWaiting];  // not yet done to its pixels, oldest first
    };

    template <typename Whole, typename Part>
    void Each(const SDL_Rect& r, Whole whole, Part part);
    SDL_Rect TileRect(int col, int row) const;
    // The tile's pixels made current; streamed when nothing will draw on them this frame.
    void Settle(Tile& tile, const SDL_Rect& t, bool last = false);

    SDL_Surface* canvas_;
    int cols_, rows_;
    std::vector<Tile> tiles_;
};

}  // namespace eng::sdl
