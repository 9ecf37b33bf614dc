/*
 * Registers a builder for a 900 by 100 row with one label, inset 24 at the sides and 5 above and
 * below.
 */
#include "screens/one_obj_prefab.h"

#include "core/ui/UiKit.h"
#include "engine/Text.h"

namespace {

void BuildRow(eng::Node& root) {
    uikit::RowFrame(root, 900.f, 100.f);
    uikit::Label(root, "comText", 24.f, 5.f, 852.f, 90.f, "", 38, eng::TextAnchor::MiddleLeft);
}

}  // namespace

void RegisterOne_obj_prefab() {
    uikit::RegisterRow(kOneObjPrefab, BuildRow);
}
