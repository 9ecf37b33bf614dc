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
      colour_(static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_), 0),
      flat_(colour_.size(), 0) {}

void TiledCanvas::Begin() { std::fill(flat_.begin(), flat_.end(), 0); }

SDL_Rect TiledCanvas::TileRect(int col, int row) const {
    const int x = col * kTileW, y = row * kTileH;
    return {x, y, std::min(kTileW, canvas_->w - x), std::min(kTileH, canvas_->h - y)};
}

void TiledCanvas::WriteOut(std::size_t tile, const SDL_Rect& t) {
    PutPixels(canvas_, t, colour_[tile]);
    flat_[tile] = 0;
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
            const std::size_t tile = static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col);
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
        [&](std::size_t tile, const SDL_Rect&) {
            colour_[tile] = argb;
            flat_[tile] = 1;
        },
        [&](std::size_t tile, const SDL_Rect& t, const SDL_Rect& common) {
            if (flat_[tile]) {
                if (colour_[tile] == argb) return;
                WriteOut(tile, t);
            }
            PutPixels(canvas_, common, argb);
        });
}

void TiledCanvas::Blend(const SDL_Rect& r, Color c) {
    Each(
        r,
        [&](std::size_t tile, const SDL_Rect& t) {
            if (flat_[tile]) {
                colour_[tile] = BlendPixel(colour_[tile], c);
            } else {
                BlendPixels(canvas_, t, c);
            }
        },
        [&](std::size_t tile, const SDL_Rect& t, const SDL_Rect& common) {
            if (flat_[tile]) WriteOut(tile, t);
            BlendPixels(canvas_, common, c);
        });
}

void TiledCanvas::Uncover(const SDL_Rect& r) {
    const auto out = [&](std::size_t tile, const SDL_Rect& t) {
        if (flat_[tile]) WriteOut(tile, t);
    };
    Each(r, out, [&](std::size_t tile, const SDL_Rect& t, const SDL_Rect&) { out(tile, t); });
}

void TiledCanvas::Finish() {
    for (int row = 0; row < rows_; ++row)
        for (int col = 0; col < cols_; ++col) {
            const std::size_t tile = static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col);
            if (flat_[tile]) WriteOut(tile, TileRect(col, row));
        }
}

}  // namespace eng::sdl
