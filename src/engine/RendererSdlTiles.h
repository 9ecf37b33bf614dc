// The off-screen canvas as a grid of tiles, each either holding its own pixels or standing for
// one colour over all of them. A call that covers a whole tile with an opaque colour only sets
// that colour, and a blend over such a tile blends the one value; pixels are written when a call
// draws over part of a tile, and once more for what is left when the frame ends. Layered
// full-size panels and dimmers thus cost about one write per pixel instead of one per layer.
// Engine-internal.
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
    // Writes out the one-colour tiles `r` touches, before it is drawn into by other means.
    void Uncover(const SDL_Rect& r);
    // Writes out every tile still standing for one colour.
    void Finish();

private:
    template <typename Whole, typename Part>
    void Each(const SDL_Rect& r, Whole whole, Part part);
    SDL_Rect TileRect(int col, int row) const;
    void WriteOut(std::size_t tile, const SDL_Rect& t);

    SDL_Surface* canvas_;
    int cols_, rows_;
    std::vector<std::uint32_t> colour_;
    std::vector<std::uint8_t> flat_;  // 1: the tile stands for colour_, its pixels are stale
};

}  // namespace eng::sdl
