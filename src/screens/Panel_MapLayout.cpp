/*
 * Builds the hidden world map screen from top to bottom: a grid of map buttons, a grid of help
 * buttons and the shared information box. Counts and captions come from Panel_Map, which later
 * finds the buttons by their numbered names and binds them in the same order.
 */
#include "core/ui/UiKit.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "screens/Panel_Map.h"
#include "screens/WideForm.h"

namespace {

// Four columns of map buttons, their captions small enough for the longest name (7 characters).
void BuildMapButtons(eng::Node& content) {
    eng::Node& group = uikit::Box(content, "Image_maps", 30.f, 110.f, 940.f, 560.f);
    for (int i = 0; i < Panel_Map::kMapCount; ++i) {
        // The column is i % 4 and the row i / 4. The last button, i = 19, lands at 708, 456 and
        // ends at 928, 556, just inside the 940 by 560 group, so a sixth row would need a taller
        // one.
        const float x = static_cast<float>(i % 4) * 236.f, y = static_cast<float>(i / 4) * 114.f;
        uikit::ButtonNode(group, "one_map_btn" + std::to_string(i + 1), x, y, 220.f, 100.f,
                          Panel_Map::MapNames()[static_cast<std::size_t>(i)], 30);
    }
}

void BuildHelpButtons(eng::Node& content) {
    eng::Node& group = uikit::Box(content, "Image_btns", 30.f, 690.f, 940.f, 190.f);
    for (int i = 0; i < Panel_Map::kHelpCount; ++i) {
        // Three columns here: i = 5 lands at 632, 100 and ends at 932, 188 within 940 by 190.
        const float x = static_cast<float>(i % 3) * 316.f, y = static_cast<float>(i / 3) * 100.f;
        uikit::ButtonNode(group, "Image_btn" + std::to_string(i + 1), x, y, 300.f, 88.f,
                          "<color=#4B0091>" + std::string(Panel_Map::HelpTitles()[static_cast<std::size_t>(i)]) + "</color>",
                          32);
    }
}

// Under the buttons, so a map or a help page can be chosen while another one shows.
void BuildMsgBox(eng::Node& content) {
    eng::Node& box = uikit::Panel(content, "Image_Msg", 30.f, 900.f, 940.f, 790.f);
    eng::Node& title = uikit::Label(box, "showTitle", 30.f, 14.f, 760.f, 70.f, "", 40);
    title.GetComponent<eng::Text>()->color = uikit::Colors().title;
    uikit::ButtonNode(box, "Image_close", 840.f, 10.f, 80.f, 80.f, "×", 48);
    uikit::ScrollText(box, "comScrollText", 24.f, 96.f, 892.f, 674.f, 32);
    box.SetActive(false);
}

}  // namespace

eng::Node& BuildPanel_Map(eng::Node& canvas) {
    eng::Node& content = BuildWideForm(canvas, "Panel_Map", "世界地图", 100.f, 1720.f);
    BuildMapButtons(content);
    BuildHelpButtons(content);
    BuildMsgBox(content);

    return uikit::HiddenWith<Panel_Map>(uikit::FormRoot(content));
}
