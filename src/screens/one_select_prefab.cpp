#include "screens/one_select_prefab.h"

#include "core/ui/UiKit.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Resources.h"

namespace {

void BuildSelectRow(eng::Node& root) {
    root.rect().sizeDelta = {780.f, 130.f};
    root.AddComponent<eng::Image>(uikit::Colors().field, "panel");
    root.AddComponent<eng::Button>();
    uikit::Label(root, "comText", 20.f, 5.f, 550.f, 120.f, "", 32, eng::TextAnchor::MiddleLeft);
    uikit::ButtonNode(root, "Image_doSelect", 590.f, 25.f, 170.f, 80.f, "选 择", 36);
}

}  // namespace

void RegisterOne_select_prefab() {
    eng::Resources& resources = eng::Engine::Current().resources();
    if (!resources.Has(kOneSelectPrefab)) resources.Register(kOneSelectPrefab, BuildSelectRow);
}
