// Start-up costs.
//
//   BM_ProcessStartHeadless  the game binary started headless with an empty data folder and
//                            run until its start screen's first frame: process start to exit.
//   BM_ContentLoad           the built-in tables loaded from nothing, as the start does once.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/BaseManager.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The game binary sits one folder above the benchmarks in the build tree.
fs::path GameBinary() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return self.parent_path().parent_path() / "canglan";
}

void BM_ProcessStartHeadless(benchmark::State& state) {
    const fs::path game = GameBinary();
    if (!fs::exists(game)) {
        state.SkipWithError(("no game binary at " + game.string()).c_str());
        return;
    }
    const fs::path dir = fs::temp_directory_path() / "canglan_bench_start";
    std::vector<std::string> args = {game.string(), "--headless", "--seconds", "0", "--seed", "1",
                                     "--data-dir", dir.string(), "--time-url", ""};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", 1, 0);
    for (auto _ : state) {
        state.PauseTiming();
        std::error_code ec;
        fs::remove_all(dir, ec);  // a first start each time, not a returning player's
        state.ResumeTiming();
        pid_t pid = 0;
        int status = 0;
        if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) != 0 || waitpid(pid, &status, 0) != pid ||
            !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game did not start and end cleanly");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&quiet);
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
