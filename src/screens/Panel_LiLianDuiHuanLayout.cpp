/*
 * Builds the hidden exchange screen: the text and two buttons, then three sub-panels for raise
 * offers, the skill to replace and its replacement. Each sub-panel starts hidden and is opened by
 * the code that needs it. Node names must match those the screen looks up, and the number of offer
 * rows comes from the screen's own constant, so both sides stay in step.
 */
#include <string>

#include "core/ui/Image_close.h"
#include "core/ui/UiKit.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "screens/Image_skillDuiHuan.h"
#include "screens/Image_skillSelect.h"
#include "screens/Panel_LiLianDuiHuan.h"
#include "screens/one_select_prefab.h"

namespace {

eng::Node& Title(eng::Node& parent, const std::string& text) {
    eng::Node& t = uikit::Label(parent, "showTitle", 30.f, 20.f, 700.f, 80.f, text, 46);
    t.GetComponent<eng::Text>()->color = uikit::Colors().title;
    return t;
}

// With selfBound the button gets its own closing component; without it the click does nothing
// until other code binds it.
void CloseButton(eng::Node& panel, float x, float y, bool selfBound) {
    eng::Node& close = uikit::ButtonNode(panel, "Image_close", x, y, 80.f, 80.f, "×", 52);
    if (selfBound) close.AddComponent<Image_close>();
}

// The raise offers: three rows, each a button with its caption in "comText".
void BuildOffers(eng::Node& content) {
    eng::Node& offers = uikit::Panel(content, "Image_select", 110.f, 380.f, 780.f, 640.f);
    // Keeps taps on the panel from reaching the form's widgets underneath.
    offers.blocksPointer = true;
    Title(offers, "选择要提升的属性");
    CloseButton(offers, 680.f, 16.f, true);
    for (int i = 1; i <= Panel_LiLianDuiHuan::kOfferRows; ++i) {
        // Rows are numbered from 1 and 160 apart: they start at 130, 290 and 450, and the last
        // ends at 580 inside the panel's 640.
        eng::Node& row = uikit::Box(offers, "one_select" + std::to_string(i), 60.f, 130.f + (i - 1) * 160.f, 660.f, 130.f);
        row.AddComponent<eng::Image>(uikit::Colors().button, "button");
        row.AddComponent<eng::Button>();
        uikit::Fill(row, "comText").AddComponent<eng::Text>("", 38, uikit::Colors().ink, eng::TextAnchor::MiddleCenter);
    }
    offers.SetActive(false);
}

void BuildSkillSelect(eng::Node& content) {
    // Tall enough to cover the form's two buttons at 1440, so neither exchange can be started
    // again while a skill is being picked.
    eng::Node& panel = uikit::Panel(content, "Image_skillSelect", 60.f, 120.f, 880.f, 1400.f);
    panel.blocksPointer = true;
    Title(panel, "选择要替换的技能");
    CloseButton(panel, 780.f, 16.f, false);  // bound by the panel's load
    uikit::ScrollList(panel, "Scroll View", 40.f, 120.f, 800.f, 1240.f);
    panel.AddComponent<Image_skillSelect>();
    panel.SetActive(false);
}

void BuildSkillDuiHuan(eng::Node& content) {
    eng::Node& panel = uikit::Panel(content, "Image_skillDuiHuan", 60.f, 120.f, 880.f, 1400.f);
    panel.blocksPointer = true;
    uikit::Label(panel, "comText", 40.f, 20.f, 720.f, 180.f, "", 36, eng::TextAnchor::UpperLeft);
    // Closing without a choice keeps the payment: it was taken when the skill was chosen.
    CloseButton(panel, 780.f, 16.f, true);
    uikit::ScrollList(panel, "Scroll View", 40.f, 220.f, 800.f, 1140.f);
    panel.AddComponent<Image_skillDuiHuan>();
    panel.SetActive(false);
}

}  // namespace

eng::Node& BuildPanel_LiLianDuiHuan(eng::Node& canvas) {
    // Registers the pooled row before any list on this screen could ask for it.
    RegisterOne_select_prefab();

    eng::Node& content = uikit::TitledForm(canvas, "Panel_LiLianDuiHuan", {40.f, 160.f, 1000.f, 1600.f}, "历练币兑换");
    eng::Node& root = uikit::FormRoot(content);
    uikit::ScrollText(content, "comScrollText", 40.f, 120.f, 920.f, 1240.f, 34);
    uikit::ButtonNode(content, "comButton1", 100.f, 1440.f, 360.f, 110.f, "<color=blue>属性提升</color>", 42);
    uikit::ButtonNode(content, "comButton2", 540.f, 1440.f, 360.f, 110.f, "<color=#5B00AE>技能兑换</color>", 42);
    BuildOffers(content);
    BuildSkillSelect(content);
    BuildSkillDuiHuan(content);
    // Attached to the form's root, while the other close buttons sit on the sub-panels they close.
    CloseButton(root, 950.f, 176.f, true);

    return uikit::HiddenWith<Panel_LiLianDuiHuan>(root);
}
