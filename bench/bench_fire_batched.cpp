// The fight of bench_fire.cpp run as a headless run may run it: frames of one fixed step each, 50
// of them between two layout passes and no picture at all (the same outcome as a layout per
// frame). game_s_per_wall_s is simulated seconds per second of wall time (bench_fire.cpp's
// BM_FireFight ticks 1/60 s frames, each laid out).
#include <benchmark/benchmark.h>

#include "../tests/battle/fire_run_support.h"
#include "battle/FireScene.h"
#include "content/BaseManager.h"
#include "core/AudioManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace {

constexpr int kBatch = 50;
constexpr double kMaxFightSeconds = 600.0;

void BM_FireFight_Batched(benchmark::State& state) {
    eng::Log::SetEcho(false);
    eng::ScopedGameRandom seeded(std::make_shared<eng::SeededRandom>(30));
    eng::Engine engine;
    engine.RegisterScene("Fire", BuildFireScene);
    engine.RegisterScene("Fire_TanSuo", [](eng::Scene& s) { AudioManager::Create(&s.CreateRoot("TanSuo")); });
    engine.StartScene("Fire_TanSuo");
    BaseManager::LoadBaseMessage();
    firerun::Player(30, 0);
    double game = 0;
    for (auto _ : state) {
        firerun::HandOver(firerun::FiveVersusFive(30));
        engine.LoadScene("Fire");
        const eng::Micros start = engine.clock().NowUs();
        while (eng::ActiveSceneName() != "Fire" || engine.clock().NowUs() == start) engine.TickMany(1, eng::kFixedStepUs);
        while (eng::ActiveSceneName() == "Fire" && eng::MicrosToSeconds(engine.clock().NowUs() - start) < kMaxFightSeconds)
            engine.TickMany(kBatch, eng::kFixedStepUs);
        game += eng::MicrosToSeconds(engine.clock().NowUs() - start);
    }
    state.counters["game_s_per_wall_s"] = benchmark::Counter(game, benchmark::Counter::kIsRate);
    state.counters["game_s_per_fight"] = game / static_cast<double>(state.iterations());
    CunDangManager::currTanSuoModel_temp = nullptr;
    CunDangManager::currFireJieSuan_temp = nullptr;
    CunDangManager::currUserObj = nullptr;
}

}  // namespace

BENCHMARK(BM_FireFight_Batched)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
