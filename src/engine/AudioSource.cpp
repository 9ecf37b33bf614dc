/*
 * Holds the back end in use and the clip folder, fills the back end with clips, and lets sources
 * play through it. EnsureClip tries the back end, then the folder, then the caller's recipe. A
 * source keeps only a voice number, which has meaning just for the back end that gave it.
 */
#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "engine/Audio.h"
#include "engine/Log.h"

namespace eng {

namespace {

// Built on first use, so it is ready even for calls made during static initialization.
std::unique_ptr<AudioBackend>& Current() {
    static std::unique_ptr<AudioBackend> backend = std::make_unique<RecordingAudio>();
    return backend;
}

// The clip files' folder: CANGLAN_AUDIO_DIR until a program sets another.
std::filesystem::path& AssetsDirRef() {
    static std::filesystem::path dir = [] {
        const char* env = std::getenv("CANGLAN_AUDIO_DIR");
        // A variable set to nothing counts as unset.
        return env && *env ? std::filesystem::path(env) : std::filesystem::path();
    }();
    return dir;
}

}  // namespace

namespace Audio {

AudioBackend& Backend() { return *Current(); }

void Use(std::unique_ptr<AudioBackend> backend) {
    // Null brings back a fresh recording back end, so Backend() has an object to return.
    Current() = backend ? std::move(backend) : std::make_unique<RecordingAudio>();
}

RecordingAudio* Recording() { return dynamic_cast<RecordingAudio*>(Current().get()); }

void SetAssetsDir(std::filesystem::path dir) { AssetsDirRef() = std::move(dir); }
const std::filesystem::path& AssetsDir() { return AssetsDirRef(); }

namespace {

// True when the back end has the clip already or it was loaded from the assets folder.
bool HaveOrLoad(AudioBackend& b, const std::string& name) {
    if (b.HasClip(name)) return true;
    const std::filesystem::path& dir = AssetsDir();
    if (dir.empty()) return false;
    for (const char* ext : {".wav", ".ogg"}) {
        const std::filesystem::path file = dir / (name + ext);
        std::error_code ec;
        // The error code keeps an unreadable path from throwing. A .wav that fails to load still
        // leaves the .ogg to try.
        if (std::filesystem::is_regular_file(file, ec) && b.LoadClipFile(name, file)) return true;
    }
    return false;
}

}  // namespace

void EnsureClip(const std::string& name, const std::function<AudioClip()>& make) {
    AudioBackend& b = Backend();
    if (HaveOrLoad(b, name) || !make) return;
    AudioClip clip = make();
    // The recipe may have set another name; the requested one is what Play will look up.
    clip.name = name;
    b.AddClip(clip);
}

void EnsureClip(const std::string& name, const std::function<AudioClip()>& make, double seconds) {
    AudioBackend& b = Backend();
    if (HaveOrLoad(b, name) || !make) return;
    b.AddClipLater(name, seconds, make);
}

}  // namespace Audio

// voice_ is left out and starts at 0; with the number copied, stopping the copy would silence the
// original.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other), clip(other.clip), outputGroup(other.outputGroup), loop(other.loop),
      playOnAwake(other.playOnAwake), volume_(other.volume_) {}

void AudioSource::SetVolume(float v) {
    // Only NaN differs from itself, and clamp would let it through.
    if (!(v == v)) v = 0.f;
    volume_ = std::clamp(v, 0.f, 1.f);
    if (voice_) Audio::Backend().SetVolume(voice_, volume_);
}

void AudioSource::Play() {
    AudioBackend& b = Audio::Backend();
    // The old voice is stopped while its number is still known; once overwritten, a looping one
    // could not be stopped from here.
    if (voice_) b.Stop(voice_);
    voice_ = b.Play(clip, volume_, loop);
}

void AudioSource::Stop() {
    if (voice_) Audio::Backend().Stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const { return voice_ && Audio::Backend().IsPlaying(voice_); }

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

}  // namespace eng
