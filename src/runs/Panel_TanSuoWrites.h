// Steps of a run that write a slot file on their way. A write that fails has already shown the
// player the "存档无法保存" dialog and throws; the step's change is made in memory by then, and
// the whole-slot save on leaving the settlement writes the same files again, so the run goes
// on rather than stopping half-way (a settlement that never opens, a tamed monster lost).
#pragma once

#include <stdexcept>
#include <string>

#include "engine/Log.h"

template <class Step>
void KeepGoingAfterWrite(Step&& step) {
    try {
        step();
    } catch (const std::runtime_error& e) {
        eng::Log::Warning(std::string("存档没能写入，探索继续：") + e.what());
    }
}
