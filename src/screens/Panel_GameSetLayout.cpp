/*
 * Builds the settings form: four slider rows and a toggle row, each with its caption above, then
 * the reset and save buttons. Panel_GameSet::FindWidgets looks the controls up by the names given
 * here, so both must change together.
 */
#include <string>

#include "core/ui/CommonControls.h"
#include "core/ui/UiKit.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "screens/MainSideScreens.h"
#include "screens/Panel_GameSet.h"

namespace {

constexpr float kRowTop = 150.f, kRowStep = 170.f;

// Row 4 starts at 150 + 4 × 170 = 830; its control, 65 lower and 80 high, ends at 975, above the
// buttons at 1120.
float RowY(int row) { return kRowTop + static_cast<float>(row) * kRowStep; }

// A caption over the control of its row.
void Caption(eng::Node& content, int row, const std::string& text) {
    uikit::Label(content, "showText" + std::to_string(row + 1), 60.f, RowY(row), 780.f, 60.f, text, 38,
                 eng::TextAnchor::MiddleLeft);
}

}  // namespace

eng::Node& BuildPanel_GameSet(eng::Node& parent) {
    eng::Node& content = uikit::TitledForm(parent, "Panel_GameSet", {90.f, 300.f, 900.f, 1300.f},
                                           "设置", {.y = 24.f, .h = 90.f, .size = 50});
    eng::Node& root = uikit::FormRoot(content);

    const char* const captions[] = {"音效音量", "音乐音量", "灵匣开启：生命不高于（%）", "灵匣关闭：生命不低于（%）"};
    for (int i = 0; i < 4; ++i) {
        Caption(content, i, captions[i]);
        // Names count from 1: i = 2 builds "comSlider_withText3", bound to Value_KaiQiLingXia, so
        // the captions must keep this order.
        BuildcomSlider_widthText(content, "comSlider_withText" + std::to_string(i + 1), 60.f, RowY(i) + 65.f, 780.f,
                                 80.f);
    }
    Caption(content, 4, "自动探索");
    BuildcomToggle(content, "comToggle5", 60.f, RowY(4) + 65.f, 560.f, 80.f, {"开启", "关闭"});

    uikit::ButtonNode(content, "comButton_chongzhi", 80.f, 1120.f, 340.f, 110.f, "<color=red>重置存档</color>", 42);
    uikit::ButtonNode(content, "comButton_save", 480.f, 1120.f, 340.f, 110.f, "<color=blue>保 存</color>", 42);
    uikit::FormClose(root, 880.f, 316.f);

    return uikit::HiddenWith<Panel_GameSet>(root);
}
