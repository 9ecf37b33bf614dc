// A seeded fight ends the same way with the same rewards whether every fixed step has a frame
// of its own that is laid out, or many frames of a step each run between two layout passes, as
// headless runs may do (no picture between them).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/FireScene.h"
#include "content/BaseManager.h"
#include "fire_run_support.h"
#include "core/AudioManager.h"
#include "core/PoolMgr.h"
#include "core/core_test_support.h"
#include "engine/Random.h"

namespace {

constexpr int kLevel = 30;

struct Outcome {
    std::string result, message;
    int heroHp = 0, exp = 0, energy = 0, kills = 0;
    double seconds = 0;
};

class FireStepsPerFrameTest : public coretest::DataDirTest {
protected:
    // `batch` frames of one fixed step each between two layout passes.
    Outcome Fight(std::uint64_t seed, int batch) {
        PoolMgr::GetInstrance().poolDic.clear();
        PoolMgr::GetInstrance().poolObj.Reset();
        AudioManager::ForgetForTest();  // the music on before draws from the stream
        BaseManager::LoadBaseMessage();  // before the seed: the first load draws from the stream
        eng::SetGameSeed(seed);
        firerun::Player(kLevel, 0);
        const auto run = firerun::FiveVersusFive(kLevel);
        const auto jieSuan = firerun::HandOver(run);
        Outcome o;
        {
            eng::Engine e;
            e.RegisterScene("Fire", BuildFireScene);
            e.RegisterScene("Fire_TanSuo", [](eng::Scene& s) { s.CreateRoot("TanSuo"); });
            e.StartScene("Fire");
            while (eng::ActiveSceneName() == "Fire" && e.clock().NowUs() < eng::SecondsToMicros(900))
                e.TickMany(batch, eng::kFixedStepUs);
            o.seconds = eng::MicrosToSeconds(e.clock().NowUs());
        }
        o.result = jieSuan->Result.str();
        o.message = jieSuan->MsgJieSuan.str();
        o.heroHp = run->CurrFireModelObj->FXue_curr;
        o.exp = run->CurrJingYanVal;
        o.energy = run->CurrNengLingVal;
        if (jieSuan->GuaiWuList)
            for (const auto& k : *jieSuan->GuaiWuList) o.kills += k ? k->Count : 0;
        CunDangManager::currTanSuoModel_temp = nullptr;
        CunDangManager::currFireJieSuan_temp = nullptr;
        return o;
    }
};

TEST_F(FireStepsPerFrameTest, ASeededFightEndsTheSameWithManyStepsPerLayout) {
    const std::uint64_t seed = 3;
    const Outcome one = Fight(seed, 1);
    ASSERT_FALSE(one.result.empty()) << "the fight did not end in " << one.seconds << " s";
    for (int batch : {10, 50}) {
        const Outcome many = Fight(seed, batch);
        SCOPED_TRACE(std::to_string(batch) + " steps between layout passes");
        EXPECT_EQ(many.result, one.result);
        EXPECT_EQ(many.message, one.message);
        EXPECT_EQ(many.heroHp, one.heroHp);
        EXPECT_EQ(many.exp, one.exp);
        EXPECT_EQ(many.energy, one.energy);
        EXPECT_EQ(many.kills, one.kills);
    }
}

}  // namespace
