#include "engine/RendererSdlTiles.h"

#include <algorithm>

#include "engine/RendererSdlPixels.h"

namespace eng::sdl {

namespace {

SDL_Rect Meet(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{0, 0, 0, 0};
    if (!SDL_IntersectRect(&a, &b, &out)) return {0, 0, 0, 0};
    return out;
}

bool Holds(const SDL_Rect& outer, const SDL_Rect& r) {
    return r.x >= outer.x && r.y >= outer.y && r.x + r.w <= outer.x + outer.w && r.y + r.h <= outer.y + outer.h;
}

}  // namespace

TiledCanvas::TiledCanvas(SDL_Surface* canvas)
    : canvas_(canvas),
      cols_((canvas->w + kTileW - 1) / kTileW),
      rows_((canvas->h + kTileH - 1) / kTileH),
      tiles_(static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_)) {}

void TiledCanvas::Begin() { std::fill(tiles_.begin(), tiles_.end(), Tile{}); }

SDL_Rect TiledCanvas::TileRect(int col, int row) const {
    const int x = col * kTileW, y = row * kTileH;
    return {x, y, std::min(kTileW, canvas_->w - x), std::min(kTileH, canvas_->h - y)};
}

void TiledCanvas::Settle(Tile& tile, const SDL_Rect& t, bool last) {
    if (tile.flat) {
        last ? StreamPixels(canvas_, t, tile.colour) : PutPixels(canvas_, t, tile.colour);
        tile.flat = false;
    } else if (tile.waiting > 0) {
        BlendPixels(canvas_, t, tile.blends, tile.waiting);
        tile.waiting = 0;
    }
}

// Calls whole(tile, tileRect) for the tiles `r` covers and part(tile, tileRect, common part)
// for those it only meets.
template <typename Whole, typename Part>
void TiledCanvas::Each(const SDL_Rect& r, Whole whole, Part part) {
    if (r.w <= 0 || r.h <= 0) return;
    const int c0 = r.x / kTileW, c1 = (r.x + r.w - 1) / kTileW;
    const int r0 = r.y / kTileH, r1 = (r.y + r.h - 1) / kTileH;
    for (int row = r0; row <= r1; ++row) {
        for (int col = c0; col <= c1; ++col) {
            Tile& tile = tiles_[static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col)];
            const SDL_Rect t = TileRect(col, row);
            if (Holds(r, t)) {
                whole(tile, t);
            } else {
                part(tile, t, Meet(r, t));
            }
        }
    }
}

void TiledCanvas::Put(const SDL_Rect& r, std::uint32_t argb) {
    Each(
        r,
        [&](Tile& tile, const SDL_Rect&) {
            tile.colour = argb;
            tile.flat = true;
            tile.waiting = 0;  // covered before they were done
        },
        [&](Tile& tile, const SDL_Rect& t, const SDL_Rect& common) {
            if (tile.flat && tile.colour == argb) return;
            Settle(tile, t);
            PutPixels(canvas_, common, argb);
        });
}

void TiledCanvas::Blend(const SDL_Rect& r, Color c) {
    Each(
        r,
        [&](Tile& tile, const SDL_Rect& t) {
            if (tile.flat) {
                tile.colour = BlendPixel(tile.colour, c);
                return;
            }
            if (tile.waiting == kMaxWaiting) Settle(tile, t);
            tile.blends[tile.waiting++] = c;
        },
        [&](Tile& tile, const SDL_Rect& t, const SDL_Rect& common) {
            Settle(tile, t);
            BlendPixels(canvas_, common, c);
        });
}

void TiledCanvas::Uncover(const SDL_Rect& r) {
    Each(r, [&](Tile& tile, const SDL_Rect& t) { Settle(tile, t); },
         [&](Tile& tile, const SDL_Rect& t, const SDL_Rect&) { Settle(tile, t); });
}

void TiledCanvas::Finish() {
    for (int row = 0; row < rows_; ++row)
        for (int col = 0; col < cols_; ++col)
            Settle(tiles_[static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col)],
                   TileRect(col, row), true);
}

}  // namespace eng::sdl
