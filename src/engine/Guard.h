// The guard around every call the engine makes into game code: an exception ends that one
// call, goes to the log as an exception with a trace naming the node and the hook, and the
// engine carries on with the next call.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace eng {

class Node;

// The trace text of a failed call: "at Canvas/Panel_x (Panel_x).Update".
std::string HookTrace(const Node* node, std::string_view typeName, std::string_view hook);
// Logs the exception now being handled (call from inside a catch block).
void LogCurrentException(const std::string& trace);

// Each guarded call that is not inside another one is one unit of game work (a click, an
// update, a delayed call). Game code that gathers what such a unit does, to finish it in one
// step when it ends (the saves of one player action, written together), asks for the finisher
// here; it runs once when the outermost call has returned, also after a failed one.
class OuterCall {
public:
    OuterCall() { ++depth_; }
    ~OuterCall() {
        if (--depth_ == 0 && finisher_) RunFinisher();
    }
    OuterCall(const OuterCall&) = delete;
    OuterCall& operator=(const OuterCall&) = delete;

    static bool Open() { return depth_ > 0; }
    // Asks for `fn` at the end of the outermost call now open (one finisher at a time).
    static void FinishWith(void (*fn)()) { finisher_ = fn; }

private:
    static void RunFinisher();
    static inline int depth_ = 0;
    static inline void (*finisher_)() = nullptr;
};

template <class F>
bool Guarded(const Node* node, std::string_view typeName, std::string_view hook, F&& fn) {
    const OuterCall call;
    try {
        fn();
        return true;
    } catch (...) {
        LogCurrentException(HookTrace(node, typeName, hook));
        return false;
    }
}

}  // namespace eng
