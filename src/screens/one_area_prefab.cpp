/*
 * Registers a builder for an 880 by 96 row whose single label leaves a margin of 24 on both sides.
 */
#include "screens/one_area_prefab.h"

#include "core/ui/UiKit.h"
#include "engine/Text.h"

namespace {

void BuildRow(eng::Node& root) {
    uikit::RowFrame(root, 880.f, 96.f);
    uikit::Label(root, "comText", 24.f, 4.f, 832.f, 88.f, "", 36, eng::TextAnchor::MiddleLeft);
}

}  // namespace

void RegisterOne_area_prefab() {
    uikit::RegisterRow(kOneAreaPrefab, BuildRow);
}
