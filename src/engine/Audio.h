// Sound: clips by name, played by voices, through one back end at a time. The SDL2_mixer back
// end plays through the sound device; the recording back end plays nothing and keeps a list of
// what it was asked (headless runs and tests). Clips come from files in the assets folder
// ("<name>.wav" or "<name>.ogg") or are made by the caller (AudioSynth.h), so a game can give
// every name it plays a sound.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace eng {

// 16-bit mono PCM.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;
    double Seconds() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0; }
};

class AudioBackend {
public:
    using Voice = int;  // 0: none
    virtual ~AudioBackend() = default;

    virtual void AddClip(const AudioClip& clip) = 0;
    // False (logged) when the file does not load.
    virtual bool LoadClipFile(const std::string& name, const std::filesystem::path& file) = 0;
    virtual bool HasClip(const std::string& name) const = 0;
    // Starts the clip at its beginning; 0 when there is no such clip or no free channel.
    virtual Voice Play(const std::string& clip, float volume, bool loop) = 0;
    virtual void Stop(Voice v) = 0;
    virtual bool IsPlaying(Voice v) const = 0;
    virtual void SetVolume(Voice v, float volume) = 0;
    // A clip of `seconds` whose samples `make` gives when they are first needed. By default
    // they are made at once; a back end that can wait makes them on first play or never.
    virtual void AddClipLater(const std::string& name, double seconds, const std::function<AudioClip()>& make) {
        (void)seconds;
        AudioClip clip = make();
        clip.name = name;
        AddClip(clip);
    }
};

// What the recording back end was asked, in order.
struct AudioEvent {
    enum class Kind { Play, Stop, Volume };
    Kind kind = Kind::Play;
    std::string clip;
    float volume = 0;
    bool loop = false;
};

class RecordingAudio : public AudioBackend {
public:
    // The newest requests; the oldest are dropped beyond a few thousand.
    std::vector<AudioEvent> events;

    void AddClip(const AudioClip& clip) override;
    bool LoadClipFile(const std::string& name, const std::filesystem::path& file) override;
    bool HasClip(const std::string& name) const override;
    Voice Play(const std::string& clip, float volume, bool loop) override;
    void Stop(Voice v) override;
    // A looping voice plays until stopped; another for its clip's length of game time.
    bool IsPlaying(Voice v) const override;
    void SetVolume(Voice v, float volume) override;
    // Only the length is kept, so nothing is made.
    void AddClipLater(const std::string& name, double seconds, const std::function<AudioClip()>& make) override;

    // The clips started, in order.
    std::vector<std::string> Played() const;
    // The volume of the voice that last played `clip`; -1 when it never played.
    float VolumeOf(const std::string& clip) const;
    bool IsClipPlaying(const std::string& clip) const;

private:
    struct VoiceState {
        std::string clip;
        float volume = 0;
        bool loop = false, stopped = false;
        double startSeconds = 0;
    };
    const VoiceState* Find(Voice v) const;
    void Prune();
    void KeepLength(const std::string& name, double seconds);

    std::vector<std::pair<std::string, double>> clips_;  // name, seconds
    std::map<Voice, VoiceState> voices_;
    Voice next_ = 1;
};

namespace Audio {

// The back end in use; a recording one until another is installed.
AudioBackend& Backend();
void Use(std::unique_ptr<AudioBackend> backend);
// The back end as the recording one, or null when another is in use.
RecordingAudio* Recording();

// The SDL2_mixer back end on the default sound device; null (with `error`) when there is none.
std::unique_ptr<AudioBackend> CreateMixer(std::string& error);

// Where clip files are looked for ($CANGLAN_AUDIO_DIR at first); empty: nowhere.
void SetAssetsDir(std::filesystem::path dir);
const std::filesystem::path& AssetsDir();
// Makes the clip available: from the assets folder when a file has that name, else made by
// `make` (which may be empty: then a clip that is still missing stays missing).
void EnsureClip(const std::string& name, const std::function<AudioClip()>& make);
// The same for a made clip whose length is known beforehand: the back end may make it later.
void EnsureClip(const std::string& name, const std::function<AudioClip()>& make, double seconds);

}  // namespace Audio

// A player of one clip on a node. Volume changes reach a sound that is playing.
class AudioSource : public Component {
    ENG_COMPONENT(AudioSource)

public:
    AudioSource() = default;
    // A copy plays nothing until it is started.
    AudioSource(const AudioSource& other);

    std::string clip;
    std::string outputGroup;  // kept for the mixer set-up; every source shares one output
    bool loop = false;
    bool playOnAwake = false;

    float volume() const { return volume_; }
    void SetVolume(float v);  // clamped into 0..1
    // From the beginning, also when already playing.
    void Play();
    void Stop();
    bool isPlaying() const;

protected:
    void Awake() override;
    void OnDestroy() override { Stop(); }

private:
    float volume_ = 1.f;
    AudioBackend::Voice voice_ = 0;
};

}  // namespace eng
