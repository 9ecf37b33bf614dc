/*
 * Makes short synthesised sounds from a fixed table of recipes, each a list of timed steps with
 * one voice. A name is looked up by RecipeOf, whose result feeds both MakeClipSound, which makes
 * the samples and keeps them by name, and MadeSeconds, which adds up the length alone.
 * EnsureClipSound hands the back end that length at once and a callback for the samples, so
 * registering a clip needs no synthesis.
 */
#include "core/AudioClips.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "engine/AudioSynth.h"

namespace {

using eng::SynthStep;
using eng::SynthVoice;
using eng::Waveform;

// The name is matched exactly, including case, so it must be spelled as the callers spell it.
struct Recipe {
    const char* name;
    std::vector<SynthStep> steps;
    SynthVoice voice;
};

// Note frequencies (equal temperament, A4 = 440).
constexpr float C4 = 261.63f, D4 = 293.66f, E4 = 329.63f, F4 = 349.23f, G4 = 392.f, A4 = 440.f, B4 = 493.88f;
constexpr float C5 = 523.25f, D5 = 587.33f, E5 = 659.25f, G5 = 783.99f, A5 = 880.f, C6 = 1046.5f;
constexpr float A3 = 220.f, G3 = 196.f, F3 = 174.61f, E3 = 164.81f, D3 = 146.83f, C3 = 130.81f;

const SynthVoice kBlip{Waveform::Sine, 0.003f, 0.04f, 0.5f, 0.f};
const SynthVoice kBell{Waveform::Triangle, 0.002f, 0.12f, 0.45f, 0.f};
const SynthVoice kBuzz{Waveform::Square, 0.002f, 0.05f, 0.35f, 0.f};
const SynthVoice kHiss{Waveform::Noise, 0.002f, 0.06f, 0.25f, 0.f};
const SynthVoice kPad{Waveform::Sine, 0.8f, 0.8f, 0.22f, 0.f};
const SynthVoice kSweepUp{Waveform::Sine, 0.01f, 0.1f, 0.45f, 1.f};
const SynthVoice kSweepDown{Waveform::Triangle, 0.005f, 0.08f, 0.45f, -0.5f};

// Gives every chord the same length: four chords at 2.5 seconds make a 10 second progression.
std::vector<SynthStep> Chords(const std::vector<std::vector<float>>& chords, float seconds) {
    std::vector<SynthStep> out;
    for (const auto& c : chords) out.push_back({c, seconds});
    return out;
}

// The table is built on the first call and never changed, so the pointers RecipeOf takes into it
// stay valid while the program runs.
const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> table = {
        {"BaoGuo", {{{G4}, 0.06f}, {{C5}, 0.08f}}, kBlip},
        {"FanShu", {{{}, 0.01f}, {{0.f}, 0.12f}}, kHiss},
        {"chuansong", {{{C4}, 0.5f}}, kSweepUp},
        {"DaZao", {{{A3, E4}, 0.08f}, {{}, 0.05f}, {{A3, E4}, 0.12f}}, kBuzz},
        {"JiNeng", {{{E5}, 0.25f}}, kSweepUp},
        {"JinQian", {{{C6}, 0.06f}, {{G5}, 0.06f}, {{C6}, 0.14f}}, kBell},
        {"jinzu", {{{C5}, 0.08f}, {{E5}, 0.08f}, {{G5}, 0.12f}}, kBlip},
        {"JiZhong_BaoJi", {{{0.f}, 0.08f}, {{A3}, 0.14f}}, kHiss},
        {"JiZhong_PuTong", {{{0.f}, 0.09f}}, kHiss},
        {"JiZhong_ShanBi", {{{A5}, 0.15f}}, kSweepDown},
        {"shengji", {{{C5}, 0.1f}, {{E5}, 0.1f}, {{G5}, 0.1f}, {{C6}, 0.25f}}, kBell},
        {"workdone", {{{G4}, 0.12f}, {{C5, E5}, 0.3f}}, kBell},
        {"yinshen", {{{A4}, 0.35f}}, kSweepDown},
        {"yuren", {{{D4}, 0.1f}, {{F4}, 0.1f}, {{D4}, 0.18f}}, kBuzz},
        {"dianji", {{{E5}, 0.05f}}, kBlip},
        {"huifu", {{{E4}, 0.12f}, {{A4}, 0.12f}, {{E5}, 0.2f}}, kBlip},
        {"daodi", {{{G3}, 0.35f}}, kSweepDown},
        {"kouxue", {{{C3}, 0.1f}}, kBuzz},
        {"jiaxue", {{{C5}, 0.07f}, {{G5}, 0.1f}}, kBlip},
        {"b_huanjing1", Chords({{C4, E4, G4}, {A3, C4, E4}, {F3, A3, C4}, {G3, B4, D4}}, 2.5f), kPad},
        {"b_huanjing2", Chords({{D4, F4, A4}, {G3, B4, D4}, {C4, E4, G4}, {A3, C4, E4}}, 2.5f), kPad},
        {"b_huanjing3", Chords({{F3, A3, C4}, {C4, E4, G4}, {D4, F4, A4}, {C4, E4, G4}}, 3.f), kPad},
        {"b_huanjing4", Chords({{A3, C4, E4}, {F3, A3, C4}, {C4, E4, G4}, {G3, B4, D4}}, 3.f), kPad},
        {"b_huanjing5", Chords({{E3, G3, B4}, {A3, C4, E4}, {D3, F3, A3}, {G3, B4, D4}}, 2.5f), kPad},
        {"b_tansuo", Chords({{D3, A3, D4}, {C3, G3, C4}, {D3, A3, D4}, {F3, C4, F4}}, 2.f), kPad},
        {"b_fire", Chords({{A3, E4}, {A3, E4}, {G3, D4}, {F3, C4}}, 1.2f),
         SynthVoice{Waveform::Triangle, 0.05f, 0.2f, 0.25f, 0.f}},
    };
    return table;
}

