// The look of the settlement: three tabs over one text box, the taming and leave buttons, and
// the taming panel drawn over them with its row template.
#include "core/ui/CommonControls.h"
#include "core/ui/UiKit.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "runs/FireTanSuoScene.h"
#include "runs/Image_shoufu.h"
#include "runs/Panel_LastJieSuan.h"

namespace {

// The width is shared with the taming panel's scroll list, so a row fills it exactly. The columns
// inside end at 620, 730 and 885, which leaves 15 at the right edge.
constexpr float kRowWidth = 900.f, kRowHeight = 190.f;

eng::Node& Title(eng::Node& parent, float x, float w, const char* text) {
    eng::Node& t = uikit::Label(parent, "showTitle", x, 20.f, w, 80.f, text, 48);
    t.GetComponent<eng::Text>()->color = uikit::Colors().title;
    return t;
}

// One monster: its sheet on the left, the essence it needs over what the player has, and the
// tame button; a press anywhere else shows the monster.
void BuildRowTemplate(eng::Node& panel, Image_shoufu& shoufu) {
    eng::Node& row = uikit::Box(panel, "one_guaiwu_shoufu", 0.f, 0.f, kRowWidth, kRowHeight);
    row.AddComponent<eng::Image>(uikit::Colors().field, "panel");
    // The whole row is a button, and the tame button is a second one inside it with its own image.
    row.AddComponent<eng::Button>();
    uikit::Label(row, "comText_showContent", 20.f, 8.f, 600.f, kRowHeight - 16.f, "", 28, eng::TextAnchor::MiddleLeft);
    uikit::Label(row, "comText_showJingHun", 630.f, 8.f, 100.f, kRowHeight - 16.f, "", 34);
    // Centred in the row: 55 above, 80 high, 55 below. It has the same name as the taming panel,
    // so a lookup by that name must start from the right parent.
    eng::Node& b = uikit::Box(row, "Image_shoufu", 745.f, 55.f, 140.f, 80.f);
    b.AddComponent<eng::Image>(uikit::Colors().button, "button");
    b.AddComponent<eng::Button>();
    uikit::Fill(b, "comText").AddComponent<eng::Text>("<color=blue>收 服</color>", 36, uikit::Colors().ink,
                                                      eng::TextAnchor::MiddleCenter);
    // The template itself stays hidden, and Image_shoufu receives a reference to it.
    row.SetActive(false);
    shoufu.one_guaiwu_shoufu = eng::NodeRef(row);
}

void BuildShouFu(eng::Node& root) {
    // Ends at 1710, above the settlement's two bottom buttons, which start at 1730 on the screen
    // (40 + 1690).
    eng::Node& panel = uikit::Panel(root, "Image_shoufu", 60.f, 250.f, 960.f, 1460.f);
    panel.blocksPointer = true;
    Title(panel, 30.f, 700.f, "收服怪物");
    uikit::ButtonNode(panel, "Image_close", 860.f, 16.f, 80.f, 80.f, "×", 52);
    BuildcomButtonGroup(panel, "comButtonGroup", 30.f, 110.f, 600.f, 90.f, {Image_shoufu::kKeShouFu, Image_shoufu::kYiYou});
    uikit::Label(panel, "showCount", 640.f, 110.f, 290.f, 90.f, "", 34, eng::TextAnchor::MiddleRight);
    uikit::ScrollList(panel, "Scroll View", 30.f, 220.f, kRowWidth, 1210.f);
    // Added before the row template is built, because BuildRowTemplate stores the template in this
    // component.
    Image_shoufu& shoufu = panel.AddComponent<Image_shoufu>();
    BuildRowTemplate(panel, shoufu);
    // Starts hidden until ShouFuGuaiWu activates it.
    panel.SetActive(false);
}

}  // namespace

eng::Node& BuildPanel_LastJieSuan(eng::Node& canvas) {
    eng::Node& root = uikit::Fill(canvas, "Panel_LastJieSuan");
    root.AddComponent<eng::Image>(uikit::Colors().dim);
    // The dimmed background fills the canvas and takes the pointer, so presses beside the content
    // do not reach the screen behind.
    root.blocksPointer = true;
    eng::Node& content = uikit::Panel(root, "Image_content", 30.f, 40.f, 1020.f, 1840.f);
    Title(content, 50.f, 920.f, "探索结算");
    // The captions double as keys: LoadText compares the pressed caption with these same
    // constants, so both sides must keep using them.
    BuildcomButtonGroup(content, "comButtonGroup", 50.f, 120.f, 920.f, 90.f,
                        {Panel_LastJieSuan::kJiangLi, Panel_LastJieSuan::kShangHai, Panel_LastJieSuan::kJiSha});
    uikit::ScrollText(content, "comScrollText", 50.f, 230.f, 920.f, 1410.f, 36);
    uikit::ButtonNode(content, "comButton_shoufu", 110.f, 1690.f, 360.f, 110.f, "收服怪物", 42);
    uikit::ButtonNode(content, "comButton_likai", 550.f, 1690.f, 360.f, 110.f, "离 开", 42);
    // Parented to the root rather than the content, since ShouFuGuaiWu looks it up from the form's
    // own node. Built last so that it draws over the content.
    BuildShouFu(root);
    return uikit::HiddenWith<Panel_LastJieSuan>(root);
}
