// Drives the game from tests and from --play scripts: clicks by node path, simulated time,
// waiting for a condition, reading texts and values, dumps and screenshots. Time advances in
// whole headless frames, so a run with the same seed and the same steps repeats exactly.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/GameSession.h"

namespace app {

class Harness {
public:
    struct Outcome {
        bool ok = true;
        std::string why;
        explicit operator bool() const { return ok; }
    };

    // Starts a session of its own (headless; the first scene is started at once).
    explicit Harness(SessionOptions opts);
    // Works on a session the caller owns and has started.
    explicit Harness(GameSession& session);
    ~Harness();

    GameSession& session() { return *session_; }
    eng::Engine& engine() { return session_->engine(); }
    bool started() const { return started_; }

    void Frame();
    // Whole frames until at least `seconds` of game time have passed (or a quit request).
    void Advance(double seconds);
    // Frames until `done` holds, checked before each frame; false when `maxSeconds` ran out first.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds);

    // Paths start at a top-level node of the running scene (or the persistent set); "#N"
    // steps pick a child by index.
    eng::Node* Find(std::string_view path) const;
    // Clicks the middle of the node, as a player would: fails when the node is missing, hidden,
    // takes no clicks, or another pointer target lies over that point.
    Outcome Click(std::string_view path);
    // Turns the mouse wheel over the node, `notches` steps toward the end of the list it lies
    // in (negative: toward its start); fails as a click does, when nothing scrolls there, or
    // when the list there fits its view and cannot move.
    Outcome Scroll(std::string_view path, int notches);
    // The texts of the shown Text widgets at and under the node, one per line ("" when missing).
    std::string Texts(std::string_view path) const;
    // The node's widget values as the dump shows them ("" when missing).
    std::string Values(std::string_view path) const;
    // The subtree, one node a line: indentation, name, [on]/[off], widget values.
    Outcome Dump(std::string_view path, std::string& out) const;
    // A PNG of the scene, written only to a new file in an existing folder or over a regular
    // file; anything else (a link, a device, a pipe, a missing folder) fails with the reason.
    Outcome Screenshot(const std::string& file);
    std::string SceneName() const;

    // Whether the node is shown; when not, `why` names the node that hides it.
    static bool IsShown(const eng::Node& n, std::string* why);

private:
    std::unique_ptr<GameSession> owned_;
    GameSession* session_ = nullptr;
    bool started_ = true;
};

}  // namespace app
