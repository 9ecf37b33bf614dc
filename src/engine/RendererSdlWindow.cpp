// The window back end: an SDL window whose renderer letterboxes the portrait canvas into
// whatever size the window has, plus the event pump that feeds the main loop.
#include <vector>

#include "engine/Log.h"
#include "engine/RendererSdl.h"

namespace eng::sdl {

namespace {

InputKey KeyOf(SDL_Keycode k) {
    switch (k) {
        case SDLK_BACKSPACE: return InputKey::Backspace;
        case SDLK_DELETE: return InputKey::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return InputKey::Enter;
        case SDLK_ESCAPE: return InputKey::Escape;
        case SDLK_LEFT: return InputKey::Left;
        case SDLK_RIGHT: return InputKey::Right;
        case SDLK_HOME: return InputKey::Home;
        case SDLK_END: return InputKey::End;
        default: return InputKey::None;
    }
}

class WindowRenderer final : public SdlRenderer {
public:
    explicit WindowRenderer(std::unique_ptr<FontSet> fonts) : SdlRenderer(std::move(fonts)) {}

    ~WindowRenderer() override {
        ForeignAllocations foreign;
        ReleaseTextures();
        if (Sdl()) SDL_DestroyRenderer(Sdl());
        if (window_) SDL_DestroyWindow(window_);
        // The video subsystem stays up for the life of the process: shutting it down unloads
        // the display libraries, which leaves their own allocations orphaned (and reported by
        // the leak checker of the sanitizer builds), and a later window would load them again.
    }

    bool Init(const RendererOptions& opts, std::string& error) {
        ForeignAllocations foreign;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("cannot open a window (no display? try --headless): ") + SDL_GetError();
            return false;
        }
        // Without a display SDL quietly falls back to a driver that shows nothing; a player
        // would see no window and no error. Only a driver asked for by name may be such a one.
        const char* driver = SDL_GetCurrentVideoDriver();
        const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        const bool invisible = driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy");
        if (invisible && !(asked && *asked)) {
            error = "cannot open a window: no display found (set DISPLAY, or run with --headless)";
            return false;
        }
        // Smooth scaling of the canvas down to the window.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        window_ = SDL_CreateWindow(opts.windowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   opts.windowWidth > 0 ? opts.windowWidth : 540,
                                   opts.windowHeight > 0 ? opts.windowHeight : 960, SDL_WINDOW_RESIZABLE);
        if (!window_) {
            error = std::string("cannot open a window: ") + SDL_GetError();
            return false;
        }
        SDL_Renderer* r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!r) r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!r) {
            error = std::string("cannot draw in the window: ") + SDL_GetError();
            return false;
        }
        SDL_RenderSetLogicalSize(r, kCanvasWidth, kCanvasHeight);
        Attach(r);
        return true;
    }

    void EndFrame() override {
        ForeignAllocations foreign;  // the driver's first present sets up state it never frees
        KeepFrame();
        SDL_RenderPresent(Sdl());
    }

    bool SaveScreenshot(const std::string& path) override {
        if (frameW_ <= 0 || frameH_ <= 0) {
            Log::Error("cannot write the screenshot " + path + ": no frame has been drawn yet");
            return false;
        }
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(frame_.data(), frameW_, frameH_, 32, frameW_ * 4,
                                                            SDL_PIXELFORMAT_ARGB8888);
        if (!s) {
            Log::Error("cannot write the screenshot " + path + ": " + SDL_GetError());
            return false;
        }
        const bool ok = SaveSurfacePng(s, path);
        SDL_FreeSurface(s);
        return ok;
    }

    void PollInput(std::vector<InputEvent>& out) override {
        SDL_Event e;
        for (;;) {
            {
                ForeignAllocations foreign;  // the pump runs the display and input-method libraries
                if (!SDL_PollEvent(&e)) break;
            }
            Translate(e, out);
        }
    }

    void SetTextInput(bool on) override { on ? SDL_StartTextInput() : SDL_StopTextInput(); }

private:
    // The back buffer is undefined after present, so the frame is read back before it, whole
    // window size: the rect is in output pixels and the letterbox bars stay black.
    void KeepFrame() {
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(Sdl(), &w, &h) != 0 || w <= 0 || h <= 0) return;
        frame_.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0xFF000000u);
        const SDL_Rect all{0, 0, w, h};
        if (SDL_RenderReadPixels(Sdl(), &all, SDL_PIXELFORMAT_ARGB8888, frame_.data(), w * 4) != 0) {
            frameW_ = frameH_ = 0;
            return;
        }
        frameW_ = w;
        frameH_ = h;
    }

    // Mouse coordinates arrive already in canvas units: SDL's renderer undoes its logical
    // scaling on every mouse event of its window.
    void Translate(const SDL_Event& e, std::vector<InputEvent>& out) {
        InputEvent ev;
        switch (e.type) {
            case SDL_QUIT: ev.type = InputType::Quit; break;
            case SDL_MOUSEMOTION:
                pointerX_ = static_cast<float>(e.motion.x);
                pointerY_ = static_cast<float>(e.motion.y);
                ev = Pointer(InputType::PointerMove);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT) return;
                pointerX_ = static_cast<float>(e.button.x);
                pointerY_ = static_cast<float>(e.button.y);
                ev = Pointer(e.type == SDL_MOUSEBUTTONDOWN ? InputType::PointerDown : InputType::PointerUp);
                break;
            case SDL_MOUSEWHEEL:
                ev = Pointer(InputType::Wheel);
                ev.wheelY = e.wheel.preciseY;
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) ev.wheelY = -ev.wheelY;
                break;
            case SDL_TEXTINPUT:
                ev.type = InputType::TextInput;
                ev.text = e.text.text;
                break;
            case SDL_KEYDOWN:
                ev.type = InputType::Key;
                ev.key = KeyOf(e.key.keysym.sym);
                if (ev.key == InputKey::None) return;
                break;
            default: return;
        }
        out.push_back(std::move(ev));
    }

    InputEvent Pointer(InputType type) const {
        InputEvent ev;
        ev.type = type;
        ev.x = pointerX_;
        ev.y = pointerY_;
        return ev;
    }

    SDL_Window* window_ = nullptr;
    std::vector<Uint32> frame_;
    int frameW_ = 0, frameH_ = 0;
    float pointerX_ = 0, pointerY_ = 0;
};

}  // namespace

std::unique_ptr<Renderer> CreateWindowRenderer(const RendererOptions& opts, const std::string& fontPath,
                                               std::string& error) {
    auto fonts = std::make_unique<FontSet>(fontPath);
    if (!fonts->Open(error)) return nullptr;
    auto r = std::make_unique<WindowRenderer>(std::move(fonts));
    if (!r->Init(opts, error)) return nullptr;
    return r;
}

}  // namespace eng::sdl
