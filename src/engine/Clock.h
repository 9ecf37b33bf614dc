// Game time in whole microseconds, so sums never drift and a headless run repeats exactly.
#pragma once

#include <cstdint>

namespace eng {

using Micros = std::int64_t;

constexpr Micros kMicrosPerSecond = 1'000'000;
constexpr Micros kFixedStepUs = 20'000;         // 0.02 s
constexpr Micros kHeadlessFrameUs = 16'667;     // 1/60 s, rounded to the microsecond
constexpr Micros kMaxWindowFrameUs = 250'000;   // a stalled window frame counts as at most this

// Seconds to microseconds, rounded to the nearest; negative or not-a-number gives 0 and a value
// beyond about a century is held there.
Micros SecondsToMicros(double seconds);
double MicrosToSeconds(Micros us);

class Clock {
public:
    // Starts a frame of `frameUs` (negative counts as 0).
    void BeginFrame(Micros frameUs);
    // True while a fixed step is due within the current frame time.
    bool FixedStepDue() const { return fixedTimeUs_ + kFixedStepUs <= timeUs_; }
    void BeginFixedStep();
    void EndFixedStep() { inFixedStep_ = false; }

    // During a fixed step: the fixed time and step; otherwise the frame's.
    Micros NowUs() const { return inFixedStep_ ? fixedTimeUs_ : timeUs_; }
    Micros DeltaUs() const { return inFixedStep_ ? kFixedStepUs : deltaUs_; }
    Micros FrameTimeUs() const { return timeUs_; }
    Micros FixedTimeUs() const { return fixedTimeUs_; }
    bool InFixedStep() const { return inFixedStep_; }
    std::int64_t FrameCount() const { return frameCount_; }

private:
    Micros timeUs_ = 0;
    Micros fixedTimeUs_ = 0;
    Micros deltaUs_ = 0;
    bool inFixedStep_ = false;
    std::int64_t frameCount_ = 0;
};

}  // namespace eng
