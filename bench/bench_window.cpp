// The game in a real window (scripts/bench.sh runs this under xvfb-run).
//
//   BM_WindowStartScreen  the share of one core the game binary takes, untouched on the start screen
//   BM_WindowHub          the same on the hub of a prepared slot, reached by a --play journey
//   BM_WindowFight        the same during a fight of that slot's first exploration
//   BM_SmallWindowRmse    a 360x640 window's start screen against the full canvas area-averaged
//                         to that size: the normalised root mean square error of the colours
//   BM_WindowHubLoop      the share of a core on the same hub as the game's own loop runs it
//
// The shares are read from /proc/<pid>/stat (user and system time) over a few seconds, once the
// game has got where it is measured; the game's own time, not the display server's. A journey
// ticks and draws every 1/60 s (its frames are those of the headless runs), so the hub and the
// fight measure more frames than the game's own loop makes there: an upper bound of its share.
#include <benchmark/benchmark.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "GameProcess.h"
#include "app/GameSession.h"
#include "app/Harness.h"
#include "engine/Png.h"
#include "engine/Renderer.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kSettleSeconds = 1.5;   // after the game got there, before measuring
constexpr double kMeasureSeconds = 4.0;
constexpr double kReachSeconds = 60.0;   // the longest a journey may take to get there

const std::string kSlot1 = "Canvas/Panel_begin/Image_content/Image_cundang1/comButton";
const std::string kArea = "Canvas/Panel_main/Canvas/Image_content/Image_AreaMessage/";
// The prepared slot's finished tasks are announced on entry; the player closes the list.
const std::string kCloseTasks = "click Canvas/Panel_WorkList/Image_close\nwait 0.5\n";
const std::string kHuDong = "Canvas/Panel_TanSuo/Canvas/Image_content/content_hudong/";

using benchgame::GameBinary;

fs::path Folder(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / ("canglan_bench_window_" + name);
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir / "data");
    return dir;
}

// A folder whose slot 1 is the prepared slot the journeys start from.
fs::path PreparedFolder(const std::string& name) {
    const fs::path dir = Folder(name);
    fs::copy(fs::path(CANGLAN_E2E_DATA) / "taming_slot", dir / "data" / "cundang1", fs::copy_options::recursive);
    return dir;
}

pid_t Launch(std::vector<std::string> flags) {
    flags.insert(flags.begin(), {"--seed", "1", "--time-url", ""});
    return benchgame::Spawn(flags);
}

// User plus system time of the process in clock ticks; negative once it is gone.
long long CpuTicks(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t close = all.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(all.substr(close + 2));
    std::string skip;
    for (int i = 3; i < 14; ++i) fields >> skip;  // state .. cmajflt: fields 3 to 13
    long long utime = 0, stime = 0;
    if (!(fields >> utime >> stime)) return -1;
    return utime + stime;
}

bool Alive(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == 0;
}

void End(pid_t pid) {
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
}

// Waits for `marker` (none: only the settling time), then the share of a core over the measure.
double CoreShare(pid_t pid, const fs::path& marker, std::string& error) {
    const auto reachBy = Clock::now() + std::chrono::duration<double>(kReachSeconds);
    while (!marker.empty() && !fs::exists(marker)) {
        if (!Alive(pid) || Clock::now() > reachBy) {
            error = "the game did not get to " + marker.filename().string();
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(kSettleSeconds));
    const long long t0 = CpuTicks(pid);
    const auto w0 = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(kMeasureSeconds));
    const long long t1 = CpuTicks(pid);
    const double wall = std::chrono::duration<double>(Clock::now() - w0).count();
    if (t0 < 0 || t1 < 0 || !Alive(pid)) {
        error = "the game ended while it was measured";
        return -1;
    }
    return 100.0 * static_cast<double>(t1 - t0) / static_cast<double>(sysconf(_SC_CLK_TCK)) / wall;
}

bool HaveDisplay(benchmark::State& state) {
    if (std::getenv("DISPLAY")) return true;
    state.SkipWithError("no display: run under xvfb-run");
    return false;
}

bool CanRun(benchmark::State& state) {
    if (!HaveDisplay(state)) return false;
    if (!fs::exists(GameBinary())) {
        state.SkipWithError(("no game binary at " + GameBinary().string()).c_str());
        return false;
    }
    return true;
}

void Measure(benchmark::State& state, const std::vector<std::string>& flags, const fs::path& marker) {
    if (!CanRun(state)) return;
    for (auto _ : state) {
        const pid_t pid = Launch(flags);
        if (pid == 0) {
            state.SkipWithError("the game did not start");
            return;
        }
        std::string error;
        const double share = CoreShare(pid, marker, error);
        End(pid);
        if (share < 0) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.counters["core_pct"] = share;
    }
}

// A journey into the prepared slot's hub, its task list closed, that leaves `marker` when it is there, then `then`.
fs::path Journey(const fs::path& dir, const std::string& then, const fs::path& marker) {
    const std::string script = "click " + kSlot1 + "\nscene Main 5\nwait 3\n" + kCloseTasks + then + "shot " + marker.string() +
                               "\nwait 60\n";
    const fs::path play = dir / "bench.play";
    std::ofstream(play, std::ios::binary) << script;
    return play;
}

void BM_WindowStartScreen(benchmark::State& state) {
    const fs::path dir = Folder("start");
    Measure(state, {"--seconds", "30", "--data-dir", (dir / "data").string()}, {});
}

