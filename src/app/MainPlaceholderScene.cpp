#include "app/MainPlaceholderScene.h"

#include "app/MainPlaceholderSideScreens.h"
#include "app/PlaceholderScene.h"
#include "core/CunDangManager.h"
#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Text.h"

namespace app {

namespace {

// Fills its label when the scene starts, after the slot has been read.
class MainSlotLabel : public eng::Component {
    ENG_COMPONENT(MainSlotLabel)

protected:
    void Start() override {
        if (auto* t = node().GetComponent<eng::Text>()) t->text = MainPlaceholderSlotText();
    }
};

}  // namespace

std::string MainPlaceholderSlotText() {
    const Ref<User>& u = CunDangManager::currUserObj;
    if (CunDangManager::currCunDangName.empty() || !u) return "";
    return "存档：" + CunDangManager::currCunDangName + "\n等级：L" + std::to_string(u->ULevel) + "\n" + u->UCurrMap +
           " - " + u->UCurrQuYu;
}

void BuildMainPlaceholderScene(eng::Scene& scene) {
    BuildPlaceholderScene(scene, "Main");
    eng::Node* content = scene.FindRoot("Canvas") ? scene.FindRoot("Canvas")->Find("Image_content") : nullptr;
    if (!content) return;
    eng::Node& n = content->AddChild("showSlot");
    n.rect().anchorMin = {0.f, 0.f};
    n.rect().anchorMax = {1.f, 0.f};
    n.rect().pivot = {0.5f, 0.f};
    n.rect().sizeDelta = {-80.f, 240.f};
    n.rect().anchoredPosition = {0.f, 1060.f};
    n.AddComponent<eng::Text>(MainPlaceholderSlotText(), 44, eng::Color{60, 44, 30, 255}, eng::TextAnchor::MiddleCenter);
    n.AddComponent<MainSlotLabel>();

    // The story player, the settings screen and the error-log viewer, each opened by a button,
    // until the main screen's menu opens them.
    PlaceMainSideScreens(*scene.FindRoot("Canvas"));
}

}  // namespace app
