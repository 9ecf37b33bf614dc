// Countdowns: the persisted minute countdown of a slot, and the in-memory second countdown.
#pragma once

#include <functional>

#include "core/records/RecordBase.h"

struct TimerData {
    struct SaveJiShi {
        FIELDS(
            (Str, SName),
            (int, SMinutes),
            (Str, SSaveTime))
    };

    FIELDS(
        (float, timer),
        (bool, isFinish),
        (Str, timerName),
        (bool, ignoreTimeScale))

    // Run once when the countdown runs out; may be empty. Not a field: it is never saved.
    std::function<void()> onFinish;
};
