// The off-screen canvas drawn a band of rows at a time, each band a row of tiles. A frame's
// calls are kept and carried out when it ends, band by band in a scratch band that stays in
// the cache, and each finished band is streamed to the canvas once. Within a band a tile
// either still holds the canvas's pixels, stands for one colour over all of it, or holds its
// own pixels in the scratch band. A call that covers a whole tile with an opaque colour only
// sets that colour, and a blend over such a tile blends the one value; blends over a tile with
// pixels wait, and go in one pass when something else draws there (or are dropped when an
// opaque colour covers the tile). Layered panels and dimmers thus cost about one write per
// pixel instead of one per layer. Engine-internal.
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
    ~TiledCanvas();
    bool ok() const { return band_ != nullptr; }
    TiledCanvas(const TiledCanvas&) = delete;
    TiledCanvas& operator=(const TiledCanvas&) = delete;

    // Rects are whole pixels inside the canvas.
    // Every pixel of `r` set to one value.
    void Put(const SDL_Rect& r, std::uint32_t argb);
    // A blended fill of one colour (alpha 1 to 254) over `r`.
    void Blend(const SDL_Rect& r, Color c);
    // A text run with its corner at (x, y), drawn inside `area` as BlitRun (or, when `sdlBlit`,
    // SDL's blitter) draws it. The run is held until the frame is drawn.
    void Run(SDL_Surface* run, int x, int y, const SDL_Rect& area, Color c, bool sdlBlit);
    // Carries out the calls since the last Finish.
    void Finish();

private:
    struct Call {
        enum class Kind : std::uint8_t { Put, Blend, Run, SdlRun } kind;
        SDL_Rect r;
        Color c;
        std::uint32_t argb = 0;
        SDL_Surface* run = nullptr;
        int x = 0, y = 0;
    };
    static constexpr int kMaxWaiting = 4;
    struct Tile {
        enum class State : std::uint8_t { Canvas, Flat, Own } state = State::Canvas;
        std::uint8_t waiting = 0;
        std::uint32_t colour = 0;   // of a flat tile
        Color blends[kMaxWaiting];  // not yet done to its pixels, oldest first
    };

    void Add(const Call& call);
    void Band(int row);
    void Do(const Call& call, const SDL_Rect& band);
    template <typename Whole, typename Part>
    void Each(const SDL_Rect& r, Whole whole, Part part);
    SDL_Rect InBand(const SDL_Rect& r) const;  // a rect of the band in the scratch band's rows
    // Gives the tile its own up-to-date pixels in the scratch band.
    void Own(Tile& tile, const SDL_Rect& t);
    void Release();

    SDL_Surface* canvas_;
    SDL_Surface* band_ = nullptr;  // one band of scratch pixels, canvas-wide
    int cols_, rows_;
    int bandY_ = 0;
    std::vector<Tile> tiles_;  // of the band being drawn
    std::vector<Call> calls_;
    std::vector<std::vector<std::uint32_t>> byBand_;  // per band: the calls that touch it, in order
};

}  // namespace eng::sdl
