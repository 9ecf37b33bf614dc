// The look of the run screen: the wave list on the left, the player box, totals, bonuses and
// spoils on the right, the automatic-exploration control and the three buttons below them,
// the run's log at the bottom, and the spoils pop-up over the upper half.
#include "core/ui/UiKit.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/ui/Slider.h"
#include "runs/FireTanSuoScene.h"
#include "runs/Image_autoTanSuo.h"
#include "runs/Image_showZhanLiPin.h"
#include "runs/Panel_TanSuo.h"

namespace {

constexpr eng::Color kBackground{236, 226, 204, 255};

// The frame colour sits on its own 14-wide strip at the left edge, so a row can be recoloured
// without touching its background. The labels start at 26, clear of the strip.
void BuildWaveRow(eng::Node& root) {
    uikit::RowFrame(root, 280.f, 76.f, false);
    eng::Node& border = uikit::Box(root, "Image_border", 0.f, 0.f, 14.f, 76.f);
    border.AddComponent<eng::Image>(uikit::Colors().frame);
    uikit::Label(root, "showNum", 26.f, 0.f, 110.f, 76.f, "", 32, eng::TextAnchor::MiddleLeft);
    uikit::Label(root, "comText", 140.f, 0.f, 130.f, 76.f, "", 32, eng::TextAnchor::MiddleLeft);
}

void BuildBuffRow(eng::Node& root) {
    uikit::RowFrame(root, 660.f, 58.f, false);
    uikit::Label(root, "comText", 20.f, 0.f, 620.f, 58.f, "", 32, eng::TextAnchor::MiddleLeft);
}

// The count is right-aligned and ends at 650, ten short of the row's edge, so numbers of different
// lengths line up.
void BuildGoodsRow(eng::Node& root) {
    uikit::RowFrame(root, 660.f, 62.f);
    uikit::Label(root, "showGoodsName", 20.f, 0.f, 500.f, 62.f, "", 32, eng::TextAnchor::MiddleLeft);
    uikit::Label(root, "showGoodsCount", 530.f, 0.f, 120.f, 62.f, "", 32, eng::TextAnchor::MiddleRight);
}

// One bar of the player box: its name, the bar, and the "current / max" caption right of it.
void BuildBar(eng::Node& box, const char* name, const char* caption, float y) {
    uikit::Label(box, std::string(name) + "_name", 20.f, y, 110.f, 80.f, caption, 36, eng::TextAnchor::MiddleLeft);
    // The bar is 60 high against the label's 80, so it is set 10 lower to share the label's centre
    // line.
    eng::Node& bar = uikit::ShowOnlySliderNode(box, name, 140.f, y + 10.f, 330.f, 60.f);
    // The bars run on a 0 to 100 scale, to match the percentages that Panel_TanSuo::Percent works
    // out.
    bar.GetComponent<eng::Slider>()->SetMaxValue(100.f);
    // This caption is a child of the bar, so its position counts from the bar's corner: 345 is 15
    // past the bar's right end, and -10 cancels the bar's own offset so that it lines up with the
    // name.
    uikit::Label(bar, "comText", 345.f, -10.f, 200.f, 80.f, "", 32, eng::TextAnchor::MiddleLeft);
}

// The three bars are 80 high at steps of 100, so the last ends at 300 inside the 330-high box. A
// fourth would need a taller box and a shift of everything under it.
void BuildMeBox(eng::Node& hudong) {
    eng::Node& me = uikit::Panel(hudong, "Image_me", 350.f, 0.f, 700.f, 330.f);
    me.AddComponent<eng::Button>();
    BuildBar(me, "comSlider_xue", "生命", 20.f);
    BuildBar(me, "comSlider_nengliang", "能量", 120.f);
    BuildBar(me, "comSlider_duiwu", "队伍", 220.f);
}

// Positions count from content_hudong, which starts at 130: 890 here is 1020 in the content, 20
// below the end of the wave list at 1000. The Image_autoTanSuo component is attached after its two
// labels exist.
void BuildAutoTanSuo(eng::Node& hudong) {
    eng::Node& a = uikit::Box(hudong, "Image_autoTanSuo", 30.f, 890.f, 300.f, 130.f);
    a.AddComponent<eng::Image>(uikit::Colors().button, "button");
    a.AddComponent<eng::Button>();
    uikit::Label(a, "showContent", 0.f, 6.f, 300.f, 64.f, "", 38);
    uikit::Label(a, "showNum", 0.f, 66.f, 300.f, 58.f, "", 40);
    a.AddComponent<Image_autoTanSuo>();
}

// The box covers 130 to 1310 of the content and leaves 20 above the log at 1330. In the right
// column the totals end at 515, the bonuses run from 530 to 730 and the spoils from 750 to 1020,
// so a height changed in one means moving those below.
void BuildHuDong(eng::Node& content) {
    eng::Node& hudong = uikit::Box(content, "content_hudong", 0.f, 130.f, 1080.f, 1180.f);
    BuildMeBox(hudong);
    uikit::Label(hudong, "showLeiJiMsg", 360.f, 345.f, 680.f, 170.f, "", 34, eng::TextAnchor::UpperLeft);
    uikit::ScrollList(hudong, "Scroll View_Buff", 350.f, 530.f, 700.f, 200.f, nullptr, 6.f);
    uikit::ScrollList(hudong, "Scroll View_GoodsGet", 350.f, 750.f, 700.f, 270.f, nullptr, 6.f);
    BuildAutoTanSuo(hudong);
    // Three buttons of 320 with gaps and margins of 30 fill the width exactly: 30 + 3 × 320 + 2 ×
    // 30 + 30 = 1080.
    uikit::ButtonNode(hudong, "comButton1", 30.f, 1050.f, 320.f, 110.f, "药 水", 42);
    uikit::ButtonNode(hudong, "comButton2", 380.f, 1050.f, 320.f, 110.f, "撤 退", 42);
    uikit::ButtonNode(hudong, "comButton3", 730.f, 1050.f, 320.f, 110.f, "<color=blue>探 索</color>", 42);
}

void BuildZhanLiPin(eng::Node& content) {
    eng::Node& pop = uikit::Panel(content, "Image_showZhanLiPin", 120.f, 260.f, 840.f, 820.f);
    pop.AddComponent<eng::Button>();
    pop.blocksPointer = true;
    eng::Node& title = uikit::Label(pop, "showTitle", 30.f, 20.f, 680.f, 80.f, "战利品", 46);
    title.GetComponent<eng::Text>()->color = uikit::Colors().title;
    uikit::ButtonNode(pop, "Image_close", 740.f, 16.f, 80.f, 80.f, "×", 52);
    eng::Node& text = uikit::ScrollText(pop, "comScrollText", 30.f, 110.f, 780.f, 560.f, 34);
    text.AddComponent<eng::Button>();
    uikit::Label(pop, "showCloseSecond", 30.f, 690.f, 780.f, 100.f, "", 36);
    pop.AddComponent<Image_showZhanLiPin>();
    // Built hidden; LoadFireJieSuanMessage switches it on after a won fight and then fills it.
    pop.SetActive(false);
}

}  // namespace

