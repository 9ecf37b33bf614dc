// The drawing interface the scene is painted through. Back ends: an SDL2 window, an
// off-screen software surface (screenshots without a display) and a null renderer.
// Coordinates are logical canvas pixels: origin top-left, y down, 1080 x 1920 portrait.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

constexpr int kCanvasWidth = 1080;
constexpr int kCanvasHeight = 1920;

struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    friend bool operator==(const Color&, const Color&) = default;
};

struct RectF {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    bool Overlaps(const RectF& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
    // The common part; an empty rectangle (zero size) where the two do not meet.
    RectF Intersect(const RectF& o) const {
        const float x0 = x > o.x ? x : o.x, y0 = y > o.y ? y : o.y;
        const float x1 = x + w < o.x + o.w ? x + w : o.x + o.w, y1 = y + h < o.y + o.h ? y + h : o.y + o.h;
        return {x0, y0, x1 > x0 ? x1 - x0 : 0.f, y1 > y0 ? y1 - y0 : 0.f};
    }
    friend bool operator==(const RectF&, const RectF&) = default;
};

struct SizeF {
    float w = 0, h = 0;
};

// Input read from the window. Pointer positions are canvas coordinates (the window's letterbox
// scaling already undone), so they compare directly with node rects; outside the canvas they
// may be negative or beyond its size.
enum class InputType {
    PointerDown,  // left button or a touch
    PointerUp,
    PointerMove,
    Wheel,        // wheelY > 0 scrolls up (away from the user); x, y: the pointer position
    TextInput,    // text: UTF-8 typed or composed
    Key,          // key: an edit key for text fields
    Quit,         // the window was closed; the main loop should call Device::RequestQuit
};

enum class InputKey { None, Backspace, Delete, Enter, Escape, Left, Right, Home, End };

struct InputEvent {
    InputType type = InputType::PointerMove;
    float x = 0, y = 0;
    float wheelY = 0;
    std::string text;
    InputKey key = InputKey::None;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void BeginFrame(Color clear) = 0;
    virtual void FillRect(const RectF& r, Color c) = 0;
    virtual void StrokeRect(const RectF& r, Color c, float thickness) = 0;
    // Clips are nested; each push intersects with the current clip.
    virtual void PushClip(const RectF& r) = 0;
    virtual void PopClip() = 0;
    // One run of UTF-8 text with its top-left corner at (x, y), in one size and colour.
    // Layout (wrapping, alignment, rich-text runs) is done by the caller with MeasureText.
    virtual void DrawText(float x, float y, std::string_view utf8, int pixelSize, Color c) = 0;
    virtual SizeF MeasureText(std::string_view utf8, int pixelSize) = 0;
    virtual float LineHeight(int pixelSize) = 0;
    virtual void EndFrame() = 0;
    // Writes the last finished frame as a PNG; false (and a log line) when it cannot.
    virtual bool SaveScreenshot(const std::string& path) = 0;

    // The event pump: the main loop calls it once a frame. The window back end drains the
    // system queue (which also keeps the window responsive) and appends what it read; the
    // off-screen and null back ends have no input and append nothing.
    virtual void PollInput(std::vector<InputEvent>& out) { (void)out; }
    // Whether typed text is delivered (on while a text field has focus).
    virtual void SetTextInput(bool on) { (void)on; }
    // Sleeps until input is waiting or `timeoutUs` microseconds have passed; true when input is
    // waiting. The back ends without input return false at once.
    virtual bool WaitInput(std::int64_t timeoutUs) {
        (void)timeoutUs;
        return false;
    }
    // Whether the last frame's picture differs from the one before (a back end that cannot
    // tell says it does). A window shows only such frames.
    virtual bool FrameChanged() const { return true; }
};

enum class RendererKind { Window, Offscreen, Null };

struct RendererOptions {
    RendererKind kind = RendererKind::Null;
    std::string fontPath;     // empty: look for the CJK font on the system
    std::string windowTitle = "苍澜灵匣";
    int windowWidth = 540;    // the window shows the canvas scaled to fit
    int windowHeight = 960;
};

// The smallest window the player can size it to: a quarter of the canvas each way.
constexpr int kMinWindowWidth = 270;
constexpr int kMinWindowHeight = 480;

// Builds a renderer; on failure returns null and sets `error` to a one-line reason
// (a missing font names the --font flag).
std::unique_ptr<Renderer> CreateRenderer(const RendererOptions& opts, std::string& error);

// Finds the CJK font installed on the system; empty when none is found.
std::string FindSystemCjkFont();

}  // namespace eng
