/*
 * Builds the node tree of the training screen in three stacked boxes and puts the Panel_ShiLian
 * component on it. The node names are a contract: Panel_ShiLian finds its widgets by these paths,
 * so a renamed node must be renamed there too.
 */
#include "core/ui/CommonControls.h"
#include "core/ui/UiKit.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "runs/LiLianLayoutKit.h"
#include "runs/Panel_ShiLian.h"

namespace {

constexpr eng::Color kBackground{236, 226, 204, 255};

// One party member: its name; the row is the button that opens it.
void BuildPartyRow(eng::Node& root) {
    uikit::RowFrame(root, 1000.f, 90.f);
    lilian::RowLabel(root, "comText", 24.f, 24.f, 36);
}

// Each of the three boxes holds a single bar, so the box name is enough to tell the sliders apart
// in the lookup.
void BuildTop(eng::Node& content) {
    eng::Node& top = uikit::Box(content, "Canvas_top", 0.f, 0.f, 1080.f, 200.f);
    eng::Node& t = uikit::Label(top, "showTitle", 40.f, 20.f, 1000.f, 80.f, "随从历练", 52);
    t.GetComponent<eng::Text>()->color = uikit::Colors().title;
    lilian::Bar(top, 40.f, 110.f, 1000.f, 70.f);
}

void BuildMiddle(eng::Node& content) {
    eng::Node& mid = uikit::Box(content, "Canvas_middle", 0.f, 200.f, 1080.f, 1220.f);
    // TabText compares these captions letter by letter; a changed caption would leave its tab
    // empty.
    BuildcomButtonGroup(mid, "comButtonGroup", 40.f, 0.f, 1000.f, 90.f, {"历练", "主角", "关卡"});
    uikit::Panel(mid, "Image_sheet", 40.f, 100.f, 1000.f, 820.f);
    // The text sits inside the sheet, 20 in from its left edge and 10 below its top.
    uikit::ScrollText(mid, "comScrollText", 60.f, 110.f, 960.f, 800.f, 34);
    uikit::Label(mid, "showJingYan", 40.f, 935.f, 160.f, 60.f, "经验", 34, eng::TextAnchor::MiddleLeft);
    lilian::Bar(mid, 200.f, 935.f, 840.f, 60.f);
    uikit::Label(mid, "showMoney", 40.f, 1005.f, 1000.f, 60.f, "", 36, eng::TextAnchor::MiddleLeft);
    uikit::ButtonNode(mid, "comButton_doFire", 100.f, 1085.f, 380.f, 115.f, "<color=red>战 斗</color>", 46);
    uikit::ButtonNode(mid, "comButton_cheTui", 600.f, 1085.f, 380.f, 115.f, "撤 退", 46);
}

// Starts 20 below the middle box, which ends at 200 + 1220 = 1420, and reaches down to 1440 + 480
// = 1920.
void BuildDown(eng::Node& content) {
    eng::Node& down = uikit::Box(content, "Canvas_down", 0.f, 1440.f, 1080.f, 480.f);
    uikit::Label(down, "showRongLiang", 40.f, 0.f, 160.f, 60.f, "容量", 34, eng::TextAnchor::MiddleLeft);
    lilian::Bar(down, 200.f, 0.f, 840.f, 60.f);
    uikit::ScrollList(down, "Scroll View_suicong", 40.f, 80.f, 1000.f, 380.f);
}

}  // namespace

eng::Node& BuildPanel_ShiLian(eng::Node& canvas) {
    uikit::RegisterRow(Panel_ShiLian::kPartyRowPrefab, BuildPartyRow);
    eng::Node& screen = uikit::Fill(canvas, "Panel_ShiLian");
    screen.AddComponent<eng::Image>(kBackground);
    eng::Node& content = uikit::Fill(screen, "Image_content");
    BuildTop(content);
    BuildMiddle(content);
    BuildDown(content);
    // Added last, when the nodes it looks up already exist.
    screen.AddComponent<Panel_ShiLian>();
    return screen;
}
