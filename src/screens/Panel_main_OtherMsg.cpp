/*
 * Shows the time and the battery charge in a corner above the hub. The builder lays out the nodes,
 * Awake finds them by path and draws once, and Update redraws whenever kRefreshSeconds have
 * passed.
 */
#include "screens/Panel_main_OtherMsg.h"

#include <optional>
#include <string>

#include "core/MyTool.h"
#include "core/ui/UiFind.h"
#include "core/ui/UiKit.h"
#include "engine/Device.h"
#include "engine/Text.h"
#include "engine/ui/Slider.h"

// These paths repeat the node names given in BuildPanel_main_OtherMsg; renaming a node means
// changing both.
void Panel_main_OtherMsg::Awake() {
    text_showTime = uifind::Ref<eng::Text>(node(), "Canvas/Image_content/showTime");
    slider_showDianLiang = uifind::Ref<eng::Slider>(node(), "Canvas/Image_content/slider_showDianLiang");
    text_showDianLiang = uifind::Ref<eng::Text>(node(), "Canvas/Image_content/slider_showDianLiang/comText");
    LoadShow();
}

void Panel_main_OtherMsg::Update(float dt) {
    currTime_tot += dt;
    if (currTime_tot < kRefreshSeconds) return;
    currTime_tot = 0.f;
    LoadShow();
}

void Panel_main_OtherMsg::LoadShow() {
    text_showTime->text = MyTool::GetCurrentTime_shot();
    const std::optional<float> level = eng::Device::ReadBatteryLevel();
    // Without a battery reading the bar stands at 0 and the label shows kNoBattery, which keeps
    // that case apart from a real "0%". A level of 0.42 reads "42%".
    slider_showDianLiang->SetValueWithoutNotify(level.value_or(0.f));
    text_showDianLiang->text = level ? std::to_string(MyTool::RoundToInt(*level * 100.f)) + "%" : kNoBattery;
}

eng::Node& BuildPanel_main_OtherMsg(eng::Node& canvas) {
    // Only the corner takes space, so the hub's player panel under it still takes its clicks.
    eng::Node& root = uikit::Box(canvas, "Panel_main_OtherMsg", 860.f, 36.f, 180.f, 200.f);
    eng::Node& inner = uikit::Fill(root, "Canvas");
    eng::Node& content = uikit::Fill(inner, "Image_content");
    eng::Node& time = uikit::Label(content, "showTime", 0.f, 0.f, 180.f, 70.f, "", 44);
    time.GetComponent<eng::Text>()->color = uikit::Colors().title;
    eng::Node& bar = uikit::ShowOnlySliderNode(content, "slider_showDianLiang", 10.f, 90.f, 160.f, 40.f);
    auto* s = bar.GetComponent<eng::Slider>();
    s->SetMinValue(0.f);
    // The bar takes the raw level, so its range is 0 to 1; only the label is scaled to percent.
    s->SetMaxValue(1.f);
    uikit::Label(bar, "comText", -10.f, 44.f, 180.f, 50.f, "", 30);
    // Added last, so the nodes Awake looks up already exist.
    root.AddComponent<Panel_main_OtherMsg>();
    return root;
}
