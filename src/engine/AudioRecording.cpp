/*
 * Answers sound requests by bookkeeping alone. A clip is kept as a name and a length, a voice as
 * its clip and start time, and whether a voice still sounds is worked out from these when asked.
 * Accepted requests also go into an event list, which Play trims along with the ended voices.
 */
#include <algorithm>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace eng {

namespace {

// Without an engine the time stays 0, so a voice whose clip has any length counts as playing until
// stopped.
double NowSeconds() {
    const Engine* e = Engine::CurrentOrNull();
    return e ? MicrosToSeconds(e->clock().NowUs()) : 0.0;
}

}  // namespace

// Names stay unique: a repeated name takes the new length in place.
void RecordingAudio::KeepLength(const std::string& name, double seconds) {
    for (auto& [n, s] : clips_) {
        if (n == name) {
            s = seconds;
            return;
        }
    }
    clips_.emplace_back(name, seconds);
}

void RecordingAudio::AddClip(const AudioClip& clip) { KeepLength(clip.name, clip.Seconds()); }

void RecordingAudio::AddClipLater(const std::string& name, double seconds, const std::function<AudioClip()>&) {
    KeepLength(name, seconds);
}

bool RecordingAudio::LoadClipFile(const std::string& name, const std::filesystem::path& file) {
    (void)file;  // nothing is decoded: the clip counts as one second long
    AudioClip c;
    c.name = name;
    c.samples.resize(static_cast<std::size_t>(c.sampleRate));
    AddClip(c);
    return true;
}

bool RecordingAudio::HasClip(const std::string& name) const {
    return std::any_of(clips_.begin(), clips_.end(), [&](const auto& c) { return c.first == name; });
}

const RecordingAudio::VoiceState* RecordingAudio::Find(Voice v) const {
    auto it = voices_.find(v);
    return it == voices_.end() ? nullptr : &it->second;
}

// Long headless runs play thousands of effects: voices that ended and old requests go.
void RecordingAudio::Prune() {
    // Only ended voices go, so the map can stay above 512 while many play. VolumeOf no longer
    // knows a voice removed here.
    if (voices_.size() > 512) {
        for (auto it = voices_.begin(); it != voices_.end();) {
            it = IsPlaying(it->first) ? std::next(it) : voices_.erase(it);
        }
    }
    // Dropping half at once keeps the costly front erase rare: 8193 events become 4097. Only Play
    // trims, so stops and volume changes can run past the limit until then.
    if (events.size() > 8192) events.erase(events.begin(), events.begin() + 4096);
}

AudioBackend::Voice RecordingAudio::Play(const std::string& clip, float volume, bool loop) {
    if (!HasClip(clip)) return 0;
    Prune();
    events.push_back({AudioEvent::Kind::Play, clip, volume, loop});
    const Voice v = next_++;
    voices_[v] = {clip, volume, loop, false, NowSeconds()};
    return v;
}

void RecordingAudio::Stop(Voice v) {
    auto it = voices_.find(v);
    // A second Stop of the same voice records nothing.
    if (it == voices_.end() || it->second.stopped) return;
    it->second.stopped = true;
    events.push_back({AudioEvent::Kind::Stop, it->second.clip, it->second.volume, it->second.loop});
}

bool RecordingAudio::IsPlaying(Voice v) const {
    const VoiceState* s = Find(v);
    if (!s || s->stopped) return false;
    if (s->loop) return true;
    // The length is looked up now, not at Play, so a clip added again changes voices already
    // started. A half-second clip started at 10 s plays until just before 10.5 s.
    double length = 0;
    for (const auto& [name, seconds] : clips_)
        if (name == s->clip) length = seconds;
    return NowSeconds() < s->startSeconds + length;
}

void RecordingAudio::SetVolume(Voice v, float volume) {
    auto it = voices_.find(v);
    if (it == voices_.end()) return;
    it->second.volume = volume;
    // Recorded for a stopped or ended voice too, as long as Prune has not removed it.
    events.push_back({AudioEvent::Kind::Volume, it->second.clip, volume, it->second.loop});
}

std::vector<std::string> RecordingAudio::Played() const {
    std::vector<std::string> out;
    for (const AudioEvent& e : events)
        if (e.kind == AudioEvent::Kind::Play) out.push_back(e.clip);
    return out;
}

float RecordingAudio::VolumeOf(const std::string& clip) const {
    // Voice numbers rise, so walking backwards meets the latest voice first, whether or not it
    // still plays.
    for (auto it = voices_.rbegin(); it != voices_.rend(); ++it)
        if (it->second.clip == clip) return it->second.volume;
    return -1.f;
}

bool RecordingAudio::IsClipPlaying(const std::string& clip) const {
    for (const auto& [v, s] : voices_)
        if (s.clip == clip && IsPlaying(v)) return true;
    return false;
}

}  // namespace eng
