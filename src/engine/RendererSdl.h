// Shared parts of the SDL back ends (window and off-screen): fonts by size, the cache of
// rendered text runs, the clip stack and the drawing calls. Engine-internal.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Renderer.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace eng::sdl {

// The display libraries SDL loads keep one-time allocations that they never free (and some are
// unloaded with their pointers). In sanitizer builds those would be reported as our leaks, so the
// calls into them are made inside this scope; elsewhere it does nothing.
class ForeignAllocations {
public:
#if defined(__SANITIZE_ADDRESS__)
    ForeignAllocations() { __lsan_disable(); }
    ~ForeignAllocations() { __lsan_enable(); }
#else
    ForeignAllocations() {}
    ~ForeignAllocations() {}
#endif
    ForeignAllocations(const ForeignAllocations&) = delete;
    ForeignAllocations& operator=(const ForeignAllocations&) = delete;
};

// Text sizes outside this range are clamped; a size below 1 draws nothing.
constexpr int kMaxTextPixels = 512;

// One opened font file, one TTF_Font per pixel size asked for.
class FontSet {
public:
    explicit FontSet(std::string path);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // False (with `error`) when the file does not open as a font.
    bool Open(std::string& error);
    // Null when the size cannot be opened (logged once per size) or is below 1.
    TTF_Font* Get(int pixelSize);

private:
    std::string path_;
    bool ttfReady_ = false;
    std::map<int, TTF_Font*> bySize_;
};

// A least-recently-used cache of rendered runs, bounded by count and by pixel area, so a frame
// that repeats its rows draws each row's text once. A run is kept as a texture, or as the
// rendered surface itself by a back end that draws the pixels on its own.
class TextCache {
public:
    struct Run {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        SDL_Surface* surface = nullptr;
    };

    TextCache(std::size_t maxEntries, std::size_t maxPixels) : maxEntries_(maxEntries), maxPixels_(maxPixels) {}
    ~TextCache() { Clear(); }
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Null when absent; a hit becomes the most recent entry.
    const Run* Find(const std::string& key);
    // Takes ownership of the texture and the surface.
    const Run* Insert(const std::string& key, Run run);
    void Clear();
    std::size_t Size() const { return order_.size(); }

private:
    using Entry = std::pair<std::string, Run>;
    void EvictToFit();
    void Forget(Run& run);

    std::size_t maxEntries_, maxPixels_, pixels_ = 0;
    std::list<Entry> order_;  // most recent first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

class SdlRenderer : public Renderer {
public:
    void BeginFrame(Color clear) override;
    void FillRect(const RectF& r, Color c) override;
    void StrokeRect(const RectF& r, Color c, float thickness) override;
    void PushClip(const RectF& r) override;
    void PopClip() override;
    void DrawText(float x, float y, std::string_view utf8, int pixelSize, Color c) override;
    SizeF MeasureText(std::string_view utf8, int pixelSize) override;
    float LineHeight(int pixelSize) override;

    std::size_t CachedRuns() const { return texts_.Size(); }

protected:
    explicit SdlRenderer(std::unique_ptr<FontSet> fonts);
    // The derived back end hands over its SDL renderer once made, and calls ReleaseTextures
    // before it destroys that renderer.
    void Attach(SDL_Renderer* r);
    void ReleaseTextures() { texts_.Clear(); }
    SDL_Renderer* Sdl() const { return sdl_; }
    // For a back end that repaints only part of the canvas: the clip stack emptied without
    // clearing, a plain overwrite of whole pixels, and the drawn size of a text run.
    void ResetClips();
    void OverwritePixels(const SDL_Rect& r, Color c);
    SizeF RunSize(std::string_view utf8, int pixelSize);
    // For a back end that draws text runs itself: runs are kept as their rendered ARGB
    // surfaces, found (or made) by RunFor with a size already clamped to kMaxTextPixels.
    void KeepRunSurfaces() { keepSurfaces_ = true; }
    const TextCache::Run* RunFor(std::string_view utf8, int pixelSize);

private:
    void ApplyClip();
    int Advance(TTF_Font* font, int pixelSize, std::uint32_t codePoint);

    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<FontSet> fonts_;
    TextCache texts_{1024, 8u * 1024u * 1024u};
    std::vector<SDL_Rect> clips_;  // each entry already intersected with the one below
    // Glyph advances by (size, code point): text is measured by summing them, so breaking a
    // long label into lines costs table look-ups rather than a font call per candidate line.
    std::unordered_map<std::uint64_t, int> advances_;
    bool loggedPopUnderflow_ = false;
    bool keepSurfaces_ = false;
};

// The off-screen back end as a window draws through it: the canvas it paints, and the pixels
// its last frame may have changed there.
class CanvasRenderer : public SdlRenderer {
public:
    virtual const SDL_Surface* Canvas() const = 0;
    // Empty when the last EndFrame left the canvas as it was.
    virtual SDL_Rect LastChange() const = 0;

protected:
    using SdlRenderer::SdlRenderer;
};

// The whole pixels a rect touches, as the clip stack and the fills take it.
SDL_Rect PixelsOf(const RectF& r);

// The four fills a stroked rect is drawn as (top, bottom, left, right); none when nothing shows.
// A part may be empty.
int StrokeParts(const RectF& r, float thickness, RectF (&parts)[4]);

// Writes a surface as PNG through a temporary file in the target folder; logs and returns
// false on failure.
bool SaveSurfacePng(SDL_Surface* surface, const std::string& path);

std::unique_ptr<Renderer> CreateWindowRenderer(const RendererOptions& opts, const std::string& fontPath,
                                               std::string& error);
std::unique_ptr<CanvasRenderer> CreateOffscreenRenderer(const std::string& fontPath, std::string& error);

}  // namespace eng::sdl

namespace eng {

std::unique_ptr<Renderer> CreateNullRenderer();
// The null renderer's text width: printable ASCII 0.55 of the size, control characters
// nothing, every other character the full size (CJK is square).
float NullTextWidth(std::string_view utf8, int pixelSize);

}  // namespace eng
