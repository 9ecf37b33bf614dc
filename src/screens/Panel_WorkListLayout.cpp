#include "core/ui/CommonControls.h"
#include "core/ui/UiKit.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "screens/Panel_WorkList.h"
#include "screens/WideForm.h"
#include "screens/one_area_prefab.h"

namespace {

// The detail box under the list, with its hand-in button.
void BuildDetail(eng::Node& content) {
    eng::Node& box = uikit::Panel(content, "Image_oneWork", 40.f, 1060.f, 920.f, 620.f);
    uikit::ScrollText(box, "comScrollText", 20.f, 20.f, 880.f, 460.f, 34);
    uikit::ButtonNode(box, "comButton", 300.f, 500.f, 320.f, 100.f, "提交任务", 42);
}

}  // namespace

eng::Node& BuildPanel_WorkList(eng::Node& canvas) {
    RegisterOne_area_prefab();

    eng::Node& content = BuildWideForm(canvas, "Panel_WorkList", "任务列表", 100.f, 1720.f);
    // Each caption is the task type the tab shows.
    BuildcomButtonGroup(content, "comButtonGroup", 40.f, 120.f, 600.f, 90.f, {"全部", "主线", "其它"});
    uikit::ScrollList(content, "Scroll View", 40.f, 230.f, 920.f, 800.f);
    BuildDetail(content);

    return uikit::HiddenWith<Panel_WorkList>(uikit::FormRoot(content));
}
