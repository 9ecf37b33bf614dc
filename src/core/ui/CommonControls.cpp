/*
 * Builds the node trees of the shared controls in code: each builder makes a box or widget, adds
 * the named children, and then attaches the component that drives them. That component is added
 * after the children, so they already exist when it looks for them. The child names, numbered from
 * 1, are the link between a builder and its component, so renaming one means changing both sides.
 * Each builder returns the control's root node for the caller to adjust.
 */
#include "core/ui/CommonControls.h"

#include "core/ui/Panel_comRecordSelect.h"
#include "core/ui/UiKit.h"
#include "core/ui/comButtonGroup.h"
#include "core/ui/comDropdown.h"
#include "core/ui/comSlider_widthText.h"
#include "core/ui/comTabPanel.h"
#include "core/ui/comToggle.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace {

using uikit::Colors;

// Shares a width among n cells with a gap between neighbours: 900 wide with 4 cells and a gap of
// 12 gives (900 - 36) / 4 = 216. Zero cells return the full width, because n - 1 would wrap round
// for an unsigned count and the division would be by zero.
float CellWidth(float w, std::size_t n, float gap) {
    return n == 0 ? w : (w - gap * static_cast<float>(n - 1)) / static_cast<float>(n);
}

// Lays the toggles out by hand, without a layout group. A row 640 wide with three labels gets
// cells of 200 at 0, 220 and 440; the gap of 20 is written twice here and must stay the same in
// both places.
eng::Node& ToggleRow(eng::Node& parent, const std::string& name, float x, float y, float w, float h,
                     const std::vector<std::string>& labels) {
    eng::Node& row = uikit::Box(parent, name, x, y, w, h);
    const float cw = CellWidth(w, labels.size(), 20.f);
    for (std::size_t i = 0; i < labels.size(); ++i)
        uikit::ToggleNode(row, "Toggle" + std::to_string(i + 1), static_cast<float>(i) * (cw + 20.f), 0.f, cw, h, labels[i]);
    return row;
}

}  // namespace

eng::Node& BuildcomButtonGroup(eng::Node& parent, const std::string& name, float x, float y, float w, float h,
                               const std::vector<std::string>& captions, int captionSize) {
    eng::Node& g = uikit::Box(parent, name, x, y, w, h);
    // The layout group places the buttons, which is why they are all created at 0, 0.
    auto& layout = g.AddComponent<eng::HorizontalLayoutGroup>();
    layout.spacing = 12.f;
    layout.childControlWidth = true;
    layout.childControlHeight = true;
    layout.childForceExpandHeight = true;
    const float cw = CellWidth(w, captions.size(), layout.spacing);
    for (std::size_t i = 0; i < captions.size(); ++i) {
        eng::Node& b = uikit::ButtonNode(g, "comButton" + std::to_string(i + 1), 0.f, 0.f, cw, h, captions[i], captionSize);
        // The group controls child widths, so the computed width is also given as a preferred
        // width for it to use.
        b.AddComponent<eng::LayoutElement>().preferredWidth = cw;
    }
    g.AddComponent<comButtonGroup>();
    return g;
}

// The ToggleGroup is what sets this row apart from the multiple-choice one, which is built from
// the same ToggleRow without it.
eng::Node& BuildcomToggle(eng::Node& parent, const std::string& name, float x, float y, float w, float h,
                          const std::vector<std::string>& labels) {
    eng::Node& row = ToggleRow(parent, name, x, y, w, h, labels);
    row.AddComponent<eng::ToggleGroup>();
    row.AddComponent<comToggle>();
    return row;
}

eng::Node& BuildcomToggle_duoxuan(eng::Node& parent, const std::string& name, float x, float y, float w, float h,
                                  const std::vector<std::string>& labels) {
    eng::Node& row = ToggleRow(parent, name, x, y, w, h, labels);
    row.AddComponent<comToggle_duoxuan>();
    return row;
}

