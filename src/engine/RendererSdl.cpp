/*
 * Draws rectangles, clips and text through an SDL renderer, and holds the parts that the back ends
 * share. Fonts are opened once per pixel size, and a rendered text run is cached under its size
 * and text, so a repeated label costs a look-up. Drawing needs a renderer set by Attach; calls
 * then go through a clip stack whose top entry alone decides what may be painted. Text is drawn
 * from cached runs but measured by summing glyph advances, so measuring renders nothing. The
 * cached textures belong to the attached renderer and must be released before it is destroyed.
 */
#include "engine/RendererSdl.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include <unistd.h>

#include "engine/Log.h"
#include "engine/TextLayout.h"

namespace eng::sdl {

namespace {

// Only the upper bound is applied here; callers turn away sizes below 1 themselves.
int ClampSize(int pixelSize) { return std::min(pixelSize, kMaxTextPixels); }

// Float edges to whole pixels, covering every pixel the rect touches; absurd values are pinned
// so the integer maths cannot overflow.
int ToPixel(float v, bool up) {
    // std::clamp lets NaN through, and casting NaN to int is undefined.
    if (!(v == v)) return 0;  // NaN
    const float limited = std::clamp(v, -1.0e6f, 1.0e6f);
    return static_cast<int>(up ? std::ceil(limited) : std::floor(limited));
}

// The far edges are rounded, not the width: x 1.5 with w 2 spans 1.5 to 3.5, so it gives x 1 and w
// 3. Rounding w alone would lose the last touched pixel.
SDL_Rect ToPixels(const RectF& r) {
    const int x0 = ToPixel(r.x, false), y0 = ToPixel(r.y, false);
    const int x1 = ToPixel(r.x + std::max(r.w, 0.0f), true), y1 = ToPixel(r.y + std::max(r.h, 0.0f), true);
    return {x0, y0, x1 - x0, y1 - y0};
}

// The size is all digits, so the first separator ends it, and size 1 with text "23" cannot share a
// key with size 12 and text "3".
std::string RunKey(std::string_view utf8, int pixelSize) {
    std::string key = std::to_string(pixelSize);
    key.push_back('\x1f');
    key.append(utf8);
    return key;
}

}  // namespace

// OffscreenRenderer keeps its own clip stack with this, so it has to round exactly as PushClip
// does.
SDL_Rect PixelsOf(const RectF& r) { return ToPixels(r); }

namespace {

// A rendered run as the pixels are drawn from: 32-bit ARGB, as the software renderer's texture
// of it would hold them. Takes the surface.
TextCache::Run KeptSurface(SDL_Surface* surface) {
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        // The source surface is already freed here, so the caller gets an empty run, which is
        // cached with zero area.
        if (!argb) {
            Log::Warning(std::string("renderer: cannot convert a text run: ") + SDL_GetError());
            return {};
        }
        surface = argb;
    }
    return {nullptr, surface->w, surface->h, surface};
}

}  // namespace

// ---- FontSet

FontSet::FontSet(std::string path) : path_(std::move(path)) {}

// The fonts must be closed before TTF_Quit shuts the library down. Sizes that failed to open are
// held as null and skipped.
FontSet::~FontSet() {
    for (auto& [size, font] : bySize_) {
        if (font) TTF_CloseFont(font);
    }
    if (ttfReady_) TTF_Quit();
}

bool FontSet::Open(std::string& error) {
    if (!ttfReady_) {
        if (TTF_Init() != 0) {
            error = std::string("cannot start the font library: ") + TTF_GetError();
            return false;
        }
        ttfReady_ = true;
    }
    // Opening one size proves that the file is a usable font; that size then stays in the map for
    // later use.
    if (!Get(32)) {
        error = "cannot open the font " + path_ + ": " + TTF_GetError();
        return false;
    }
    return true;
}

