#include "core/ErrorLogOnGUIMyTools.h"

#include "core/MyTool.h"

namespace {

int& HookId() {
    static int id = 0;
    return id;
}

// The log file as it stands. A damaged one is set aside rather than written over, so what it
// held can still be looked at.
List<Str> ReadLogList() {
    const SaveRead<List<Str>> read = MyTool::GetObjFromSaveData<List<Str>>(SaveSlots::kLogList);
    if (read.ok() && read.value) return read.value;
    if (read.unreadable() && !read.path.empty()) {
        std::string why;
        if (SaveSlots::SetAside(read.path, &why).empty()) {
            throw std::runtime_error("the error log " + read.path + " cannot be read (" + read.error +
                                     ") nor set aside (" + why + ")");
        }
    }
    return NewList<Str>();
}

void AddEntry(const std::string& entry) {
    List<Str> list = ReadLogList();
    list->insert(list->begin(), Str(entry));
    if (list->size() > ErrorLogOnGUIMyTools::kMaxEntries) list->resize(ErrorLogOnGUIMyTools::kMaxEntries);
    MyTool::SaveObjAsJson(list, SaveSlots::kLogList);
}

}  // namespace

void ErrorLogOnGUIMyTools::InstallHook() {
    if (HookId() != 0) return;
    HookId() = eng::Log::Subscribe(&ErrorLogOnGUIMyTools::HandleLog);
}

bool ErrorLogOnGUIMyTools::HookInstalled() { return HookId() != 0; }

void ErrorLogOnGUIMyTools::RemoveHookForTest() {
    if (HookId() == 0) return;
    eng::Log::Unsubscribe(HookId());
    HookId() = 0;
}

void ErrorLogOnGUIMyTools::HandleLog(const std::string& message, const std::string& stackTrace, eng::LogType type) {
    if (type != eng::LogType::Error && type != eng::LogType::Exception) return;
    static bool running = false;
    if (running) return;
    running = true;
    struct Leave {
        ~Leave() { running = false; }
    } leave;
    // A failure is reported as a warning: the hook takes no warnings, so it cannot feed itself.
    try {
        AddEntry("发生于：" + MyTool::GetCurrentTime() + "\n" + message + "\n" + stackTrace);
    } catch (const std::exception& e) {
        eng::Log::Warning(std::string("错误日志没能写入：") + e.what());
    } catch (...) {
        eng::Log::Warning("错误日志没能写入");
    }
}
