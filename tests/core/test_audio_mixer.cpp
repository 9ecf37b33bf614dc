#include <gtest/gtest.h>

#include <fstream>

#include "core/AudioClips.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/test_platform_util.h"

// The mixer back end on SDL's silent dummy device: clips made in memory play and stop by voice;
// files are read from the assets folder and a broken one is refused.
TEST(AudioMixer, PlaysMadeClipsAndRefusesBrokenFiles) {
    testutil::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    eng::Log::SetEcho(false);
    std::string error;
    std::unique_ptr<eng::AudioBackend> mixer = eng::Audio::CreateMixer(error);
    ASSERT_TRUE(mixer) << error;

    mixer->AddClip(MakeClipSound("b_tansuo"));
    EXPECT_TRUE(mixer->HasClip("b_tansuo"));
    const eng::AudioBackend::Voice v = mixer->Play("b_tansuo", 0.3f, true);
    ASSERT_NE(v, 0);
    EXPECT_TRUE(mixer->IsPlaying(v));
    mixer->SetVolume(v, 0.f);
    EXPECT_TRUE(mixer->IsPlaying(v));  // silent is still playing
    mixer->Stop(v);
    EXPECT_FALSE(mixer->IsPlaying(v));
    EXPECT_EQ(mixer->Play("nosuch", 1.f, false), 0);
    EXPECT_FALSE(mixer->IsPlaying(12345));

    const auto dir = testutil::FreshDir("audio-assets");
    std::ofstream(dir / "broken.wav") << "not a sound";
    EXPECT_FALSE(mixer->LoadClipFile("broken", dir / "broken.wav"));
    EXPECT_FALSE(mixer->HasClip("broken"));

    // A file of the clip's name wins over the made sound; a broken one falls back to it.
    eng::Audio::Use(std::move(mixer));
    eng::Audio::SetAssetsDir(dir);
    EnsureClipSound("broken");
    EXPECT_TRUE(eng::Audio::Backend().HasClip("broken"));
    eng::Audio::SetAssetsDir({});
    eng::Audio::Use(nullptr);
    eng::Log::SetEcho(true);
}
