// What a window shows of the canvas: the canvas area-averaged to the largest size of its shape
// that fits the window, centred between black bars, kept in a picture of that size and written
// to the window's own pixels only where the canvas changed. Nothing is read back from the
// window: a screenshot is made from the kept picture. Engine-internal.
#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "engine/AreaAverage.h"

namespace eng::sdl {

class WindowPicture {
public:
    explicit WindowPicture(SDL_Window* window) : window_(window) {}
    ~WindowPicture();
    WindowPicture(const WindowPicture&) = delete;
    WindowPicture& operator=(const WindowPicture&) = delete;

    // Reads the window's size and places the picture in it; false (logged) when the window
    // gives no pixels to draw in.
    bool Fit();
    // The window changed size (fit anew) or lost what it showed (show it all again).
    void Resized() { refit_ = true; }
    void Exposed() { stale_ = true; }
    // Brings the window up to date with the canvas, `changed` being the canvas pixels that
    // changed since the last call; true when the window was written to.
    bool Show(const SDL_Surface* canvas, const SDL_Rect& changed);
    // Window coordinates to canvas coordinates.
    void ToCanvas(float& x, float& y) const;
    // The window as last shown, bars and all; false (logged) when nothing was shown yet.
    bool Save(const std::string& path) const;

private:

    SDL_Window* window_;
    SDL_Surface* screen_ = nullptr;   // the window's pixels (owned by the window)
    SDL_Surface* picture_ = nullptr;  // the canvas at the size shown
    SDL_Rect box_{0, 0, 0, 0};        // where the picture sits in the window
    float pointScale_ = 1.0f;         // window pixels to one unit of window coordinates
    std::unique_ptr<AreaAverage> reduce_;
    bool refit_ = true, stale_ = true, shown_ = false;
};

}  // namespace eng::sdl
