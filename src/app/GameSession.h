// One run of the game: the engine with the game's scenes, the platform settings of the command
// line, and the frame step shared by the window loop, the headless loop and the harness.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/Renderer.h"

namespace app {

struct SessionOptions {
    std::filesystem::path dataDir;            // empty: the default data folder
    std::optional<std::uint64_t> seed;        // none: a seed from the system, logged
    std::optional<std::string> timeUrl;       // none: the environment's setting
    std::string fontPath;                     // for off-screen pictures; empty: the system's font
    std::string firstScene = "Begin";
    // Runs after the game's scenes are registered and before the first one starts (tests add
    // their own scenes and resources here).
    std::function<void(eng::Engine&)> setup;
};

// Real time as the window's loop reads and sleeps it; tests put a clock of their own.
struct WallClock {
    std::function<eng::Micros()> now;
    std::function<void(eng::Micros)> sleepFor;
};
WallClock SystemWallClock();

class GameSession {
public:
    explicit GameSession(SessionOptions opts);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Starts the first scene; false (logged) when it is not registered.
    bool Start();
    eng::Engine& engine() { return engine_; }
    const eng::Engine& engine() const { return engine_; }
    std::uint64_t seed() const { return seed_; }

    // A window to draw every frame into and to read input from (not owned); null for none.
    void SetWindow(eng::Renderer* window) { window_ = window; }
    // Sleep out the rest of each 1/60 s, so the loop does not spin faster than it can be shown.
    void SetPaced(bool on) { paced_ = on; }

    // One frame: the window's input, the engine tick, the window's picture.
    void Frame(eng::Micros frameUs);
    // The game in its window until a quit request or until game time reaches `end`: a frame
    // when the player acts, something falls due or the picture was moving, each as long as
    // the wall clock went; at most 60 a second, and between them a sleep on the window's input.
    void RunWindow(std::optional<eng::Micros> end, const WallClock& wall = SystemWallClock());
    // The game or the window asked to end (or the process got an interrupt).
    bool QuitRequested() const;

    // The window's last frame when there is a window, else the current scene painted off-screen.
    bool Screenshot(const std::string& file, std::string& error);

private:
    // True when the window had input for the game to read: a pointer, a key, typed text or a
    // quit. Its own events (exposed, resized) are the renderer's and do not count.
    bool ReadInput();
    // Input, one tick and the drawing of one frame; true when the player acted.
    bool Step(eng::Micros frameUs);
    void WaitForNextFrame(eng::Micros start, eng::Micros busyUntil, std::optional<eng::Micros> end,
                          const WallClock& wall);

    SessionOptions opts_;
    eng::Engine engine_;
    std::uint64_t seed_ = 0;
    eng::Renderer* window_ = nullptr;
    std::unique_ptr<eng::Renderer> offscreen_;
    bool paced_ = false;
    int textInput_ = -1;  // what the window was last told: typed text on (1) or off (0)
};

// Makes SIGINT, SIGTERM and SIGHUP end the loops the way a quit request does.
void InstallInterruptHandler();

}  // namespace app
