// The window back end: an SDL window that shows the portrait canvas letterboxed into whatever
// size the window has, plus the event pump that feeds the main loop.
#include <algorithm>
#include <vector>

#include "engine/RendererSdl.h"
#include "engine/RendererSdlWindowPicture.h"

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

// The drawing goes to the off-screen canvas, which paints only what changed since the last
// frame; the window is written to only where that changed, through a picture of the window's
// size (RendererSdlWindowPicture), and not at all for a frame that is the last one again.
class WindowRenderer final : public Renderer {
public:
    explicit WindowRenderer(std::unique_ptr<CanvasRenderer> canvas) : canvas_(std::move(canvas)) {}

    ~WindowRenderer() override {
        ForeignAllocations foreign;
        picture_.reset();
        if (window_) SDL_DestroyWindow(window_);
        // The video subsystem stays up for the life of the process: shutting it down unloads
        // the display libraries, which leaves their own allocations orphaned (and reported by
        // the leak checker of the sanitizer builds), and a later window would load them again.
    }

    bool Init(const RendererOptions& opts, std::string& error) {
        ForeignAllocations foreign;
        // The window's pixels go to the display as they are: no texture, no GPU between.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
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
        window_ = SDL_CreateWindow(opts.windowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   opts.windowWidth > 0 ? opts.windowWidth : 540,
                                   opts.windowHeight > 0 ? opts.windowHeight : 960, SDL_WINDOW_RESIZABLE);
        if (!window_) {
            error = std::string("cannot open a window: ") + SDL_GetError();
            return false;
        }
        SDL_SetWindowMinimumSize(window_, kMinWindowWidth, kMinWindowHeight);
        picture_ = std::make_unique<WindowPicture>(window_);
        if (!picture_->Fit()) {
            error = std::string("cannot draw in the window: ") + SDL_GetError();
            return false;
        }
        return true;
    }

    void BeginFrame(Color clear) override { canvas_->BeginFrame(clear); }
    void FillRect(const RectF& r, Color c) override { canvas_->FillRect(r, c); }
    void StrokeRect(const RectF& r, Color c, float thickness) override { canvas_->StrokeRect(r, c, thickness); }
    void PushClip(const RectF& r) override { canvas_->PushClip(r); }
    void PopClip() override { canvas_->PopClip(); }
    void DrawText(float x, float y, std::string_view utf8, int pixelSize, Color c) override {
        canvas_->DrawText(x, y, utf8, pixelSize, c);
    }
    SizeF MeasureText(std::string_view utf8, int pixelSize) override { return canvas_->MeasureText(utf8, pixelSize); }
    float LineHeight(int pixelSize) override { return canvas_->LineHeight(pixelSize); }

    void EndFrame() override {
        canvas_->EndFrame();
        ForeignAllocations foreign;  // the driver's first update sets up state it never frees
        changed_ = picture_->Show(canvas_->Canvas(), canvas_->LastChange());
    }
    bool FrameChanged() const override { return changed_; }

    bool SaveScreenshot(const std::string& path) override { return picture_->Save(path); }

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

    bool WaitInput(std::int64_t timeoutUs) override {
        const int ms = static_cast<int>(std::clamp<std::int64_t>((timeoutUs + 999) / 1000, 0, 1000));
        ForeignAllocations foreign;
        return SDL_WaitEventTimeout(nullptr, ms) == 1;
    }

    void SetTextInput(bool on) override { on ? SDL_StartTextInput() : SDL_StopTextInput(); }

private:
    void Translate(const SDL_Event& e, std::vector<InputEvent>& out) {
        InputEvent ev;
        switch (e.type) {
            case SDL_QUIT: ev.type = InputType::Quit; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) picture_->Resized();
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED) picture_->Exposed();
                return;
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

    // The pointer in canvas units, from where it last was in the window.
    InputEvent Pointer(InputType type) const {
        InputEvent ev;
        ev.type = type;
        ev.x = pointerX_;
        ev.y = pointerY_;
        picture_->ToCanvas(ev.x, ev.y);
        return ev;
    }

    std::unique_ptr<CanvasRenderer> canvas_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<WindowPicture> picture_;
    bool changed_ = false;
    float pointerX_ = 0, pointerY_ = 0;
};

}  // namespace

std::unique_ptr<Renderer> CreateWindowRenderer(const RendererOptions& opts, const std::string& fontPath,
                                               std::string& error) {
    auto canvas = CreateOffscreenRenderer(fontPath, error);
    if (!canvas) return nullptr;
    auto r = std::make_unique<WindowRenderer>(std::move(canvas));
    if (!r->Init(opts, error)) return nullptr;
    return r;
}

}  // namespace eng::sdl
