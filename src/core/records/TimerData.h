// Countdowns: the persisted minute countdown of a slot, and the in-memory second countdown.
#pragma once

#include <functional>
#include <limits>

#include "core/records/RecordBase.h"

struct TimerData {
    struct SaveJiShi {
        FIELDS(
            (Str, SName),
            (int, SMinutes),
            (Str, SSaveTime))
        // The countdown's catch-up is held wide for any minutes a file holds.
        static constexpr rec::IntBound kBounds[] = {
            {"SMinutes", std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), rec::Beyond::Clamp},
        };
    };

    FIELDS(
        (float, timer),
        (bool, isFinish),
        (Str, timerName),
        (bool, ignoreTimeScale))

    // Run once when the countdown runs out; may be empty. Not a field: it is never saved.
    std::function<void()> onFinish;
};