TTF_Font* FontSet::Get(int pixelSize) {
    if (pixelSize < 1 || !ttfReady_) return nullptr;
    pixelSize = ClampSize(pixelSize);
    // The hit may be a remembered null, so callers have to check the result even for a size seen
    // before.
    if (auto it = bySize_.find(pixelSize); it != bySize_.end()) return it->second;
    TTF_Font* font = TTF_OpenFontIndex(path_.c_str(), pixelSize, 0);
    if (!font) Log::Error("cannot open the font " + path_ + " at size " + std::to_string(pixelSize) + ": " + TTF_GetError());
    bySize_[pixelSize] = font;  // a failure is remembered, not retried every frame
    return font;
}

// ---- TextCache

const TextCache::Run* TextCache::Find(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    // Splicing relinks the node without copying it, so the iterators in index_ and pointers to
    // runs stay valid.
    order_.splice(order_.begin(), order_, it->second);
    return &it->second->second;
}

// Releases what the run owns and takes off the area Insert added for it. The list and index
// entries are left for the caller to remove.
void TextCache::Forget(Run& run) {
    pixels_ -= static_cast<std::size_t>(run.w) * static_cast<std::size_t>(run.h);
    if (run.texture) SDL_DestroyTexture(run.texture);
    if (run.surface) SDL_FreeSurface(run.surface);
}

// An entry with the same key is released first, so its area is not counted twice. The returned
// pointer holds only until that entry is evicted, replaced or cleared.
const TextCache::Run* TextCache::Insert(const std::string& key, Run run) {
    if (auto it = index_.find(key); it != index_.end()) {
        Forget(it->second->second);
        order_.erase(it->second);
        index_.erase(it);
    }
    order_.emplace_front(key, run);
    index_[key] = order_.begin();
    pixels_ += static_cast<std::size_t>(run.w) * static_cast<std::size_t>(run.h);
    EvictToFit();
    return &order_.front().second;
}

void TextCache::EvictToFit() {
    // The newest entry always stays, even when it alone is over the area budget.
    while (order_.size() > 1 && (order_.size() > maxEntries_ || pixels_ > maxPixels_)) {
        Entry& last = order_.back();
        Forget(last.second);
        // The index entry goes first because last refers into the node that pop_back destroys.
        index_.erase(last.first);
        order_.pop_back();
    }
}

void TextCache::Clear() {
    for (Entry& e : order_) Forget(e.second);
    order_.clear();
    index_.clear();
    pixels_ = 0;
}

// ---- SdlRenderer

SdlRenderer::SdlRenderer(std::unique_ptr<FontSet> fonts) : fonts_(std::move(fonts)) {}

void SdlRenderer::Attach(SDL_Renderer* r) {
    sdl_ = r;
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::BeginFrame(Color clear) {
    clips_.clear();
    ApplyClip();
    SDL_SetRenderDrawColor(sdl_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(sdl_);
}

void SdlRenderer::ResetClips() {
    clips_.clear();
    ApplyClip();
}

// The blend mode is left at NONE; FillRect sets its own mode on each call, so nothing has to be
// restored.
void SdlRenderer::OverwritePixels(const SDL_Rect& r, Color c) {
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(sdl_, &r);
}

// Makes and caches the run if it is absent, so a DrawText that follows finds it. This is the
// rendered size, which can differ from the sum of advances MeasureText gives.
SizeF SdlRenderer::RunSize(std::string_view utf8, int pixelSize) {
    if (utf8.empty() || pixelSize < 1) return {};
    const TextCache::Run* run = RunFor(utf8, ClampSize(pixelSize));
    return run ? SizeF{static_cast<float>(run->w), static_cast<float>(run->h)} : SizeF{};
}

void SdlRenderer::ApplyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(sdl_, nullptr);
    } else if (clips_.back().w > 0 && clips_.back().h > 0) {
        SDL_RenderSetClipRect(sdl_, &clips_.back());
    }
    // An empty clip is not handed to SDL: the drawing calls skip everything while it is on top.
}