// The row paths come from Panel_TanSuo's constants, so a path changed there is registered under
// its new name here.
void RegisterTanSuoRows() {
    uikit::RegisterRow(Panel_TanSuo::kWaveRow, BuildWaveRow);
    uikit::RegisterRow(Panel_TanSuo::kBuffRow, BuildBuffRow);
    uikit::RegisterRow(Panel_TanSuo::kGoodsRow, BuildGoodsRow);
}

// Builds the node tree under the canvas and returns its root. The row builders are registered
// before anything else, and the screen's own component is attached last, when the named nodes it
// works with are in place.
eng::Node& BuildPanel_TanSuo(eng::Node& canvas) {
    RegisterTanSuoRows();
    eng::Node& root = uikit::Fill(canvas, "Panel_TanSuo");
    root.AddComponent<eng::Image>(kBackground);
    eng::Node& inner = uikit::Fill(root, "Canvas");
    eng::Node& content = uikit::Fill(inner, "Image_content");
    eng::Node& title = uikit::Label(content, "showTitle", 0.f, 20.f, 1080.f, 90.f, "", 52);
    title.GetComponent<eng::Text>()->color = uikit::Colors().title;
    uikit::ScrollList(content, "Scroll View", 30.f, 130.f, 300.f, 870.f, nullptr, 6.f);
    BuildHuDong(content);
    eng::Node& message = uikit::Panel(content, "content_message", 30.f, 1330.f, 1020.f, 560.f);
    uikit::ScrollText(message, "comScrollText", 20.f, 20.f, 980.f, 520.f, 32);
    // Added after the other parts of the content, which it overlaps from 260 to 1080.
    BuildZhanLiPin(content);
    root.AddComponent<Panel_TanSuo>();
    return root;
}