const std::vector<SynthStep> kBeep{{{A4}, 0.08f}};

// The recipe of a name: its own, else the plain beep. The last of a repeated name wins.
std::pair<const std::vector<SynthStep>*, const SynthVoice*> RecipeOf(const std::string& name) {
    std::pair<const std::vector<SynthStep>*, const SynthVoice*> out{&kBeep, &kBlip};
    for (const Recipe& r : Recipes())
        if (name == r.name) out = {&r.steps, &r.voice};
    return out;
}

// What the made clip's length comes to, without making it: whole samples per step.
double MadeSeconds(const std::string& name) {
    constexpr int kRate = 22050;
    std::size_t n = 0;
    // Each step is cut to whole samples before adding, so fractions are dropped per step and not
    // once at the end. The clamp keeps a negative length from turning into a huge unsigned count.
    // For b_huanjing1 four steps of 2.5 seconds give 4 * 55125 = 220500 samples, which is 10
    // seconds.
    for (const SynthStep& s : *RecipeOf(name).first)
        n += static_cast<std::size_t>(std::clamp(static_cast<double>(s.seconds), 0.0, 60.0) * kRate);
    return static_cast<double>(n) / kRate;
}

}  // namespace

eng::AudioClip MakeClipSound(const std::string& name) {
    // Made once per name: a later back end (a new window, a test) gets the same samples.
    static std::map<std::string, eng::AudioClip> made;
    if (auto it = made.find(name); it != made.end()) return it->second;
    const auto [steps, voice] = RecipeOf(name);
    eng::AudioClip clip = eng::Synthesize(*steps, *voice);
    // An unknown name's beep carries the name asked for, and is kept under it like any other clip.
    clip.name = name;
    // The local clip is moved into the map, so the returned copy has to be taken from the map
    // entry.
    return made.emplace(name, std::move(clip)).first->second;
}

// The callback holds its own copy of the name, since it may run long after the caller's string is
// gone.
void EnsureClipSound(const std::string& name) {
    // The back end makes the samples when it needs them: on first play, or never when it only
    // records what was played.
    eng::Audio::EnsureClip(name, [name] { return MakeClipSound(name); }, MadeSeconds(name));
}