// Each entry is cut by the one below, so the top alone is enough: an outer span of 0 to 100 and a
// new one of 80 to 150 leave 80 to 100. An empty result is pushed too, to keep pushes and pops
// paired.
void SdlRenderer::PushClip(const RectF& r) {
    SDL_Rect next = ToPixels(r);
    const SDL_Rect outer = clips_.empty() ? SDL_Rect{0, 0, kCanvasWidth, kCanvasHeight} : clips_.back();
    SDL_Rect both{0, 0, 0, 0};
    if (!SDL_IntersectRect(&outer, &next, &both)) both = {0, 0, 0, 0};
    clips_.push_back(both);
    ApplyClip();
}

void SdlRenderer::PopClip() {
    if (clips_.empty()) {
        if (!loggedPopUnderflow_) Log::Warning("renderer: PopClip without a matching PushClip");
        loggedPopUnderflow_ = true;
        return;
    }
    clips_.pop_back();
    ApplyClip();
}

void SdlRenderer::FillRect(const RectF& r, Color c) {
    if (!clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0)) return;
    // Written as negated comparisons so that a NaN size is rejected as well.
    if (!(r.w > 0) || !(r.h > 0)) return;
    // An opaque fill is a plain copy, much cheaper than blending on the software renderer.
    SDL_SetRenderDrawBlendMode(sdl_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
    const SDL_FRect fr{r.x, r.y, r.w, r.h};
    SDL_RenderFillRectF(sdl_, &fr);
}

// The side parts start below the top and end above the bottom, so no corner is covered twice and a
// translucent border blends evenly. For a 10 by 4 rect with thickness 3, t is 2: top and bottom
// fill it and the sides have height 0, which FillRect drops.
int StrokeParts(const RectF& r, float thickness, RectF (&parts)[4]) {
    if (!(thickness > 0) || !(r.w > 0) || !(r.h > 0)) return 0;
    // Thicker than half the rect, the border is the whole rect.
    const float t = std::min({thickness, r.w / 2, r.h / 2});
    parts[0] = {r.x, r.y, r.w, t};
    parts[1] = {r.x, r.y + r.h - t, r.w, t};
    parts[2] = {r.x, r.y + t, t, r.h - 2 * t};
    parts[3] = {r.x + r.w - t, r.y + t, t, r.h - 2 * t};
    return 4;
}

void SdlRenderer::StrokeRect(const RectF& r, Color c, float thickness) {
    RectF parts[4];
    // FillRect is virtual, so a derived back end's override receives these parts.
    for (int i = 0, n = StrokeParts(r, thickness, parts); i < n; ++i) FillRect(parts[i], c);
}