void BM_WindowHub(benchmark::State& state) {
    const fs::path dir = PreparedFolder("hub");
    const fs::path marker = dir / "hub.png";
    const fs::path play = Journey(dir, "", marker);
    Measure(state, {"--play", play.string(), "--data-dir", (dir / "data").string()}, marker);
}

void BM_WindowFight(benchmark::State& state) {
    const fs::path dir = PreparedFolder("fight");
    const fs::path marker = dir / "fight.png";
    const std::string toFight = "click " + kArea + "Scroll View_YaoSu/Viewport/Content/#0\nwait 0.1\nclick " + kArea +
                                "btn_beginTanSuo\nscene Fire_TanSuo 5\nwait 0.5\nclick " + kHuDong +
                                "comButton3\nscene Fire 5\n";
    const fs::path play = Journey(dir, toFight, marker);
    Measure(state, {"--play", play.string(), "--data-dir", (dir / "data").string()}, marker);
}

// The normalised root mean square error of the colours of `small` against `full` area-averaged
// to its size (whole blocks: the sizes divide).
double BlockRmse(const eng::RgbaImage& full, const eng::RgbaImage& small) {
    const int k = full.width / small.width;
    double sum = 0;
    for (int y = 0; y < small.height; ++y)
        for (int x = 0; x < small.width; ++x)
            for (int ch = 0; ch < 3; ++ch) {
                double mean = 0;
                for (int dy = 0; dy < k; ++dy)
                    for (int dx = 0; dx < k; ++dx)
                        mean += full.rgba[(static_cast<std::size_t>(y * k + dy) * full.width + x * k + dx) * 4 + ch];
                mean /= k * k;
                const double d = (mean - small.rgba[(static_cast<std::size_t>(y) * small.width + x) * 4 + ch]) / 255.0;
                sum += d * d;
            }
    return std::sqrt(sum / (3.0 * small.width * small.height));
}

// A session of this process on the data of `dir`, started, drawing into a window of its own.
struct WindowedSession {
    app::GameSession session;
    std::unique_ptr<eng::Renderer> window;
    std::string error;

    WindowedSession(const fs::path& dir, int width, int height) : session(Options(dir)) {
        eng::RendererOptions wo;
        wo.kind = eng::RendererKind::Window;
        wo.windowWidth = width;
        wo.windowHeight = height;
        window = eng::CreateRenderer(wo, error);
        if (window && !session.Start()) window.reset();
        if (window) session.SetWindow(window.get());
    }
    static app::SessionOptions Options(const fs::path& dir) {
        app::SessionOptions so;
        so.dataDir = dir / "data";
        so.seed = 1;
        so.timeUrl = "";
        return so;
    }
};

void BM_SmallWindowRmse(benchmark::State& state) {
    if (!HaveDisplay(state)) return;
    const fs::path dir = Folder("rmse");
    for (auto _ : state) {
        WindowedSession w(dir, 360, 640);
        eng::RendererOptions oo;
        oo.kind = eng::RendererKind::Offscreen;
        auto canvas = w.window ? eng::CreateRenderer(oo, w.error) : nullptr;
        if (!canvas) {
            state.SkipWithError(("no window: " + w.error).c_str());
            return;
        }
        for (int i = 0; i < 60; ++i) w.session.Frame(eng::kHeadlessFrameUs);
        const std::string small = (dir / "window-360x640.png").string(), full = (dir / "canvas.png").string();
        w.window->SaveScreenshot(small);
        w.session.engine().Draw(*canvas);
        canvas->SaveScreenshot(full);
        eng::RgbaImage a, b;
        std::string error;
        if (!eng::LoadPng(full, a, error) || !eng::LoadPng(small, b, error) || b.width != 360 || b.height != 640) {
            state.SkipWithError(("no pictures to compare: " + error).c_str());
            return;
        }
        state.counters["rmse"] = BlockRmse(a, b);
    }
}

// The hub as the game's own loop runs it rather than a journey's frames: the prepared slot
// entered by clicks in a window of this process, then left alone.
void BM_WindowHubLoop(benchmark::State& state) {
    if (!HaveDisplay(state)) return;
    const fs::path dir = PreparedFolder("hubloop");
    for (auto _ : state) {
        WindowedSession w(dir, 540, 960);
        if (!w.window) {
            state.SkipWithError(("no window: " + w.error).c_str());
            return;
        }
        app::Harness h(w.session);
        h.Frame();
        app::Harness::Outcome entered = h.Click(kSlot1);
        h.Advance(3);
        if (entered) entered = h.Click("Canvas/Panel_WorkList/Image_close");
        h.Advance(0.5);
        if (!entered || h.SceneName() != "Main") {
            state.SkipWithError(("the journey did not reach the hub: " + entered.why).c_str());
            return;
        }
        const auto run = [&](double seconds) {
            w.session.RunWindow(w.session.engine().clock().FrameTimeUs() + eng::SecondsToMicros(seconds));
        };
        run(kSettleSeconds);
        const long long t0 = CpuTicks(getpid());
        const auto w0 = Clock::now();
        run(kMeasureSeconds);
        const double wall = std::chrono::duration<double>(Clock::now() - w0).count();
        state.counters["core_pct"] =
            100.0 * static_cast<double>(CpuTicks(getpid()) - t0) / static_cast<double>(sysconf(_SC_CLK_TCK)) / wall;
    }
}

}  // namespace

BENCHMARK(BM_WindowStartScreen)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowHub)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowFight)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmallWindowRmse)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowHubLoop)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
