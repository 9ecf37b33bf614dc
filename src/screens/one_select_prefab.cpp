/*
 * Registers a builder for a 780 by 130 row: the caption ends at 570 and the choose button spans
 * 590 to 760, so they do not overlap.
 */
#include "screens/one_select_prefab.h"

#include "core/ui/UiKit.h"

namespace {

void BuildSelectRow(eng::Node& root) {
    uikit::RowFrame(root, 780.f, 130.f);
    uikit::Label(root, "comText", 20.f, 5.f, 550.f, 120.f, "", 32, eng::TextAnchor::MiddleLeft);
    uikit::ButtonNode(root, "Image_doSelect", 590.f, 25.f, 170.f, 80.f, "选 择", 36);
}

}  // namespace

void RegisterOne_select_prefab() {
    uikit::RegisterRow(kOneSelectPrefab, BuildSelectRow);
}
