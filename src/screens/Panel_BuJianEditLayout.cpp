/*
 * Builds the hidden part editor: a titled form with a scrolling text box, seven buttons below it
 * and a close control. The nodes are made first and the component is attached last, when its
 * children already exist.
 */
#include <string>

#include "core/ui/UiKit.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "screens/Panel_BuJianEdit.h"

namespace {

// Two columns of buttons under the text box; the captions the load does not set are these.
void BuildButtons(eng::Node& content) {
    const char* captions[] = {"",
                              "<color=#006030>强 化</color>",
                              "",
                              "<color=#5B00AE>融 合</color>",
                              "<color=#842B00>消除排异</color>",
                              "",
                              "<color=#A23400>重置属性</color>"};
    for (int i = 0; i < 7; ++i) {
        // The remainder picks the column and the whole quotient the row: i = 5 gives x = 490 and y
        // = 1240. The seventh button stands alone at the left and ends at y = 1455, inside the
        // form's 1500.
        const float x = 40.f + static_cast<float>(i % 2) * 450.f;
        const float y = 1010.f + static_cast<float>(i / 2) * 115.f;
        uikit::ButtonNode(content, "comButton" + std::to_string(i + 1), x, y, 420.f, 100.f, captions[i], 40);
    }
}

}  // namespace

eng::Node& BuildPanel_BuJianEdit(eng::Node& canvas) {
    eng::Node& content = uikit::TitledForm(canvas, "Panel_BuJianEdit", {60.f, 180.f, 960.f, 1500.f},
                                           "部件编辑", {.w = 780.f});
    eng::Node& root = uikit::FormRoot(content);
    uikit::ScrollText(content, "comScrollText", 40.f, 115.f, 880.f, 870.f, 34);
    BuildButtons(content);
    uikit::FormClose(root, 920.f, 196.f);

    return uikit::HiddenWith<Panel_BuJianEdit>(root);
}
