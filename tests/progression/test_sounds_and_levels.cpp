// Experience and levels, and training coins: the two rules that also play a sound.
#include <algorithm>

#include "core/AudioManager.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "progression/UserManager.h"
#include "progression_test_support.h"

namespace {

using progtest::ProgressionTest;

// A running engine with the game's sound player, recording what it plays.
class WithSound : public ProgressionTest {
protected:
    // The order matters. The recorder is installed and any earlier AudioManager forgotten before
    // the scene creates a new one. One tick lets the scene start, and clearing the events last
    // keeps start-up sounds out of the counts.
    void SetUp() override {
        ProgressionTest::SetUp();
        eng::Audio::Use(std::make_unique<eng::RecordingAudio>());
        AudioManager::ForgetForTest();
        engine_ = std::make_unique<eng::Engine>();
        engine_->RegisterScene("Main", [](eng::Scene&) { AudioManager::Create(); });
        engine_->StartScene("Main");
        engine_->Tick(eng::kHeadlessFrameUs);
        Recording().events.clear();
    }
    void TearDown() override {
        // The engine goes first, and with it the scene that created the AudioManager, before the
        // manager is forgotten.
        engine_.reset();
        AudioManager::ForgetForTest();
        ProgressionTest::TearDown();
    }
    // Dereferences the installed recorder, so it may be used only after SetUp has put one in
    // place.
    static eng::RecordingAudio& Recording() { return *eng::Audio::Recording(); }
    static long Plays(const std::string& clip) {
        const std::vector<std::string> played = Recording().Played();
        return std::count(played.begin(), played.end(), clip);
    }

private:
    std::unique_ptr<eng::Engine> engine_;
};

using Levels = WithSound;

TEST_F(Levels, ExperienceNeedGrowsWithTheSquareOfTheLevel) {
    // Both figures fit 8 * level * level + 100: level 6 needs 288 + 100 = 388, level 59 needs
    // 27848 + 100 = 27948.
    EXPECT_EQ(UserManager::GetMaxJingYan(), 388);
    Player().ULevel = 59;
    EXPECT_EQ(UserManager::GetMaxJingYan(), 27948);
}

TEST_F(Levels, GainsCarryOverLevelByLevel) {
    struct Case {
        int gain;
        int level;
        int jingYan;
        long sounds;
    };
    // Level 6 needs 388 and level 7 needs 492. So 400 leaves 12 at level 7, 880 pays for exactly
    // two levels, and 387 falls one short. Zero and negative gains change nothing.
    for (const Case c : {Case{400, 7, 12, 1}, Case{880, 8, 0, 2}, Case{387, 6, 387, 0}, Case{0, 6, 0, 0},
                         Case{-5, 6, 0, 0}}) {
        // The cases share one player and one recorder, so level, experience and events are reset
        // before each.
        Player().ULevel = 6;
        Player().UJingYan_curr = 0;
        Recording().events.clear();
        UserManager::AddJingYan(c.gain);
        EXPECT_EQ(Player().ULevel, c.level) << c.gain;
        EXPECT_EQ(Player().UJingYan_curr, c.jingYan) << c.gain;
        EXPECT_EQ(Plays("shengji"), c.sounds) << c.gain;
    }
    // Gaining experience only changes the live player; saving is left to the caller.
    EXPECT_FALSE(Written("currUserObj"));
}

TEST_F(Levels, LevelSixtyIsTheEnd) {
    Player().ULevel = 59;
    Player().UJingYan_curr = 100;
    // Adding this to the 100 already held would overflow an int. The expected result is one level
    // gained, one sound, and the surplus dropped at level 60.
    UserManager::AddJingYan(INT_MAX);
    EXPECT_EQ(Player().ULevel, 60);
    EXPECT_EQ(Player().UJingYan_curr, 0);
    EXPECT_EQ(Plays("shengji"), 1);
    UserManager::AddJingYan(5000);
    EXPECT_EQ(Player().ULevel, 60);
    EXPECT_EQ(Player().UJingYan_curr, 0);
}

using LiLianBi = WithSound;

TEST_F(LiLianBi, CoinsNeverGoBelowZeroAndAlwaysChime) {
    auto f = New<User::UGuaiWuModel>();
    f->GuaiWuObj = New<GuaiWu>();
    f->GuaiWuObj->Id = "boar";
    f->LiLianBi = 40;
    CunDangManager::currUserGuaiWuList->push_back(f);

    // 40 - 50 would be negative, so the call is refused and the balance stays whole instead of
    // being cut to 0.
    EXPECT_FALSE(UserManager::AddGuaiWuLiLianBi("boar", -50));
    EXPECT_EQ(f->LiLianBi, 40);
    EXPECT_TRUE(UserManager::AddGuaiWuLiLianBi("boar", 10));
    // 50 - 50 is exactly 0, which is allowed.
    EXPECT_TRUE(UserManager::AddGuaiWuLiLianBi("boar", -50));
    EXPECT_EQ(f->LiLianBi, 0);
    EXPECT_FALSE(UserManager::AddGuaiWuLiLianBi("nobody", 5));
    // Four calls give four chimes: the refused payment and the unknown follower play the sound
    // too.
    EXPECT_EQ(Plays("JinQian"), 4);
    EXPECT_FALSE(Written("currUserGuaiWuList"));
}

}  // namespace
