#include "engine/Alert.h"

#include <SDL2/SDL.h>

#include <vector>

#include "engine/AlertBox.h"
#include "engine/Renderer.h"

namespace eng {

namespace {

// The loop sleeps on the window's input; a wake-up now and then costs nothing.
constexpr std::int64_t kWaitUs = 500'000;

bool ShowInWindow(const AlertText& alert, const std::string& fontPath) {
    RendererOptions o;
    o.kind = RendererKind::Window;
    o.fontPath = fontPath;
    o.windowTitle = alert.title;
    o.windowWidth = kAlertWindowWidth;
    o.windowHeight = kAlertWindowHeight;
    std::string error;
    const std::unique_ptr<Renderer> window = CreateRenderer(o, error);
    if (!window) return false;
    AlertBox box(alert.text, alert.button);
    std::vector<InputEvent> events;
    while (!box.Done()) {
        // A frame like the last one costs nothing; one after an exposure shows the window again.
        box.Draw(*window);
        window->WaitInput(kWaitUs);
        events.clear();
        window->PollInput(events);
        for (const InputEvent& e : events) {
            if (box.Handle(e)) break;
        }
    }
    return true;
}

}  // namespace

bool ShowAlert(const AlertText& alert, const std::string& fontPath) {
    if (ShowInWindow(alert, fontPath)) return true;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, alert.title.c_str(), alert.text.c_str(), nullptr) == 0;
}

}  // namespace eng
