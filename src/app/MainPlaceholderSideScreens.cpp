/*
 * Places a row of three buttons, the screens they open, the common dialogs and the error-log
 * component under one canvas. The row's own component finds the buttons by name in Awake and gives
 * each an action. A click opens a panel by its node name and then loads its content; the story
 * button also chains a second episode after the first.
 */
#include "app/MainPlaceholderSideScreens.h"

#include <functional>
#include <string>

#include "content/BaseManager.h"
#include "core/AudioManager.h"
#include "core/BaseFormBehaviour.h"
#include "core/ErrorLogOnGUIMyTools.h"
#include "core/ui/CommonDialogs.h"
#include "core/ui/MainSideScreens.h"
#include "core/ui/Panel_ErrLog.h"
#include "core/ui/Panel_GameSet.h"
#include "core/ui/Panel_JuQing.h"
#include "core/ui/UiKit.h"
#include "engine/Button.h"
#include "engine/Log.h"

namespace app {

namespace {

// Returns the first match in list order and steps over null entries. A missing list or name is
// logged and gives null, which PlayOpening passes on as it is.
Ref<JuQing> EpisodeNamed(const std::string& name) {
    if (BaseManager::list_JuQing)
        for (const auto& j : *BaseManager::list_JuQing)
            if (j && j->JName == name) return j;
    eng::Log::Error("没有名为" + name + "的剧情");
    return nullptr;
}

// The button row: each button opens its screen the way the main screen's menu will.
class MainPlaceholderMenu : public BaseFormBehaviour {
    ENG_COMPONENT(MainPlaceholderMenu)

protected:
    void Awake() override {
        Bind("btn_juqing", [this] { PlayOpening(); });
        Bind("btn_gameset", [this] {
            AudioManager::PlayYinXiao(AudioManager::YinXiao::翻书, false);
            OpenAndGetFormClass<Panel_GameSet>("Panel_GameSet").LoadPanel_GameSetMessage();
        });
        Bind("btn_errlog", [this] { OpenAndGetFormClass<Panel_ErrLog>("Panel_ErrLog").LoadErrLogMessage(); });
    }

private:
    // `name` must be a node below this one that has a Button. Old listeners go first, so binding
    // again replaces the action instead of adding a second one.
    void Bind(const char* name, std::function<void()> fn) {
        auto* b = node().Find(name)->GetComponent<eng::Button>();
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(std::move(fn));
    }
    // The opening, then (1 s after it) the first guide, as a new slot sees them.
    void PlayOpening() {
        // Comes before EpisodeNamed, which searches BaseManager's episode list.
        BaseManager::LoadBaseMessage();
        OpenAndGetFormClass<Panel_JuQing>("Panel_JuQing").LoadJuQing(EpisodeNamed("初次登场"), [this] {
            Invoke("PlayGuide", 1.0, [this] {
                OpenAndGetFormClass<Panel_JuQing>("Panel_JuQing").LoadJuQing(EpisodeNamed("新手指引1"), nullptr, "新手指引");
            });
        }, "");
    }
};

}  // namespace

void PlaceMainSideScreens(eng::Node& canvas) {
    // Three buttons of 280 with two gaps of 30 fill the width of 900, hence the offsets 0, 310 and
    // 620.
    eng::Node& menu = uikit::Box(canvas, "Panel_mainMenu", 90.f, 1400.f, 900.f, 120.f);
    uikit::ButtonNode(menu, "btn_juqing", 0.f, 0.f, 280.f, 120.f, "剧情", 44);
    uikit::ButtonNode(menu, "btn_gameset", 310.f, 0.f, 280.f, 120.f, "设置", 44);
    uikit::ButtonNode(menu, "btn_errlog", 620.f, 0.f, 280.f, 120.f, "<color=red>error</color>", 44);
    // Added after the buttons, because its Awake looks them up under this node.
    menu.AddComponent<MainPlaceholderMenu>();
    BuildPanel_JuQing(canvas);
    BuildPanel_GameSet(canvas);
    BuildPanel_ErrLog(canvas);
    PlaceCommonDialogs(canvas);
    canvas.AddComponent<ErrorLogOnGUIMyTools>();
}

}  // namespace app
