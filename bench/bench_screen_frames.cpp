// The frame cost of the game's screens as the window loop pays it: one tick (updates and the
// layout) and one picture drawn off-screen at 1080x1920 with the real font.
//
//   BM_HubFrame_Full / BM_BagFrame_Full   every frame repainted whole (the clear colour
//                                         changes each frame, so no pixel can be kept);
//   BM_HubFrame_Unchanged / ..._Unchanged the screen left alone: only what changed is drawn.
//
// The hub is scene "Main" of a new slot; the bag is opened over it with 200 entries.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "content/BaseManager.h"
#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "core/TimerManager.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/HttpTime.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "screens/MainScene.h"
#include "screens/Panel_BaoGuo.h"
#include "screens/Panel_main.h"

namespace {

constexpr int kBagEntries = 200;

class Screens {
public:
    Screens() {
        eng::Log::SetEcho(false);
        eng::Audio::Use(nullptr);
        AudioManager::ForgetForTest();
        TimerManager::ForgetForTest();
        eng::HttpTime::SetTimeUrl("");
        const auto dir = std::filesystem::temp_directory_path() / "canglan_bench_screens";
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        eng::Files::SetDataDir(dir);
        BaseManager::LoadBaseMessage();
        e_.RegisterScene("Begin", [](eng::Scene&) {});
        e_.RegisterScene("Fire_TanSuo", [](eng::Scene&) {});
        e_.RegisterScene("Main", BuildMainScene);
        e_.StartScene("Begin");
        ok_ = CunDangManager::LoadChuShiMessage("cundang1").ok;
        eng::RendererOptions o;
        o.kind = eng::RendererKind::Offscreen;
        std::string error;
        renderer_ = eng::CreateRenderer(o, error);
        if (!renderer_) ok_ = false;
    }

    bool ok() const { return ok_; }

    void EnterHub() {
        e_.LoadScene("Main");
        Settle();
    }
    void OpenBag() {
        for (int i = 0; i < kBagEntries; ++i) {
            auto g = New<Goods>();
            g->GId = "bench" + std::to_string(i);
            g->GSort = i % 3 ? "材料" : "消耗";
            g->GName_base = g->GName = "铁矿" + std::to_string(i);
            g->GLevel = 1 + i % 30;
            g->GCount = 1 + i % 7;
            CunDangManager::currGoodsList->push_back(g);
        }
        if (eng::Node* hub = e_.FindPath("Canvas/Panel_main"))
            if (auto* p = hub->GetComponent<Panel_main>()) p->OpenAndGetFormClass<Panel_BaoGuo>("Panel_BaoGuo").LoadBaoGuoMessage(nullptr);
        Settle();
    }
    // A few seconds, so the screen's opening (its story, its first timers) is over.
    void Settle() {
        for (int i = 0; i < 300; ++i) Frame({0, 0, 0, 255});
    }
    void Frame(eng::Color clear) {
        e_.Tick(eng::kHeadlessFrameUs);
        e_.Draw(*renderer_, clear);
    }

private:
    eng::Engine e_;
    std::unique_ptr<eng::Renderer> renderer_;
    bool ok_ = false;
};

void Frames(benchmark::State& state, bool bag, bool whole) {
    Screens s;
    if (!s.ok()) {
        state.SkipWithError("no slot or no off-screen renderer");
        return;
    }
    s.EnterHub();
    if (bag) s.OpenBag();
    std::uint8_t shade = 0;
    for (auto _ : state) s.Frame({0, 0, whole ? ++shade : std::uint8_t{0}, 255});
}

void BM_HubFrame_Full(benchmark::State& state) { Frames(state, false, true); }
void BM_HubFrame_Unchanged(benchmark::State& state) { Frames(state, false, false); }
void BM_BagFrame_Full(benchmark::State& state) { Frames(state, true, true); }
void BM_BagFrame_Unchanged(benchmark::State& state) { Frames(state, true, false); }

}  // namespace

BENCHMARK(BM_HubFrame_Full)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HubFrame_Unchanged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BagFrame_Full)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BagFrame_Unchanged)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
