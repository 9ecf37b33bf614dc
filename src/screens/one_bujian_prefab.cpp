#include "screens/one_bujian_prefab.h"

#include "core/ui/UiKit.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Text.h"

namespace {

void BuildRow(eng::Node& root) {
    root.rect().sizeDelta = {900.f, 130.f};
    root.AddComponent<eng::Image>(uikit::Colors().field, "panel");
    root.AddComponent<eng::Button>();
    uikit::Label(root, "Text_up", 24.f, 6.f, 852.f, 56.f, "", 36, eng::TextAnchor::MiddleLeft);
    uikit::Label(root, "Text_down", 24.f, 66.f, 852.f, 56.f, "", 34, eng::TextAnchor::MiddleLeft);
}

}  // namespace

void RegisterOne_bujian_prefab() {
    eng::Resources& resources = eng::Engine::Current().resources();
    if (!resources.Has(kOneBuJianPrefab)) resources.Register(kOneBuJianPrefab, BuildRow);
}
