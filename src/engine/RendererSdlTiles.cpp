/*
 * Records a frame's fills, blends and text runs as a list, then replays it one band at a time.
 * Put, Blend and Run only queue calls through Add, which files each call's index under the bands
 * it touches; pixels change when Finish runs. Band then replays its calls through Do, which
 * updates tile states by way of Each and Own, and afterwards writes the tiles out. Call order is
 * kept within a band, while bands do not depend on each other. bandY_ and tiles_ describe only the
 * band in progress.
 */
#include "engine/RendererSdlTiles.h"

#include <algorithm>

#include "engine/RendererSdlPixels.h"

namespace eng::sdl {

// Both counts round up, so a canvas 100 wide has (100 + 63) / 64 = 2 columns, the second 36 pixels
// wide.
TiledCanvas::TiledCanvas(SDL_Surface* canvas)
    : canvas_(canvas),
      band_(SDL_CreateRGBSurfaceWithFormat(0, canvas->w, kTileH, 32, SDL_PIXELFORMAT_ARGB8888)),
      cols_((canvas->w + kTileW - 1) / kTileW),
      rows_((canvas->h + kTileH - 1) / kTileH),
      tiles_(static_cast<std::size_t>(cols_)),
      byBand_(static_cast<std::size_t>(rows_)) {}

TiledCanvas::~TiledCanvas() {
    Release();
    if (band_) SDL_FreeSurface(band_);
}

void TiledCanvas::Add(const Call& call) {
    const auto index = static_cast<std::uint32_t>(calls_.size());
    calls_.push_back(call);
    // The -1 keeps a rect that ends on a band's edge out of the next one: y 10 with height 6 stays
    // in band 0, height 10 reaches band 1.
    for (int row = call.r.y / kTileH, last = (call.r.y + call.r.h - 1) / kTileH; row <= last; ++row)
        byBand_[static_cast<std::size_t>(row)].push_back(index);
}

void TiledCanvas::Put(const SDL_Rect& r, std::uint32_t argb) {
    if (r.w > 0 && r.h > 0) Add({Call::Kind::Put, r, {}, argb});
}

void TiledCanvas::Blend(const SDL_Rect& r, Color c) {
    if (r.w > 0 && r.h > 0) Add({Call::Kind::Blend, r, c});
}

void TiledCanvas::Run(SDL_Surface* run, int x, int y, const SDL_Rect& area, Color c, bool sdlBlit) {
    if (area.w <= 0 || area.h <= 0) return;
    ++run->refcount;  // the text cache may let it go before the frame is drawn
    Add({sdlBlit ? Call::Kind::SdlRun : Call::Kind::Run, area, c, 0, run, x, y});
}

// Drops the reference Run took on each surface; the destructor needs this too, for calls queued
// but never finished.
void TiledCanvas::Release() {
    for (const Call& c : calls_)
        if (c.run) SDL_FreeSurface(c.run);
    calls_.clear();
    for (std::vector<std::uint32_t>& band : byBand_) band.clear();
}

void TiledCanvas::Finish() {
    // Bands without calls are skipped, so the canvas keeps its earlier pixels there.
    if (band_)
        for (int row = 0; row < rows_; ++row)
            if (!byBand_[static_cast<std::size_t>(row)].empty()) Band(row);
    Release();
}

SDL_Rect TiledCanvas::InBand(const SDL_Rect& r) const { return {r.x, r.y - bandY_, r.w, r.h}; }

void TiledCanvas::Band(int row) {
    bandY_ = row * kTileH;
    const SDL_Rect band{0, bandY_, canvas_->w, std::min(kTileH, canvas_->h - bandY_)};
    std::fill(tiles_.begin(), tiles_.end(), Tile{});
    for (std::uint32_t index : byBand_[static_cast<std::size_t>(row)]) Do(calls_[index], band);
    for (int col = 0; col < cols_; ++col) {
        Tile& tile = tiles_[static_cast<std::size_t>(col)];
        const SDL_Rect t{col * kTileW, band.y, std::min(kTileW, canvas_->w - col * kTileW), band.h};
        switch (tile.state) {
            case Tile::State::Canvas:
                // A tile that met only whole-tile blends is blended in place, without a trip
                // through the scratch band.
                if (tile.waiting > 0) BlendPixels(canvas_, t, tile.blends, tile.waiting);
                break;
            case Tile::State::Flat: StreamPixels(canvas_, t, tile.colour); break;
            case Tile::State::Own:
                Own(tile, t);  // what still waits
                StreamCopy(canvas_, t, band_, t.x, 0);
                break;
        }
    }
}

// Calls whole(tile, tileRect) for the band's tiles `r` covers and part(tile, tileRect, common
// part) for those it only meets; `r` lies inside the band.
template <typename Whole, typename Part>
void TiledCanvas::Each(const SDL_Rect& r, Whole whole, Part part) {
    const int bandH = std::min(kTileH, canvas_->h - bandY_);
    for (int col = r.x / kTileW, last = (r.x + r.w - 1) / kTileW; col <= last; ++col) {
        Tile& tile = tiles_[static_cast<std::size_t>(col)];
        // Trimmed at the canvas edge, so a full-width rect still counts as covering a narrow last
        // tile.
        const SDL_Rect t{col * kTileW, bandY_, std::min(kTileW, canvas_->w - col * kTileW), bandH};
        if (Contains(r, t)) {
            whole(tile, t);
        } else {
            part(tile, t, Intersect(r, t));
        }
    }
}

// The base pixels must be in place before the waiting blends go over them. A tile already in state
// Own skips the copy, which would overwrite what was drawn in it.
void TiledCanvas::Own(Tile& tile, const SDL_Rect& t) {
    if (tile.state == Tile::State::Canvas) {
        CopyPixels(band_, InBand(t), canvas_, t.x, t.y);
    } else if (tile.state == Tile::State::Flat) {
        PutPixels(band_, InBand(t), tile.colour);
    }
    tile.state = Tile::State::Own;
    if (tile.waiting > 0) BlendPixels(band_, InBand(t), tile.blends, tile.waiting);
    tile.waiting = 0;
}

void TiledCanvas::Do(const Call& call, const SDL_Rect& band) {
    const SDL_Rect r = Intersect(call.r, band);
    switch (call.kind) {
        case Call::Kind::Put:
            Each(
                r,
                [&](Tile& tile, const SDL_Rect&) {
                    tile.state = Tile::State::Flat;
                    tile.colour = call.argb;
                    tile.waiting = 0;  // covered before they were done
                },
                [&](Tile& tile, const SDL_Rect& t, const SDL_Rect& common) {
                    if (tile.state == Tile::State::Flat && tile.colour == call.argb) return;
                    Own(tile, t);
                    PutPixels(band_, InBand(common), call.argb);
                });
            break;
        case Call::Kind::Blend:
            Each(
                r,
                [&](Tile& tile, const SDL_Rect& t) {
                    if (tile.state == Tile::State::Flat) {
                        // Black at alpha 128 over a channel of 200 gives 127 * 200 / 255 = 99.
                        tile.colour = BlendPixel(tile.colour, call.c);
                        return;
                    }
                    // A fifth blend first flushes the four waiting, then takes slot 0.
                    if (tile.waiting == kMaxWaiting) Own(tile, t);
                    tile.blends[tile.waiting++] = call.c;
                },
                [&](Tile& tile, const SDL_Rect& t, const SDL_Rect& common) {
                    Own(tile, t);
                    BlendPixels(band_, InBand(common), call.c);
                });
            break;
        case Call::Kind::Run:
        case Call::Kind::SdlRun: {
            const auto own = [&](Tile& tile, const SDL_Rect& t) { Own(tile, t); };
            // Covered tiles need real pixels too, since a run blends with what lies below. All
            // must be ready before the single blit across them.
            Each(r, own, [&](Tile& tile, const SDL_Rect& t, const SDL_Rect&) { own(tile, t); });
            if (call.kind == Call::Kind::Run) {
                // A run at y 10 is drawn at -6 in the band starting at 16, so its row 6 lands on
                // scratch row 0.
                BlitRun(band_, call.run, call.x, call.y - bandY_, InBand(r), call.c);
            } else {
                BlitRunWithSdl(band_, call.run, call.x, call.y - bandY_, InBand(r), call.c);
            }
            break;
        }
    }
}

}  // namespace eng::sdl
