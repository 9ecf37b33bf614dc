/*
 * Builds the node tree of the follower list screen. BuildPanel_SuiCongList registers the pooled
 * row template, fills a wide form with a text line, two tab groups, a scrolling list and two
 * buttons, and hands the form back hidden. The plan picker is a second, inactive panel laid over
 * the list, with a row template of its own kept as an inactive child.
 */
#include <string>

#include "core/ui/CommonControls.h"
#include "core/ui/UiKit.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "screens/Image_contentselect.h"
#include "screens/Panel_SuiCongList.h"
#include "screens/WideForm.h"

namespace {

// The row is exactly as wide as the scroll list that holds it. In the height of 170 the two
// 64-high buttons take 14 to 78 and 92 to 156, which leaves 14 above, between and below them.
constexpr float kRowWidth = 920.f, kRowHeight = 170.f;

// A small button whose caption is the child "comText", as the follower rows have them.
eng::Node& RowButton(eng::Node& row, const std::string& name, float x, float y, const std::string& caption) {
    eng::Node& b = uikit::Box(row, name, x, y, 160.f, 64.f);
    b.AddComponent<eng::Image>(uikit::Colors().button, "button");
    b.AddComponent<eng::Button>();
    uikit::Fill(b, "comText").AddComponent<eng::Text>(caption, 34, uikit::Colors().ink, eng::TextAnchor::MiddleCenter);
    return b;
}

// One follower: its sheet on the left, its capacity cost, deploy and dismiss on the right; a
// click anywhere else opens the follower.
void BuildFollowerRow(eng::Node& root) {
    // Columns from left to right: the sheet ends at 620, the cost runs from 630 to 720, and the
    // buttons from 735 to 895. Both labels start empty, as the template belongs to no follower
    // yet.
    uikit::RowFrame(root, kRowWidth, kRowHeight);
    uikit::Label(root, "comText_showContent", 20.f, 8.f, 600.f, kRowHeight - 16.f, "", 30, eng::TextAnchor::MiddleLeft);
    uikit::Label(root, "comText_showJingHun", 630.f, 8.f, 90.f, kRowHeight - 16.f, "", 38);
    RowButton(root, "Image_shoufu", 735.f, 14.f, "<color=blue>出战</color>");
    RowButton(root, "Image_fangqi", 735.f, 92.f, "<color=#6C6C6C>放弃</color>");
}

// The plan picker's own row template: a caption and a choose button.
void BuildPickerRow(eng::Node& picker) {
    eng::Node& row = uikit::Box(picker, "one_select_prefab", 0.f, 0.f, 700.f, 110.f);
    row.AddComponent<eng::Image>(uikit::Colors().field, "panel");
    uikit::Label(row, "comText", 20.f, 5.f, 460.f, 100.f, "", 38, eng::TextAnchor::MiddleLeft);
    uikit::ButtonNode(row, "Image_doSelect", 500.f, 15.f, 180.f, 80.f, "选 择", 36);
    row.SetActive(false);
    // The component is used without a check, so it must already be on the picker when this runs.
    picker.GetComponent<Image_contentselect>()->one_select_prefab = eng::NodeRef(row);
}

void BuildPicker(eng::Node& content) {
    // The picker is centred on the list: 110 + 390 and 40 + 460 both give 500.
    eng::Node& picker = uikit::Panel(content, "Image_contentselect", 110.f, 300.f, 780.f, 1100.f);
    picker.blocksPointer = true;
    eng::Node& t = uikit::Label(picker, "showTitle", 30.f, 20.f, 600.f, 80.f, "选择方案", 46);
    t.GetComponent<eng::Text>()->color = uikit::Colors().title;
    uikit::ButtonNode(picker, "Image_colse", 680.f, 16.f, 80.f, 80.f, "×", 52);
    uikit::ScrollList(picker, "Scroll View", 40.f, 120.f, 700.f, 940.f);
    // Must come before BuildPickerRow, which stores the row template in this component.
    picker.AddComponent<Image_contentselect>();
    BuildPickerRow(picker);
    picker.SetActive(false);
}

}  // namespace

eng::Node& BuildPanel_SuiCongList(eng::Node& canvas) {
    uikit::RegisterRow(Panel_SuiCongList::kRowPrefab, BuildFollowerRow);

    eng::Node& content = BuildWideForm(canvas, "Panel_SuiCongList", "随从列表", 100.f, 1720.f);
    uikit::Label(content, "comDaNao", 40.f, 110.f, 920.f, 70.f, "", 34, eng::TextAnchor::MiddleLeft);
    // The captions double as filter words: "全部" and "出战" must stay equal to kQuanBu and kChuZhan
    // in the class.
    BuildcomButtonGroup(content, "comButtonGroup", 40.f, 190.f, 540.f, 90.f, {"全部", "出战", "休息"});
    BuildcomButtonGroup(content, "comButtonGroup2", 40.f, 295.f, 920.f, 90.f,
                        {"全部", "野兽", "亡灵", "龙类", "鱼人", "元素", "人型", "其它"});
    uikit::ScrollList(content, "Scroll View", 40.f, 405.f, kRowWidth, 1120.f);
    uikit::ButtonNode(content, "comButton_select", 100.f, 1570.f, 360.f, 110.f, "选择方案", 42);
    uikit::ButtonNode(content, "comButton_changeName", 540.f, 1570.f, 360.f, 110.f, "方案改名", 42);
    // The picker spans 300 to 1400 and the list 405 to 1525, so it is added after the widgets it
    // covers.
    BuildPicker(content);

    return uikit::HiddenWith<Panel_SuiCongList>(uikit::FormRoot(content));
}
