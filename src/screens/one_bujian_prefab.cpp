/*
 * Registers a builder for a 900 by 130 row with two stacked labels, the upper ending at 62 and the
 * lower starting at 66.
 */
#include "screens/one_bujian_prefab.h"

#include "core/ui/UiKit.h"
#include "engine/Text.h"

namespace {

void BuildRow(eng::Node& root) {
    uikit::RowFrame(root, 900.f, 130.f);
    uikit::Label(root, "Text_up", 24.f, 6.f, 852.f, 56.f, "", 36, eng::TextAnchor::MiddleLeft);
    uikit::Label(root, "Text_down", 24.f, 66.f, 852.f, 56.f, "", 34, eng::TextAnchor::MiddleLeft);
}

}  // namespace

void RegisterOne_bujian_prefab() {
    uikit::RegisterRow(kOneBuJianPrefab, BuildRow);
}
