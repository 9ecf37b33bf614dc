#include "screens/one_obj_prefab.h"

#include "core/ui/UiKit.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Text.h"

namespace {

void BuildRow(eng::Node& root) {
    root.rect().sizeDelta = {900.f, 100.f};
    root.AddComponent<eng::Image>(uikit::Colors().field, "panel");
    root.AddComponent<eng::Button>();
    uikit::Label(root, "comText", 24.f, 5.f, 852.f, 90.f, "", 38, eng::TextAnchor::MiddleLeft);
}

}  // namespace

void RegisterOne_obj_prefab() {
    eng::Resources& resources = eng::Engine::Current().resources();
    if (!resources.Has(kOneObjPrefab)) resources.Register(kOneObjPrefab, BuildRow);
}
