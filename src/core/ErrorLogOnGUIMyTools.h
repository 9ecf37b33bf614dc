// Keeps the newest 20 errors and exceptions of the engine log in the slot file "currLogList"
// of the current slot (in the data folder itself before a slot is chosen), newest first.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Log.h"

class ErrorLogOnGUIMyTools : public eng::Component {
    ENG_COMPONENT(ErrorLogOnGUIMyTools)

public:
    static constexpr std::size_t kMaxEntries = 20;

    // Installs the hook once for the whole process; later calls keep the one handler.
    static void InstallHook();
    static bool HookInstalled();
    static void RemoveHookForTest();

    // The hook itself: one entry "发生于：<time>\n<message>\n<stack trace>" per error or
    // exception; everything else is ignored. It never runs inside itself.
    static void HandleLog(const std::string& message, const std::string& stackTrace, eng::LogType type);

protected:
    void Start() override { InstallHook(); }
};
