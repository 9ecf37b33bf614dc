// Whole 5-vs-5 fights of level-30 monsters through scene "Fire", headless, to the end banner's
// scene switch. The counter "x_real_time" is game seconds per wall second. One case ticks
// headless frames of 1/60 s as the harness does; the other gives each frame many fixed steps.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "battle/FireModelManager.h"
#include "battle/FireScene.h"
#include "content/BaseManager.h"
#include "content/GuaiWuManager.h"
#include "core/CunDangManager.h"
#include "core/AudioManager.h"
#include "core/PoolMgr.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace {

// Shared by the player, the fighters on both sides and the stage record.
constexpr int kLevel = 30;
// Game seconds, not wall seconds: a fight that never leaves the scene stops here and still counts
// with the time it reached.
constexpr double kCapSeconds = 600.0;

Ref<GuaiWu> Fighter(const std::string& name) {
    return GuaiWuManager::GetGuaiWuByGuaiWuMsg("通用战士|人类|中", name, "普通", kLevel, nullptr, nullptr, 1.0f, false);
}

// Puts the user, the run record and an empty result into the static fields of CunDangManager. They
// are new objects for each fight, so nothing an earlier fight changed in its own carries over.
void PrepareRun() {
    auto user = New<User>();
    user->ULevel = kLevel;
    user->UGameSetObj = New<User::UGameSet>();
    user->UGameSetObj->Value_KaiQiLingXia = 0;
    user->UGameSetObj->Value_GuanBiLingXia = 100;
    CunDangManager::currUserObj = user;
    auto run = New<FireModel::TanSuoModel>();
    run->CurrNengLiNameList = NewList<Str>();
    run->CurrFireModelObj = FireModelManager::GetFireModelByGuaiWuObj(Fighter("主角"), "我", nullptr);
    run->CurrChengYuanList = NewList<Ref<GuaiWu>>();
    // The leader and these four, named 伙伴1 to 伙伴4, make the player's side of five.
    for (int i = 0; i < 4; ++i) run->CurrChengYuanList->push_back(Fighter("伙伴" + std::to_string(i + 1)));
    auto group = New<GuanQiaModel::GuaiWuFenBuModel>();
    group->GName_Base = "通用战士|人类|中";
    group->GName = "兵";
    group->GType = "普通";
    group->GLevel = kLevel;
    // One group of five in a single wave is the whole enemy side.
    group->GCount = 5;
    group->GJiaCheng = 1.0f;
    auto wave = New<GuanQiaModel::GuanQiaRecordModel>();
    wave->RGuaiWuFenBuList = NewList<Ref<GuanQiaModel::GuaiWuFenBuModel>>({group});
    run->CurrGuanQiaObj = New<GuanQiaModel>();
    run->CurrGuanQiaObj->GuanQiaName = "荒野";
    run->CurrGuanQiaObj->GuanQiaNanDu = 2;
    run->CurrGuanQiaObj->GuanQiaLevel = kLevel;
    run->CurrGuanQiaObj->GuanQiaRecordList = NewList<Ref<GuanQiaModel::GuanQiaRecordModel>>({wave});
    CunDangManager::currTanSuoModel_temp = run;
    CunDangManager::currFireJieSuan_temp = New<FireModel::FireJieSuanModel>();
}

// One fight; returns the game seconds it took.
double OneFight(eng::Micros frameUs, std::uint64_t seed) {
    // The pool is a singleton and outlives each fight's engine, so it is emptied before the next
    // engine is made.
    PoolMgr::GetInstrance().poolDic.clear();
    PoolMgr::GetInstrance().poolObj.Reset();
    AudioManager::ForgetForTest();  // the music on before draws from the stream
    // Seeded before PrepareRun, so that any draw made while the fighters are built comes from this
    // seed too.
    eng::SetGameSeed(seed);
    PrepareRun();
    eng::Engine e;
    e.RegisterScene("Fire", BuildFireScene);
    // A bare target for the scene switch at the end of the fight. The loop below only waits for
    // the active scene to stop being "Fire".
    e.RegisterScene("Fire_TanSuo", [](eng::Scene& s) { s.CreateRoot("TanSuo"); });
    e.StartScene("Fire");
    while (eng::ActiveSceneName() == "Fire" && eng::MicrosToSeconds(e.clock().NowUs()) < kCapSeconds) e.Tick(frameUs);
    // The engine is local to this fight, so its clock is read as the length with no start to
    // subtract.
    return eng::MicrosToSeconds(e.clock().NowUs());
}

void Fights(benchmark::State& state, eng::Micros frameUs) {
    const auto dir = std::filesystem::temp_directory_path() / "canglan_bench_fight";
    eng::Files::SetDataDir(dir);
    eng::Log::SetEcho(false);
    BaseManager::LoadBaseMessage();
    double game = 0, wall = 0;
    // Counts up from 1 in each call, so both cases go through the same seeds in the same order,
    // one per iteration.
    std::uint64_t seed = 1;
    for (auto _ : state) {
        // The wall time covers all of OneFight, with the record, the scene build and the engine's
        // teardown.
        const auto t0 = std::chrono::steady_clock::now();
        game += OneFight(frameUs, seed++);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    // Totals are divided, not per-fight ratios averaged: 180 game seconds in 0.5 wall seconds give
    // 360.
    state.counters["x_real_time"] = wall > 0 ? game / wall : 0;
    state.counters["game_s_per_fight"] = game / static_cast<double>(state.iterations());
}

void BM_EngineFight_Frames60(benchmark::State& state) { Fights(state, eng::kHeadlessFrameUs); }
// The scene name is checked only between ticks, so here the end is noticed up to a batch of 50
// steps late.
void BM_EngineFight_Steps50PerFrame(benchmark::State& state) { Fights(state, 50 * eng::kFixedStepUs); }

}  // namespace

BENCHMARK(BM_EngineFight_Frames60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineFight_Steps50PerFrame)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
