/*
 * Turns a list of steps into samples: the waves of a step's notes are averaged, shaped by the
 * envelope, scaled by the gain and appended. The noise state starts from a fixed seed in each call
 * and runs on across steps.
 */
#include "engine/AudioSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {

namespace {

constexpr double kTau = 6.283185307179586;

double Wave(Waveform w, double phase, std::uint32_t& noise) {
    // Phase counts whole cycles, so only its fraction matters.
    const double t = phase - std::floor(phase);
    switch (w) {
        case Waveform::Sine: return std::sin(kTau * t);
        // Runs from 1 at t = 0 through 0 at 0.25 to -1 at 0.5, then back.
        case Waveform::Triangle: return 4.0 * std::fabs(t - 0.5) - 1.0;
        case Waveform::Square: return t < 0.5 ? 0.6 : -0.6;  // softened: a full square is harsh
        case Waveform::Noise:
            noise = noise * 1664525u + 1013904223u;
            // The upper 24 bits, scaled to -1 up to just under 1.
            return static_cast<double>(noise >> 8) / 8388608.0 - 1.0;
    }
    return 0.0;
}

double Envelope(double t, double len, const SynthVoice& v) {
    double e = 1.0;
    if (v.attack > 0 && t < v.attack) e = t / v.attack;
    const double tail = len - t;
    // Where fades overlap in a short step, the quieter one wins.
    if (v.release > 0 && tail < v.release) e = std::min(e, std::max(tail, 0.0) / v.release);
    return e;
}

}  // namespace

AudioClip Synthesize(const std::vector<SynthStep>& steps, const SynthVoice& voice, int sampleRate) {
    AudioClip clip;
    clip.sampleRate = sampleRate > 0 ? sampleRate : 22050;
    const double rate = clip.sampleRate;
    const double gain = std::clamp(static_cast<double>(voice.gain), 0.0, 1.0) * 32767.0;
    std::uint32_t noise = 12345u;
    for (const SynthStep& s : steps) {
        const double len = std::clamp(static_cast<double>(s.seconds), 0.0, 60.0);
        const auto n = static_cast<std::size_t>(len * rate);
        std::vector<double> phase(s.hertz.size(), 0.0);
        for (std::size_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / rate;
            const double bend = 1.0 + voice.glide * (len > 0 ? t / len : 0.0);
            double sum = 0;
            for (std::size_t k = 0; k < s.hertz.size(); ++k) {
                sum += Wave(voice.wave, phase[k], noise);
                // Adding up phase, rather than multiplying time by pitch, keeps the wave unbroken
                // while the pitch glides.
                phase[k] += static_cast<double>(s.hertz[k]) * bend / rate;
            }
            // A chord is thus no louder than one note; a rest leaves 0.
            if (!s.hertz.empty()) sum /= static_cast<double>(s.hertz.size());
            const double v = sum * Envelope(t, len, voice) * gain;
            clip.samples.push_back(static_cast<std::int16_t>(std::clamp(v, -32767.0, 32767.0)));
        }
    }
    return clip;
}

}  // namespace eng
