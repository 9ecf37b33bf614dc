#include "core/ui/UiKit.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "screens/Panel_ShuoMing.h"

namespace {

// A light frame laid over one area of the hub, so the hub shows through it while it blinks.
void Highlight(eng::Node& inner, const char* name, float x, float y, float w, float h) {
    eng::Node& area = uikit::Box(inner, name, x, y, w, h);
    area.AddComponent<eng::Image>(eng::Color{255, 220, 90, 110});
}

}  // namespace

eng::Node& BuildPanel_ShuoMing(eng::Node& canvas) {
    eng::Node& root = uikit::Fill(canvas, "Panel_ShuoMing");
    root.AddComponent<eng::Image>(eng::Color{0, 0, 0, 60});
    root.AddComponent<eng::Button>();
    eng::Node& inner = uikit::Fill(root, "Canvas");
    // Where the hub keeps these areas.
    Highlight(inner, "Image_myMessage", 20.f, 20.f, 1040.f, 240.f);
    Highlight(inner, "Image_quyu", 20.f, 280.f, 300.f, 760.f);
    Highlight(inner, "Image_TanSuoList", 760.f, 280.f, 300.f, 760.f);
    Highlight(inner, "Image_TanSuoMsg", 340.f, 280.f, 400.f, 760.f);
    Highlight(inner, "Image_xiaoxiBtn", 20.f, 1060.f, 220.f, 100.f);
    Highlight(inner, "Image_xiaoxiMsg", 20.f, 1180.f, 1040.f, 560.f);
    eng::Node& box = uikit::Panel(inner, "Image_showText", 80.f, 1520.f, 920.f, 340.f);
    uikit::Label(box, "comText", 30.f, 20.f, 860.f, 300.f, "", 38, eng::TextAnchor::UpperLeft);
    return uikit::HiddenWith<Panel_ShuoMing>(root);
}
