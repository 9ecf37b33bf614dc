// A fight does not depend on how many fixed steps share a frame: headless runs may hand the
// engine long frames (many steps, one frame update, no picture between) and a seeded fight
// still ends the same way with the same rewards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/FireModelManager.h"
#include "battle/FireScene.h"
#include "content/BaseManager.h"
#include "content/GuaiWuManager.h"
#include "core/AudioManager.h"
#include "core/PoolMgr.h"
#include "core/core_test_support.h"
#include "engine/Random.h"

namespace {

constexpr int kLevel = 30;

Ref<GuaiWu> Fighter(const std::string& name) {
    return GuaiWuManager::GetGuaiWuByGuaiWuMsg("通用战士|人类|中", name, "普通", kLevel, nullptr, nullptr, 1.0f, false);
}

// Five of the player's side against a wave of five, all level 30.
Ref<FireModel::TanSuoModel> FiveAgainstFive() {
    auto run = New<FireModel::TanSuoModel>();
    run->CurrNengLiNameList = NewList<Str>();
    run->CurrFireModelObj = FireModelManager::GetFireModelByGuaiWuObj(Fighter("主角"), "我", nullptr);
    run->CurrChengYuanList = NewList<Ref<GuaiWu>>();
    for (int i = 0; i < 4; ++i) run->CurrChengYuanList->push_back(Fighter("伙伴" + std::to_string(i + 1)));
    auto group = New<GuanQiaModel::GuaiWuFenBuModel>();
    group->GName_Base = "通用战士|人类|中";
    group->GName = "兵";
    group->GType = "普通";
    group->GLevel = kLevel;
    group->GCount = 5;
    group->GJiaCheng = 1.0f;
    auto wave = New<GuanQiaModel::GuanQiaRecordModel>();
    wave->RGuaiWuFenBuList = NewList<Ref<GuanQiaModel::GuaiWuFenBuModel>>({group});
    run->CurrGuanQiaObj = New<GuanQiaModel>();
    run->CurrGuanQiaObj->GuanQiaName = "荒野";
    run->CurrGuanQiaObj->GuanQiaNanDu = 2;
    run->CurrGuanQiaObj->GuanQiaLevel = kLevel;
    run->CurrGuanQiaObj->GuanQiaRecordList = NewList<Ref<GuanQiaModel::GuanQiaRecordModel>>({wave});
    return run;
}

struct Outcome {
    std::string result, message;
    int heroHp = 0, exp = 0, energy = 0, kills = 0;
    double seconds = 0;
};

class FireStepsPerFrameTest : public coretest::DataDirTest {
protected:
    Outcome Fight(std::uint64_t seed, eng::Micros frameUs) {
        PoolMgr::GetInstrance().poolDic.clear();
        PoolMgr::GetInstrance().poolObj.Reset();
        AudioManager::ForgetForTest();  // the music on before draws from the stream
        BaseManager::LoadBaseMessage();  // before the seed: the first load draws from the stream
        eng::SetGameSeed(seed);
        auto user = New<User>();
        user->ULevel = kLevel;
        user->UGameSetObj = New<User::UGameSet>();
        user->UGameSetObj->Value_KaiQiLingXia = 0;
        user->UGameSetObj->Value_GuanBiLingXia = 100;
        CunDangManager::currUserObj = user;
        const auto run = FiveAgainstFive();
        const auto jieSuan = New<FireModel::FireJieSuanModel>();
        CunDangManager::currTanSuoModel_temp = run;
        CunDangManager::currFireJieSuan_temp = jieSuan;
        Outcome o;
        {
            eng::Engine e;
            e.RegisterScene("Fire", BuildFireScene);
            e.RegisterScene("Fire_TanSuo", [](eng::Scene& s) { s.CreateRoot("TanSuo"); });
            e.StartScene("Fire");
            while (eng::ActiveSceneName() == "Fire" && e.clock().NowUs() < eng::SecondsToMicros(900)) e.Tick(frameUs);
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

TEST_F(FireStepsPerFrameTest, ASeededFightEndsTheSameWithManyStepsPerFrame) {
    for (std::uint64_t seed : {3u}) {
        const Outcome one = Fight(seed, eng::kFixedStepUs);
        ASSERT_FALSE(one.result.empty()) << "seed " << seed << ": the fight did not end in " << one.seconds << " s";
        for (eng::Micros frame : {10 * eng::kFixedStepUs, 50 * eng::kFixedStepUs}) {
            const Outcome many = Fight(seed, frame);
            SCOPED_TRACE("seed " + std::to_string(seed) + ", frame of " + std::to_string(frame) + " us");
            EXPECT_EQ(many.result, one.result);
            EXPECT_EQ(many.message, one.message);
            EXPECT_EQ(many.heroHp, one.heroHp);
            EXPECT_EQ(many.exp, one.exp);
            EXPECT_EQ(many.energy, one.energy);
            EXPECT_EQ(many.kills, one.kills);
        }
    }
}

}  // namespace
