// Start-up costs.
//
//   BM_ProcessStartHeadless  the game binary started headless with an empty data folder and
//                            run until its start screen's first frame: process start to exit.
//   BM_ContentLoad           the built-in tables loaded from nothing, as the start does once.
#include <benchmark/benchmark.h>

#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "content/BaseManager.h"

namespace {

namespace fs = std::filesystem;

void BM_ProcessStartHeadless(benchmark::State& state) {
    const fs::path game = benchgame::GameBinary();
    if (!fs::exists(game)) {
        state.SkipWithError(("no game binary at " + game.string()).c_str());
        return;
    }
    const fs::path dir = fs::temp_directory_path() / "canglan_bench_start";
    const std::vector<std::string> flags = {"--headless", "--seconds", "0", "--seed", "1",
                                            "--data-dir", dir.string(), "--time-url", ""};
    for (auto _ : state) {
        state.PauseTiming();
        std::error_code ec;
        fs::remove_all(dir, ec);  // a first start each time, not a returning player's
        state.ResumeTiming();
        const pid_t pid = benchgame::Spawn(flags);
        int status = 0;
        if (pid == 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game did not start and end cleanly");
            break;
        }
    }
}

void BM_ContentLoad(benchmark::State& state) {
    for (auto _ : state) {
        BaseManager::list_Skill_BeiDong = nullptr;
        BaseManager::list_Skill_ZhuDong = nullptr;
        BaseManager::list_BuJianBase = nullptr;
        BaseManager::list_BuJianQiHunNengLi = nullptr;
        BaseManager::list_GoodsBase = nullptr;
        BaseManager::list_SuiCongGoodsBase = nullptr;
        BaseManager::list_Map = nullptr;
        BaseManager::list_JuQing = nullptr;
        BaseManager::list_GoodsZhiZao = nullptr;
        BaseManager::LoadBaseMessage();
        benchmark::DoNotOptimize(BaseManager::list_Map.get());
    }
}

}  // namespace

BENCHMARK(BM_ProcessStartHeadless)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_ContentLoad)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
