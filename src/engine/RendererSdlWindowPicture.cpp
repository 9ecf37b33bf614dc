/*
 * Scales the canvas down or up into picture_ and copies that into the window's surface, centred in
 * box_. Show drives it: when refit_ is set it calls Fit, which fetches the surface, places the box
 * and rebuilds picture_ and reduce_ if the size differs, then it reduces the changed area and
 * updates the window. stale_ makes Show redraw everything, bars included, and a failed update sets
 * both flags so that the next Show starts over. ToCanvas relies on the box and scale from the last
 * Fit, Save on the last successful Show.
 */
#include "engine/RendererSdlWindowPicture.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/RendererSdl.h"

namespace eng::sdl {

namespace {

constexpr SDL_Rect kWholeCanvas{0, 0, kCanvasWidth, kCanvasHeight};

const std::uint32_t* PixelsOf(const SDL_Surface* s) { return static_cast<const std::uint32_t*>(s->pixels); }

}  // namespace

WindowPicture::~WindowPicture() {
    if (picture_) SDL_FreeSurface(picture_);
}

bool WindowPicture::Fit() {
    screen_ = SDL_GetWindowSurface(window_);
    if (!screen_) {
        Log::Error(std::string("cannot draw in the window: ") + SDL_GetError());
        return false;
    }
    const int w = screen_->w, h = screen_->h;
    const double scale = std::min(static_cast<double>(w) / kCanvasWidth, static_cast<double>(h) / kCanvasHeight);
    // Rounding may give 0 in a very narrow window or one pixel too many, so each side is held
    // between 1 and the window's own size.
    const int bw = std::clamp(static_cast<int>(std::lround(kCanvasWidth * scale)), 1, std::max(w, 1));
    const int bh = std::clamp(static_cast<int>(std::lround(kCanvasHeight * scale)), 1, std::max(h, 1));
    box_ = {(w - bw) / 2, (h - bh) / 2, bw, bh};
    int pointW = 0, pointH = 0;
    SDL_GetWindowSize(window_, &pointW, &pointH);
    // The surface counts pixels while SDL's window size may count larger units: 2000 pixels over
    // 1000 units give 2.0.
    pointScale_ = pointW > 0 ? static_cast<float>(w) / static_cast<float>(pointW) : 1.0f;
    if (!picture_ || picture_->w != bw || picture_->h != bh) {
        if (picture_) SDL_FreeSurface(picture_);
        picture_ = SDL_CreateRGBSurfaceWithFormat(0, bw, bh, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!picture_) {
            Log::Error(std::string("cannot draw in the window: ") + SDL_GetError());
            return false;
        }
        // A surface with alpha blends by default; here the pixels must be copied as they are,
        // whatever their alpha.
        SDL_SetSurfaceBlendMode(picture_, SDL_BLENDMODE_NONE);
        reduce_ = std::make_unique<AreaAverage>(kCanvasWidth, kCanvasHeight, bw, bh);
    }
    // Cleared only on success, so after a failure the next Show tries to fit again.
    refit_ = false;
    return true;
}

bool WindowPicture::Show(const SDL_Surface* canvas, const SDL_Rect& changed) {
    SDL_Rect area = changed;
    if (refit_) {
        if (!Fit()) return false;
        area = kWholeCanvas;
        stale_ = true;
    }
    const PixelRect t = reduce_->TargetOf({area.x, area.y, area.w, area.h});
    if ((t.w <= 0 || t.h <= 0) && !stale_) return false;
    // SDL gives the pitch in bytes and these pixels take four each, hence the division. Even when
    // all is shown anew, only t is recomputed, as the rest of picture_ is still good.
    reduce_->Reduce(PixelsOf(canvas), canvas->pitch / 4, t, static_cast<std::uint32_t*>(picture_->pixels),
                    picture_->pitch / 4);
    int failed = 0;
    if (stale_) {
        SDL_FillRect(screen_, nullptr, SDL_MapRGB(screen_->format, 0, 0, 0));
        SDL_Rect at = box_;
        SDL_BlitSurface(picture_, nullptr, screen_, &at);
        failed = SDL_UpdateWindowSurface(window_);
    } else {
        // t is relative to the picture, so box_ is added for the window. The blit clips `at`, and
        // the update then covers just what was written.
        SDL_Rect from{t.x, t.y, t.w, t.h}, at{box_.x + t.x, box_.y + t.y, t.w, t.h};
        SDL_BlitSurface(picture_, &from, screen_, &at);
        failed = SDL_UpdateWindowSurfaceRects(window_, &at, 1);
    }
    // A window resized since its size was last read has dropped its pixels: fit it anew.
    if (failed != 0) refit_ = true;
    stale_ = failed != 0;
    shown_ = failed == 0;
    return shown_;
}

void WindowPicture::ToCanvas(float& x, float& y) const {
    if (box_.w <= 0 || box_.h <= 0) return;
    x = (x * pointScale_ - static_cast<float>(box_.x)) * kCanvasWidth / static_cast<float>(box_.w);
    y = (y * pointScale_ - static_cast<float>(box_.y)) * kCanvasHeight / static_cast<float>(box_.h);
}

bool WindowPicture::Save(const std::string& path) const {
    if (!shown_ || !picture_ || !screen_) {
        Log::Error("cannot write the screenshot " + path + ": no frame has been drawn yet");
        return false;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, screen_->w, screen_->h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        Log::Error("cannot write the screenshot " + path + ": " + SDL_GetError());
        return false;
    }
    SDL_FillRect(s, nullptr, 0xFF000000u);
    SDL_Rect at = box_;
    SDL_BlitSurface(picture_, nullptr, s, &at);
    // The canvas keeps what its blending left in the alpha channel; the window shows no such thing.
    for (int y = 0; y < s->h; ++y) {
        // Rows are stepped in bytes, because the pitch may include padding after the last pixel.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x) row[x] |= 0xFF000000u;
    }
    const bool ok = SaveSurfacePng(s, path);
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace eng::sdl