const TextCache::Run* SdlRenderer::RunFor(std::string_view utf8, int pixelSize) {
    const std::string key = RunKey(utf8, pixelSize);
    if (const TextCache::Run* hit = texts_.Find(key)) return hit;
    TTF_Font* font = fonts_->Get(pixelSize);
    if (!font) return nullptr;
    // The view need not end in a zero byte, which the font library's C string requires.
    const std::string text(utf8);
    // A run that cannot be drawn (nothing visible in it, or wider than a texture may be) is
    // cached without a texture, so it is not tried again every frame.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return texts_.Insert(key, {});
    if (keepSurfaces_) return texts_.Insert(key, KeptSurface(surface));
    // If the texture fails, the run still keeps its width and height, so RunSize reports them
    // while DrawText skips it.
    TextCache::Run run{SDL_CreateTextureFromSurface(sdl_, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (!run.texture) {
        Log::Warning(std::string("renderer: cannot make a text texture: ") + SDL_GetError());
    } else {
        SDL_SetTextureBlendMode(run.texture, SDL_BLENDMODE_BLEND);
    }
    return texts_.Insert(key, run);
}

void SdlRenderer::DrawText(float x, float y, std::string_view utf8, int pixelSize, Color c) {
    if (utf8.empty() || pixelSize < 1) return;
    if (!clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0)) return;
    const TextCache::Run* run = RunFor(utf8, ClampSize(pixelSize));
    if (!run || !run->texture) return;
    // Runs are rendered in white, so modulation gives the exact colour and one cached run serves
    // every colour. It is set on each draw because the texture keeps the last values.
    SDL_SetTextureColorMod(run->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(run->texture, c.a);
    const SDL_FRect dst{x, y, static_cast<float>(run->w), static_cast<float>(run->h)};
    SDL_RenderCopyF(sdl_, run->texture, nullptr, &dst);
}

namespace {

// The code point at s[i] and its length; a broken sequence reads as one replacement character.
std::uint32_t DecodeAt(std::string_view s, std::size_t i, std::size_t& len) {
    len = Utf8Length(s, i);
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (len == 1) return b0 < 0x80 ? b0 : 0xFFFDu;
    // Keeps the lead byte's payload bits, then adds six per following byte: E2 82 AC gives 0x2,
    // 0x82, then 0x20AC.
    std::uint32_t cp = b0 & (len == 2 ? 0x1Fu : len == 3 ? 0x0Fu : 0x07u);
    for (std::size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3Fu);
    return cp;
}

}  // namespace

int SdlRenderer::Advance(TTF_Font* font, int pixelSize, std::uint32_t codePoint) {
    // Size in the high 32 bits and code point in the low 32, so no two pairs collide.
    const std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | codePoint;
    if (auto it = advances_.find(key); it != advances_.end()) return it->second;
    // Control characters and glyphs whose metrics cannot be read count as zero width, and that
    // zero is cached too.
    int advance = 0;
    if (codePoint >= 0x20 && codePoint != 0x7F) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0;
        if (TTF_GlyphMetrics32(font, codePoint, &minx, &maxx, &miny, &maxy, &advance) != 0) advance = 0;
    }
    advances_.emplace(key, advance);
    return advance;
}

// Empty text measures zero wide but still has the font's height. Kerning between glyphs is not
// counted.
SizeF SdlRenderer::MeasureText(std::string_view utf8, int pixelSize) {
    if (pixelSize < 1) return {};
    pixelSize = ClampSize(pixelSize);
    TTF_Font* font = fonts_->Get(pixelSize);
    if (!font) return {};
    const float h = static_cast<float>(TTF_FontHeight(font));
    int w = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t len = 1;
        const std::uint32_t cp = DecodeAt(utf8, i, len);
        w += Advance(font, pixelSize, cp);
        i += len;
    }
    return {static_cast<float>(w), h};
}

float SdlRenderer::LineHeight(int pixelSize) {
    // Get clamps large sizes and returns null below 1, so no check is needed here.
    TTF_Font* font = fonts_->Get(pixelSize);
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : 0.0f;
}

// ---- PNG

bool SaveSurfacePng(SDL_Surface* surface, const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    std::error_code ec;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    // A half-written screenshot must not replace a good one.
    static std::atomic<unsigned> counter{0};
    // The temporary file sits beside the target so the rename stays within one file system.
    // Process id and counter keep concurrent saves apart: shot.png in process 42 first becomes
    // .shot.png.tmp-42-0.
    const fs::path temp = target.parent_path() / ("." + target.filename().string() + ".tmp-" +
                                                  std::to_string(::getpid()) + "-" + std::to_string(counter++));
    if (IMG_SavePNG(surface, temp.c_str()) != 0) {
        Log::Error("cannot write the screenshot " + path + ": " + IMG_GetError());
        fs::remove(temp, ec);
        return false;
    }
    fs::rename(temp, target, ec);
    if (ec) {
        Log::Error("cannot write the screenshot " + path + ": " + ec.message());
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace eng::sdl
