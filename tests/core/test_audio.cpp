/*
 * Checks the audio manager against a recording back end, so that which clips were started, still
 * run and at what volume can be read instead of heard. A test puts a player record with chosen
 * volume settings in CunDangManager::currUserObj, makes a manager on the canvas and drives it
 * mostly through static calls. The manager takes its volumes from that record, so a test changes
 * the record and then reloads, plays or lets a frame pass. The last test also looks at the
 * generated samples themselves.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/AudioClips.h"
#include "core/records/User.h"
#include "dialogs_test_support.h"
#include "engine/Random.h"

namespace {

// Fills only the settings object of the record. The numbers are tenths of full volume and are not
// checked here, so a test can pass values outside 0 to 10.
Ref<User> Player(int effects, int music) {
    auto u = New<User>();
    u->UGameSetObj = New<User::UGameSet>();
    u->UGameSetObj->Vol_yinxiao = effects;
    u->UGameSetObj->Vol_background = music;
    return u;
}

class Audio : public uitest::UiScene {
protected:
    eng::RecordingAudio& rec() { return *eng::Audio::Recording(); }
    // Each call adds another manager node under the canvas. A second one does not take over
    // AudioManager::instance, so VolumeOf goes on reading the first.
    AudioManager& MakeManager() {
        eng::Node& n = AudioManager::Create(canvas_);
        return *n.GetComponent<AudioManager>();
    }
    // Gives -1 when the clip has no source, which cannot be mistaken for a muted one at 0.
    float VolumeOf(const std::string& clip) {
        const eng::AudioSource* s = AudioManager::instance->SourceOf(clip);
        return s ? s->volume() : -1.f;
    }
    // Counts the starts since the recording began, not the voices running now, so a restart adds
    // one.
    int Plays(const std::string& clip) {
        int n = 0;
        for (const std::string& p : rec().Played()) n += p == clip;
        return n;
    }
};

}  // namespace

TEST_F(Audio, VolumesAreTheSettingsInTenths) {
    // 5 becomes 0.5 and 10 becomes 1.0. The last case leaves the range on both sides: 12 must end
    // at 1.0 and -1 at 0.0.
    struct Case {
        int effects, music;
        float e, m;
    } cases[] = {{5, 3, 0.5f, 0.3f}, {10, 0, 1.f, 0.f}, {0, 10, 0.f, 1.f}, {12, -1, 1.f, 0.f}};
    CunDangManager::currUserObj = Player(5, 3);
    AudioManager& m = MakeManager();
    for (const Case& c : cases) {
        CunDangManager::currUserObj->UGameSetObj->Vol_yinxiao = c.effects;
        CunDangManager::currUserObj->UGameSetObj->Vol_background = c.music;
        AudioManager::ReLoadSoundDicList();
        EXPECT_FLOAT_EQ(VolumeOf("dianji"), c.e) << c.effects;
        EXPECT_FLOAT_EQ(VolumeOf("b_huanjing3"), c.m) << c.music;
    }
    // Saving the settings again leaves one source per clip.
    EXPECT_EQ(m.node().ChildCount(), static_cast<int>(AudioManager::DefaultSounds().size()));
    // The dictionary is checked as well as the child nodes, since it could be refilled while old
    // source nodes stayed behind.
    EXPECT_EQ(m.audiosDic.size(), AudioManager::DefaultSounds().size());
}

TEST_F(Audio, MusicByKindLeavesTheSameSingleClipRunning) {
    CunDangManager::currUserObj = Player(5, 3);
    MakeManager();
    // A fixed seed makes the random picks below the same on each run.
    eng::SetGameSeed(7);
    AudioManager::SuiJiPlayBackground("探索");
    EXPECT_EQ(AudioManager::currPlayName_background, "b_tansuo");
    AudioManager::SuiJiPlayBackground("探索");  // the current one: nothing changes
    EXPECT_EQ(Plays("b_tansuo"), 1);
    EXPECT_TRUE(rec().IsClipPlaying("b_tansuo"));

    // Each pick must differ from the clip before it and must have stopped it, so two pieces of
    // music never run together.
    for (int i = 0; i < 5; ++i) {
        const std::string before = AudioManager::currPlayName_background;
        AudioManager::SuiJiPlayBackground("环境");
        const std::string now = AudioManager::currPlayName_background;
        EXPECT_NE(now, before);
        EXPECT_EQ(now.rfind("b_huanjing", 0), 0u) << now;
        EXPECT_FALSE(rec().IsClipPlaying(before));
        EXPECT_TRUE(rec().IsClipPlaying(now));
    }
    AudioManager::SuiJiPlayBackground("战斗");
    EXPECT_EQ(AudioManager::currPlayName_background, "b_fire");
    // A kind that is none of the known ones must not start b_fire a second time.
    AudioManager::SuiJiPlayBackground("任何别的");
    EXPECT_EQ(Plays("b_fire"), 1);

    // Music keeps playing across a settings save, at the new volume.
    CunDangManager::currUserObj->UGameSetObj->Vol_background = 8;
    AudioManager::ReLoadSoundDicList();
    EXPECT_TRUE(rec().IsClipPlaying("b_fire"));
    // Asks the back end, not the source, so it shows that the running sound itself got 8 / 10 =
    // 0.8.
    EXPECT_FLOAT_EQ(rec().VolumeOf("b_fire"), 0.8f);
}

TEST_F(Audio, EffectsRestartAndUnknownNamesOnlyLog) {
    CunDangManager::currUserObj = Player(5, 3);
    MakeManager();
    AudioManager::PlayYinXiao(AudioManager::YinXiao::点击, false);
    AudioManager::PlayYinXiao(AudioManager::YinXiao::点击, false);  // restarts while playing
    AudioManager::PlayYinXiao(AudioManager::YinXiao::点击, true);   // waits: still playing
    // Three calls, two starts: with false the clip begins again, with true a clip still playing is
    // left alone.
    EXPECT_EQ(Plays("dianji"), 2);
    AudioManager::PlayYinXiao(AudioManager::YinXiao::加血, false);
    EXPECT_EQ(Plays("jiaxue"), 1);

    AudioManager::PlayAudio("nosuch", false);
    AudioManager::StopAudio("nosuch2");
    AudioManager::PlayYinXiao(static_cast<AudioManager::YinXiao>(19), false);
    EXPECT_TRUE(Logged(eng::LogType::Info, "名称为nosuch的音频文件不存在！"));
    EXPECT_TRUE(Logged(eng::LogType::Info, "名称为nosuch2的音频文件不存在！"));
    EXPECT_TRUE(Logged(eng::LogType::Info, "名称为的音频文件不存在！"));
    // A missing sound is reported as Info and never as an Error.
    EXPECT_FALSE(Logged(eng::LogType::Error, "音频"));
}

TEST_F(Audio, SourcesFollowThePlayerRecordFromTheFirstOneOn) {
    AudioManager& m = MakeManager();  // made before any slot is read
    Frame();
    EXPECT_TRUE(m.audiosDic.empty());
    AudioManager& later = MakeManager();  // a second manager stays inert
    Frame();
    EXPECT_EQ(AudioManager::instance.get(), &m);

    CunDangManager::currUserObj = Player(5, 3);  // a slot is read
    // No frame runs between setting the record and this call, so playing must itself build the
    // sources.
    AudioManager::PlayYinXiao(AudioManager::YinXiao::升级, false);
    EXPECT_EQ(Plays("shengji"), 1);  // heard at once, not after a settings save
    EXPECT_FLOAT_EQ(VolumeOf("shengji"), 0.5f);
    EXPECT_TRUE(later.audiosDic.empty());

    // A different record object is picked up within one frame, without a call to
    // ReLoadSoundDicList.
    CunDangManager::currUserObj = Player(2, 9);  // another slot starts
    Frame();
    EXPECT_FLOAT_EQ(VolumeOf("shengji"), 0.2f);
    EXPECT_FLOAT_EQ(VolumeOf("b_tansuo"), 0.9f);

    e_.LoadScene("Main");  // the first manager outlives the scene
    Frame();
    ASSERT_TRUE(AudioManager::instance);
    // The manager node has no parent, so dropping the canvas with its scene does not take it
    // along.
    EXPECT_EQ(AudioManager::instance->node().parent(), nullptr);
}

TEST_F(Audio, EveryConfiguredClipHasADistinctMadeSound) {
    std::set<std::vector<std::int16_t>> seen;
    for (const AudioManager::Sound& s : AudioManager::DefaultSounds()) {
        const eng::AudioClip c = MakeClipSound(s.clip);
        EXPECT_FALSE(c.samples.empty()) << s.clip;
        // The set compares whole sample vectors; insert returns false in second when an equal one
        // is already there.
        EXPECT_TRUE(seen.insert(c.samples).second) << s.clip << " sounds like another clip";
        if (s.loop) {
            EXPECT_GT(c.Seconds(), 4.0) << s.clip;
        } else {
            EXPECT_LT(c.Seconds(), 1.0) << s.clip;
        }
    }
    CunDangManager::currUserObj = Player(5, 3);
    MakeManager();
    for (const AudioManager::Sound& s : AudioManager::DefaultSounds()) EXPECT_TRUE(rec().HasClip(s.clip)) << s.clip;
}
