#include "app/GameSession.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include "app/GameScenes.h"
#include "engine/Device.h"
#include "engine/Files.h"
#include "engine/HttpTime.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace app {

namespace {

volatile std::sig_atomic_t g_interrupted = 0;

extern "C" void OnInterrupt(int) { g_interrupted = 1; }

std::uint64_t SystemSeed() {
    std::random_device rd;
    return (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
}

}  // namespace

void InstallInterruptHandler() {
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
    // A closed terminal hangs its games up: that is a quit too, not a death that loses the scene's way out.
    std::signal(SIGHUP, OnInterrupt);
}

GameSession::GameSession(SessionOptions opts) : opts_(std::move(opts)) {
    eng::Files::SetDataDir(opts_.dataDir);
    if (opts_.timeUrl) eng::HttpTime::SetTimeUrl(*opts_.timeUrl);
    seed_ = opts_.seed ? *opts_.seed : SystemSeed();
    eng::SetGameSeed(seed_);
    if (!opts_.seed) eng::Log::Info("seed " + std::to_string(seed_) + " (pass --seed to repeat this run)");
    eng::Device::ClearQuitRequest();
    RegisterGameScenes(engine_);
    if (opts_.setup) opts_.setup(engine_);
}

GameSession::~GameSession() = default;

bool GameSession::Start() { return engine_.StartScene(opts_.firstScene); }

bool GameSession::ReadInput() {
    if (!window_) return false;
    // Typed text (and the input method) only while a text field has the focus.
    const int wanted = engine_.uiInput().WantsTextInput() ? 1 : 0;
    if (wanted != textInput_) window_->SetTextInput(wanted == 1);
    textInput_ = wanted;
    std::vector<eng::InputEvent> events;
    window_->PollInput(events);
    for (const eng::InputEvent& e : events) {
        if (e.type == eng::InputType::Quit) {
            eng::Device::RequestQuit();
        } else {
            engine_.HandleInput(e);
        }
    }
    return !events.empty();
}

bool GameSession::Step(eng::Micros frameUs) {
    const bool acted = ReadInput();
    engine_.Tick(frameUs);
    if (window_) engine_.Draw(*window_);
    return acted;
}

void GameSession::Frame(eng::Micros frameUs) {
    const auto start = std::chrono::steady_clock::now();
    Step(frameUs);
    // Paced loops aim at 60 frames a second whatever the frame's own length was, so one slow
    // frame does not slow every frame after it.
    if (paced_) std::this_thread::sleep_until(start + std::chrono::microseconds(eng::kHeadlessFrameUs));
}

namespace {

// While nothing is due the frame updates still run this often; it is also the longest sleep,
// so an interrupt is noticed within it.
constexpr eng::Micros kIdleFrameUs = 100'000;
// The full frame rate lasts this long after the picture last changed or the player acted, so
// an animation whose frames do not all change is not cut to the idle rate.
constexpr eng::Micros kBusyHoldUs = 500'000;

}  // namespace

WallClock SystemWallClock() {
    return {[] {
                return static_cast<eng::Micros>(std::chrono::duration_cast<std::chrono::microseconds>(
                                                    std::chrono::steady_clock::now().time_since_epoch())
                                                    .count());
            },
            [](eng::Micros us) { std::this_thread::sleep_for(std::chrono::microseconds(us)); }};
}

void GameSession::RunWindow(std::optional<eng::Micros> end, const WallClock& wall) {
    eng::Micros last = wall.now();
    eng::Micros busyUntil = last;
    while (!QuitRequested() && (!end || engine_.clock().FrameTimeUs() < *end)) {
        const eng::Micros start = wall.now();
        const eng::Micros frame = std::clamp<eng::Micros>(start - last, 1, eng::kMaxWindowFrameUs);
        last = start;
        const bool acted = Step(frame);
        if (acted || !window_ || window_->FrameChanged()) busyUntil = start + kBusyHoldUs;
        WaitForNextFrame(start, busyUntil, end, wall);
    }
}

// No sooner than 1/60 s after the frame began; then until the first of: input, the next thing
// the engine has due, the end of the run, the next frame of a moving picture, the next idle frame.
void GameSession::WaitForNextFrame(eng::Micros start, eng::Micros busyUntil, std::optional<eng::Micros> end,
                                   const WallClock& wall) {
    const eng::Micros soonest = start + eng::kHeadlessFrameUs;
    eng::Micros due = start + (start < busyUntil ? eng::kHeadlessFrameUs : kIdleFrameUs);
    for (const std::optional<eng::Micros> at : {engine_.NextDueUs(), end})
        if (at) due = std::min(due, start + std::max<eng::Micros>(*at - engine_.clock().FrameTimeUs(), 0));
    due = std::max(due, soonest);
    eng::Micros now = wall.now();
    if (now < soonest) {
        wall.sleepFor(soonest - now);
        now = wall.now();
    }
    if (now < due && !QuitRequested()) {
        if (window_) {
            window_->WaitInput(due - now);
        } else {
            wall.sleepFor(due - now);
        }
    }
}

bool GameSession::QuitRequested() const { return eng::Device::QuitRequested() || g_interrupted != 0; }

bool GameSession::Screenshot(const std::string& file, std::string& error) {
    eng::Renderer* target = window_;
    if (!target) {
        if (!offscreen_) {
            eng::RendererOptions ro;
            ro.kind = eng::RendererKind::Offscreen;
            ro.fontPath = opts_.fontPath;
            offscreen_ = eng::CreateRenderer(ro, error);
            if (!offscreen_) return false;
        }
        target = offscreen_.get();
    }
    engine_.Draw(*target);
    if (!target->SaveScreenshot(file)) {
        error = "cannot write the screenshot " + file;
        return false;
    }
    return true;
}

}  // namespace app
