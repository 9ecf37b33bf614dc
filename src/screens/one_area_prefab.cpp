#include "screens/one_area_prefab.h"

#include "core/ui/UiKit.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Text.h"

namespace {

void BuildRow(eng::Node& root) {
    root.rect().sizeDelta = {880.f, 96.f};
    root.AddComponent<eng::Image>(uikit::Colors().field, "panel");
    root.AddComponent<eng::Button>();
    uikit::Label(root, "comText", 24.f, 4.f, 832.f, 88.f, "", 36, eng::TextAnchor::MiddleLeft);
}

}  // namespace

void RegisterOne_area_prefab() {
    eng::Resources& resources = eng::Engine::Current().resources();
    if (!resources.Has(kOneAreaPrefab)) resources.Register(kOneAreaPrefab, BuildRow);
}