// The given width covers slider and caption together. With w = 700 the slider is 500 wide and the
// caption runs from 520 to 700, measured from the slider, because the caption is its child.
eng::Node& BuildcomSlider_widthText(eng::Node& parent, const std::string& name, float x, float y, float w, float h) {
    eng::Node& s = uikit::SliderNode(parent, name, x, y, w - 200.f, h);
    s.GetComponent<eng::Slider>()->SetWholeNumbers(true);
    uikit::Label(s, "comText", w - 180.f, 0.f, 180.f, h, "", 38, eng::TextAnchor::MiddleLeft);
    s.AddComponent<comSlider_widthText>();
    return s;
}

eng::Node& BuildcomTabPanel(eng::Node& parent, const std::string& name, float x, float y, float w, float h,
                            const std::vector<std::string>& captions) {
    eng::Node& tab = uikit::Box(parent, name, x, y, w, h);
    BuildcomButtonGroup(tab, "comButtonGroup", 0.f, 0.f, w, 100.f, captions);
    // Five panels are built whatever the number of captions, and only the first starts visible.
    // They begin at 110, which leaves 10 below the button row of 100.
    for (int i = 1; i <= 5; ++i) {
        eng::Node& panel = uikit::Box(tab, "Image_content" + std::to_string(i), 0.f, 110.f, w, h - 110.f);
        panel.AddComponent<eng::Image>(Colors().panel, "panel");
        panel.SetActive(i == 1);
    }
    tab.AddComponent<comTabPanel>();
    return tab;
}

eng::Node& BuildcomDropdown(eng::Node& parent, const std::string& name, float x, float y, float w, float h) {
    eng::Node& n = uikit::Box(parent, name, x, y, w, h);
    n.AddComponent<eng::Image>(Colors().field, "field");
    // The caption ends where the arrow begins: at w = 500 it covers 20 to 430, and the arrow 430
    // to 490.
    eng::Node& label = uikit::Label(n, "Label", 20.f, 0.f, w - 90.f, h, "", 38, eng::TextAnchor::MiddleLeft);
    uikit::Label(n, "Arrow", w - 70.f, 0.f, 60.f, h, "▼", 32);
    auto& d = n.AddComponent<eng::Dropdown>();
    // The dropdown writes its choice into this text through the reference, so the label must be
    // built first.
    d.captionText = eng::ComponentRef<eng::Text>(label.GetComponent<eng::Text>());
    // Option rows get the height of the closed control.
    d.rowHeight = h;
    n.AddComponent<comDropdown>();
    return n;
}

// The close button hangs on the root, not on the content panel, so its position is in root
// coordinates: the panel's right edge 990 less 110 gives 880, and its top 360 plus 16 gives 376.
// Moving the panel means moving the button too.
eng::Node& BuildPanel_comRecordSelect(eng::Node& parent) {
    eng::Node& root = uikit::Fill(parent, "Panel_comRecordSelect");
    root.AddComponent<eng::Image>(Colors().dim);
    root.blocksPointer = true;
    eng::Node& content = uikit::Panel(root, "Image_content", 90.f, 360.f, 900.f, 1200.f);
    eng::Node& title = uikit::Label(content, "showTitle", 40.f, 24.f, 700.f, 90.f, "", 50);
    title.GetComponent<eng::Text>()->color = Colors().title;
    uikit::ScrollList(content, "Scroll View", 40.f, 130.f, 820.f, 1030.f);
    uikit::FormClose(root, 880.f, 376.f);

    // The row is a pattern for copies, and the inactive holder keeps the pattern itself out of the
    // picture.
    eng::Node& holder = root.AddChild("Templates");
    holder.SetActive(false);
    eng::Node& row = uikit::ButtonNode(holder, "one_record_row", 0.f, 0.f, 820.f, 110.f, "", 40);
    row.Find("Text")->GetComponent<eng::Text>()->alignment = eng::TextAnchor::MiddleLeft;
    row.Find("Text")->rect().sizeDelta = {-220.f, 0.f};
    row.AddComponent<eng::LayoutElement>().preferredHeight = 110.f;
    uikit::ButtonNode(row, "Button", 640.f, 15.f, 160.f, 80.f, "删除", 36);
    auto& picker = root.AddComponent<Panel_comRecordSelect>();
    // The picker gets its pattern by reference, not by a search for its name.
    picker.rowTemplate = eng::NodeRef(row);
    root.SetActive(false);
    return root;
}
