#include "core/ui/Image_close.h"
#include "core/ui/UiKit.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/ui/Slider.h"
#include "screens/Panel_move.h"

eng::Node& BuildPanel_move(eng::Node& canvas) {
    eng::Node& root = uikit::Fill(canvas, "Panel_move");
    eng::Node& content = uikit::FormBody(root, 90.f, 560.f, 900.f, 800.f);
    uikit::FormTitle(content, 40.f, 20.f, 700.f, 80.f, "区域移动", 46);
    uikit::ScrollText(content, "comScrollText", 40.f, 120.f, 820.f, 400.f, 36);
    eng::Node& bar = uikit::SliderNode(content, "comSlider_jindu", 60.f, 550.f, 780.f, 60.f);
    auto& s = *bar.GetComponent<eng::Slider>();
    s.interactable = false;
    s.SetMaxValue(static_cast<float>(Panel_move::kFull));
    uikit::ButtonNode(content, "comButton", 290.f, 650.f, 320.f, 110.f, "出 发", 44);
    // Drawn over the body, so it sits at the body's corner.
    uikit::ButtonNode(root, "Image_close", 890.f, 576.f, 80.f, 80.f, "×", 52).AddComponent<Image_close>();

    root.AddComponent<Panel_move>();
    root.SetActive(false);
    return root;
}
