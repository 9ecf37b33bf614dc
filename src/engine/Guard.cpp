/*
 * Turns a caught exception into a log entry with its type, message and trace, and runs the
 * finisher requested during a unit of game work. The outermost OuterCall starts the finisher from
 * its destructor, so anything thrown there has to be caught here.
 */
#include "engine/Guard.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/Log.h"
#include "engine/Node.h"

namespace eng {

namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(mangled);
}

}  // namespace

std::string HookTrace(const Node* node, std::string_view typeName, std::string_view hook) {
    std::string t = "at ";
    if (node) t += node->Path() + " ";
    t += "(";
    t += typeName;
    t += ").";
    t += hook;
    return t;
}

void LogCurrentException(const std::string& trace) {
    std::string message;
    try {
        // Rethrows the exception being handled to learn its type; with none active, a bare throw
        // would end the program.
        throw;
    } catch (const std::exception& e) {
        message = Demangle(typeid(e).name()) + ": " + e.what();
    } catch (...) {
        message = "unknown exception";
    }
    Log::Exception(message, trace);
}

void OuterCall::RunFinisher() {
    void (*fn)() = finisher_;
    // Cleared before the call, so a finisher requested by `fn` itself survives and runs when
    // `call` closes.
    finisher_ = nullptr;
    // Counted as a call of its own, so what the finisher sets off is finished after it.
    const OuterCall call;
    try {
        fn();
    } catch (...) {
        LogCurrentException("at the end of a call");
    }
}

}  // namespace eng
