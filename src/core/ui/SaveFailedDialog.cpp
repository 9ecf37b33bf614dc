/*
 * Tells the player of a failed save through an information dialog that a scene already holds. The
 * active scene is searched first, then the persistent one, and a log warning takes over when no
 * engine or dialog is found. The dialog is opened with no automatic close.
 */
#include "core/ui/SaveFailedDialog.h"

#include "core/ui/Panel_showMessage.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace {

// Returns the first match in the order of the scene's roots, or null.
Panel_showMessage* FindDialog(const eng::Scene& scene) {
    for (const auto& root : scene.roots()) {
        if (auto* d = root->GetComponentInChildren<Panel_showMessage>(true)) return d;
    }
    return nullptr;
}

}  // namespace

std::string SaveFailedText(const std::string& path, const std::string& why, bool partlyReplaced) {
    const char* files = partlyReplaced
                            ? "这次保存只有一部分文件换成了新的，其余的会在下次保存或下次打开这个存档时换上。"
                            : "旧的存档文件保持原样。";
    // The leading std::string is needed, as two character pointers cannot be joined with +.
    return std::string(partlyReplaced ? "存档没能全部保存。" : "存档没能保存。") + "\n\n文件：" + path + "\n原因：" +
           why + "\n\n游戏和当前的进度都还在，" + files + "请让这个文件夹可以写入（或腾出磁盘空间）后再保存一次。";
}

void ShowSaveFailedDialog(const std::string& path, const std::string& why, bool partlyReplaced) {
    eng::Engine* engine = eng::Engine::CurrentOrNull();
    Panel_showMessage* dialog = engine ? FindDialog(engine->ActiveScene()) : nullptr;
    if (!dialog && engine) dialog = FindDialog(engine->PersistentScene());
    if (!dialog) {
        eng::Log::Warning("no dialog to tell the player that " + path + " was not saved: " + why);
        return;
    }
    dialog->node().SetActive(true);
    dialog->LoadMessageShow(SaveFailedText(path, why, partlyReplaced), "存档无法保存", 0);
}
