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

template <class F>
bool Guarded(const Node* node, std::string_view typeName, std::string_view hook, F&& fn) {
    try {
        fn();
        return true;
    } catch (...) {
        LogCurrentException(HookTrace(node, typeName, hook));
        return false;
    }
}

}  // namespace eng
