// Clips made from notes, for sounds that have no file: short tones for effects and soft
// repeating chords for music. Everything is computed from the recipe alone, so a clip is the
// same on every run.
#pragma once

#include <vector>

#include "engine/Audio.h"

namespace eng {

enum class Waveform { Sine, Triangle, Square, Noise };

struct SynthStep {
    std::vector<float> hertz;  // played together; empty: a rest
    float seconds = 0.1f;
};

struct SynthVoice {
    Waveform wave = Waveform::Sine;
    float attack = 0.005f;   // seconds to full loudness at each step's start
    float release = 0.05f;   // seconds of fade at each step's end
    float gain = 0.5f;       // 0..1 of full scale
    float glide = 0.f;       // pitch change over each step, as a factor (0: none, 1: an octave up)
};

// The steps one after another. A clip meant to loop should end where it starts (silence at
// both ends, which the envelopes give).
AudioClip Synthesize(const std::vector<SynthStep>& steps, const SynthVoice& voice, int sampleRate = 22050);

}  // namespace eng
