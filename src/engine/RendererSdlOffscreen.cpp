// The off-screen back end: SDL's software renderer drawing into a canvas-sized surface. It needs
// no display, so headless runs can still take screenshots.
#include <cstring>

#include "engine/Log.h"
#include "engine/RendererSdl.h"

namespace eng::sdl {

namespace {

class OffscreenRenderer final : public SdlRenderer {
public:
    explicit OffscreenRenderer(std::unique_ptr<FontSet> fonts) : SdlRenderer(std::move(fonts)) {}

    ~OffscreenRenderer() override {
        ReleaseTextures();
        if (Sdl()) SDL_DestroyRenderer(Sdl());
        if (canvas_) SDL_FreeSurface(canvas_);
        if (lastFrame_) SDL_FreeSurface(lastFrame_);
    }

    bool Init(std::string& error) {
        canvas_ = SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        lastFrame_ = SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* r = canvas_ && lastFrame_ ? SDL_CreateSoftwareRenderer(canvas_) : nullptr;
        if (!r) {
            error = std::string("cannot make the off-screen canvas: ") + SDL_GetError();
            return false;
        }
        Attach(r);
        return true;
    }

    void EndFrame() override {
        SDL_RenderFlush(Sdl());
        // Kept apart so a screenshot taken while the next frame is half drawn shows a whole one.
        SDL_LockSurface(canvas_);
        SDL_LockSurface(lastFrame_);
        std::memcpy(lastFrame_->pixels, canvas_->pixels,
                    static_cast<std::size_t>(canvas_->pitch) * static_cast<std::size_t>(canvas_->h));
        SDL_UnlockSurface(lastFrame_);
        SDL_UnlockSurface(canvas_);
        haveFrame_ = true;
    }

    bool SaveScreenshot(const std::string& path) override {
        if (!haveFrame_) {
            Log::Error("cannot write the screenshot " + path + ": no frame has been drawn yet");
            return false;
        }
        return SaveSurfacePng(lastFrame_, path);
    }

private:
    SDL_Surface* canvas_ = nullptr;
    SDL_Surface* lastFrame_ = nullptr;
    bool haveFrame_ = false;
};

}  // namespace

std::unique_ptr<Renderer> CreateOffscreenRenderer(const std::string& fontPath, std::string& error) {
    auto fonts = std::make_unique<FontSet>(fontPath);
    if (!fonts->Open(error)) return nullptr;
    auto r = std::make_unique<OffscreenRenderer>(std::move(fonts));
    if (!r->Init(error)) return nullptr;
    return r;
}

}  // namespace eng::sdl
