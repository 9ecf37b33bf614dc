// A whole fight through the real scene "Fire", headless: five against five at level 30, every
// combatant with its catalogue skills, from the hand-over of the run record until the result
// banner has loaded the run screen.
//
//   BM_FireFirstBuild  the very first build of the scene in this process (run it first: it is
//                      registered first and runs once); build_ms is the scene's start, including
//                      the first frame, after a run screen has set up the sounds as the start
//                      scene does in the game (sound_setup_ms, paid once per process).
//   BM_FireBuild       the same build again, once the process has built one.
//   BM_FireFight       fights run to their end; game_s_per_wall_s is simulated seconds per second
//                      of wall time, game_s_per_fight the length of one fight.
//   BM_FireMemory      many fights in a row (1,000, or CANGLAN_FIRE_FIGHTS); rss_growth_kb is how
//                      much the resident memory grew from the 100th fight to the last (flat
//                      memory stays near 0).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "../tests/battle/fire_run_support.h"
#include "battle/FireScene.h"
#include "content/BaseManager.h"
#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "core/PoolMgr.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace {

double MillisSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

constexpr double kMaxFightSeconds = 600.0;

long ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// An engine with the battle scene and an empty run screen, a player at level 30 and the
// content catalogues loaded as the start scene loads them.
class Arena {
public:
    Arena() {
        eng::Log::SetEcho(false);
        engine_.RegisterScene("Fire", BuildFireScene);
        // Every scene of the game places the sound player; the process's first one makes the
        // sounds (the start scene's, in the game), which the battle's builds then find made.
        engine_.RegisterScene("Fire_TanSuo", [](eng::Scene& s) { AudioManager::Create(&s.CreateRoot("TanSuo")); });
        const auto t0 = std::chrono::steady_clock::now();
        engine_.StartScene("Fire_TanSuo");
        soundSetUpMs = MillisSince(t0);
        BaseManager::LoadBaseMessage();
        firerun::Player(30, 0);
    }
    ~Arena() {
        CunDangManager::currTanSuoModel_temp = nullptr;
        CunDangManager::currFireJieSuan_temp = nullptr;
        CunDangManager::currUserObj = nullptr;
    }

    // Hands over a fresh five-against-five record and loads the fight (its first frame included).
    void Build() {
        firerun::HandOver(firerun::FiveVersusFive(30));
        engine_.LoadScene("Fire");
        engine_.Tick(eng::kHeadlessFrameUs);
    }
    // Runs the fight to the run screen; the game seconds it took.
    double FightToTheEnd() {
        double seconds = 1.0 / 60.0;
        while (eng::ActiveSceneName() == "Fire" && seconds < kMaxFightSeconds) {
            engine_.Tick(eng::kHeadlessFrameUs);
            seconds += 1.0 / 60.0;
        }
        return seconds;
    }

    double soundSetUpMs = 0;

private:
    eng::Engine engine_;
};

long FightsForMemory() {
    const char* n = std::getenv("CANGLAN_FIRE_FIGHTS");
    const long fights = n ? std::strtol(n, nullptr, 10) : 0;
    return fights > 100 ? fights : 1000;
}

void BM_FireFirstBuild(benchmark::State& state) {
    for (auto _ : state) {
        Arena arena;
        const auto t0 = std::chrono::steady_clock::now();
        arena.Build();
        state.counters["build_ms"] = MillisSince(t0);
        state.counters["sound_setup_ms"] = arena.soundSetUpMs;
    }
}

void BM_FireBuild(benchmark::State& state) {
    Arena arena;
    arena.Build();
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        arena.Build();
        total += MillisSince(t0);
    }
    state.counters["build_ms"] = total / static_cast<double>(state.iterations());
}

void BM_FireFight(benchmark::State& state) {
    eng::ScopedGameRandom seeded(std::make_shared<eng::SeededRandom>(30));
    Arena arena;
    double game = 0;
    for (auto _ : state) {
        arena.Build();
        game += arena.FightToTheEnd();
    }
    state.counters["game_s_per_wall_s"] = benchmark::Counter(game, benchmark::Counter::kIsRate);
    state.counters["game_s_per_fight"] = game / static_cast<double>(state.iterations());
}

void BM_FireMemory(benchmark::State& state) {
    eng::ScopedGameRandom seeded(std::make_shared<eng::SeededRandom>(31));
    const int fights = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Arena arena;
        long at100 = 0;
        for (int i = 1; i <= fights; ++i) {
            arena.Build();
            arena.FightToTheEnd();
            if (i == 100) at100 = ResidentKb();
        }
        state.counters["rss_growth_kb"] = static_cast<double>(ResidentKb() - at100);
        std::size_t pooled = 0;
        for (const auto& [path, objects] : PoolMgr::GetInstrance().poolDic) pooled += objects.size();
        state.counters["pooled_objects"] = static_cast<double>(pooled);
    }
}

}  // namespace

BENCHMARK(BM_FireFirstBuild)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FireBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FireFight)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FireMemory)->Arg(FightsForMemory())->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_MAIN();
