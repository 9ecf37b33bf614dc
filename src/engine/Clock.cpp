/*
 * Converts seconds to whole microseconds and advances two times: frame time by each frame's
 * length, fixed time by one step.
 */
#include "engine/Clock.h"

#include <cmath>

namespace eng {

namespace {
constexpr double kMaxSeconds = 100.0 * 365.0 * 24.0 * 3600.0;
}

Micros SecondsToMicros(double seconds) {
    if (!(seconds > 0)) return 0;  // also catches NaN
    if (seconds > kMaxSeconds) seconds = kMaxSeconds;
    return static_cast<Micros>(std::llround(seconds * static_cast<double>(kMicrosPerSecond)));
}

double MicrosToSeconds(Micros us) { return static_cast<double>(us) / static_cast<double>(kMicrosPerSecond); }

void Clock::BeginFrame(Micros frameUs) {
    if (frameUs < 0) frameUs = 0;
    deltaUs_ = frameUs;
    timeUs_ += frameUs;
    ++frameCount_;
}

// Three frames of 16,667 us reach 50,001, so two steps run and 10,001 us carries over.
void Clock::BeginFixedStep() {
    fixedTimeUs_ += kFixedStepUs;
    inFixedStep_ = true;
}

}  // namespace eng
