#include "app/GameSession.h"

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

void GameSession::ReadInput() {
    if (!window_) return;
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
}

void GameSession::Frame(eng::Micros frameUs) {
    const auto start = std::chrono::steady_clock::now();
    ReadInput();
    engine_.Tick(frameUs);
    if (window_) engine_.Draw(*window_);
    // Paced loops aim at 60 frames a second whatever the frame's own length was, so one slow
    // frame does not slow every frame after it.
    if (paced_) std::this_thread::sleep_until(start + std::chrono::microseconds(eng::kHeadlessFrameUs));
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
