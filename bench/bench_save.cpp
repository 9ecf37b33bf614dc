// The whole-slot save of a played slot (about 200 KB over eight files) against the least any
// safe save must do: the same bytes, each file written to a temporary, synced and renamed.
// The run ends with the ratio of the two; the save aims to stay within 1.25 of the raw write.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <vector>

#include "content/BaseManager.h"
#include "core/CunDangManager.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace {

namespace fs = std::filesystem;

const char* const kRecordFiles[] = {"currUserObj",  "currUserGuaiWuList",   "currTanSuoList", "currBuJianList",
                                    "currGoodsList", "currSuiCongGoodsList", "currWorkList",   "currQiHunList"};

// A data folder on the disk the game saves to (not a memory file system, where syncs are free).
fs::path BenchDir() {
    const fs::path dir = fs::current_path() / "bench-save-data";
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Slot 1 with a bag and a follower list as a long game leaves them.
void StartPlayedSlot() {
    eng::Files::SetDataDir(BenchDir());
    BaseManager::LoadBaseMessage();
    if (!CunDangManager::LoadChuShiMessage("cundang1").ok) throw std::runtime_error("no slot to save");
    for (int i = 0; i < 1200; ++i) {
        auto g = New<Goods>();
        g->GName = "物品" + std::to_string(i);
        g->GCount = i;
        CunDangManager::currGoodsList->push_back(g);
    }
    for (int i = 0; i < 120; ++i) CunDangManager::currUserGuaiWuList->push_back(New<User::UGuaiWuModel>());
    CunDangManager::SaveCunDang();
}

struct Session {
    eng::Engine engine;
    Session() {
        eng::Log::SetEcho(false);
        engine.RegisterScene("Main", [](eng::Scene&) {});
        engine.StartScene("Main");
        StartPlayedSlot();
    }
};

Session& TheSession() {
    static Session s;
    return s;
}

void BM_WholeSlotSave(benchmark::State& state) {
    TheSession();
    for (auto _ : state) CunDangManager::SaveCunDang();
}

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A new temporary each time, as the game's writer makes one.
void RawWrite(const fs::path& target, const std::string& bytes) {
    static unsigned counter = 0;
    const fs::path temp = target.string() + ".raw-" + std::to_string(counter++);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || ::fsync(fd) != 0) {
        throw std::runtime_error("raw write failed");
    }
    ::close(fd);
    if (::rename(temp.c_str(), target.c_str()) != 0) throw std::runtime_error("raw rename failed");
}

void BM_RawWriteOfTheSameBytes(benchmark::State& state) {
    TheSession();
    const fs::path slot = eng::Files::DataDir() / "cundang1";
    std::map<fs::path, std::string> files;
    std::size_t total = 0;
    for (const char* f : kRecordFiles) {
        const fs::path p = slot / (std::string(f) + ".json");
        files[p] = ReadAll(p);
        total += files[p].size();
    }
    for (auto _ : state) {
        for (const auto& [path, bytes] : files) RawWrite(path, bytes);
    }
    state.counters["slot_bytes"] = static_cast<double>(total);
}

// Keeps the mean time of each benchmark over its repetitions, to print the ratio after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type == Run::RT_Iteration && r.iterations > 0) {
                Sum& s = sums_[r.run_name.function_name];
                s.seconds += r.real_accumulated_time;
                s.iterations += static_cast<double>(r.iterations);
            }
        }
    }
    double Time(const std::string& name) const {
        auto it = sums_.find(name);
        return it == sums_.end() ? 0 : it->second.seconds / it->second.iterations;
    }

private:
    struct Sum {
        double seconds = 0, iterations = 0;
    };
    std::map<std::string, Sum> sums_;
};

}  // namespace

// Repeated and interleaved, so a burst of other disk traffic weighs on both sides alike.
BENCHMARK(BM_WholeSlotSave)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Repetitions(6);
BENCHMARK(BM_RawWriteOfTheSameBytes)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Repetitions(6);

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);  // a flag given on the command line still wins
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double save = reporter.Time("BM_WholeSlotSave");
    const double raw = reporter.Time("BM_RawWriteOfTheSameBytes");
    if (save > 0 && raw > 0) std::cout << "whole-slot save / raw write of the same bytes: " << save / raw << "x\n";
    fs::remove_all(fs::current_path() / "bench-save-data");
    benchmark::Shutdown();
    return 0;
}
