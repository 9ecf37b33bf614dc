/*
 * Builds the story player's node tree, hidden until an episode is loaded into it. The root carries
 * the dark backdrop and the button, and the dialogue box below it holds title, speaker, text and
 * hint. Panel_JuQing finds these by path, from "Canvas/Image_content" down, so renaming or moving
 * a node breaks its lookup.
 */
#include "core/ui/UiKit.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "screens/MainSideScreens.h"
#include "screens/Panel_JuQing.h"

// The dialogue box sits low on the screen over the darkened scene; the whole screen is the
// button, so a tap anywhere reads on.
eng::Node& BuildPanel_JuQing(eng::Node& parent) {
    const uikit::Palette& colors = uikit::Colors();
    eng::Node& root = uikit::Fill(parent, "Panel_JuQing");
    root.AddComponent<eng::Image>(eng::Color{0, 0, 0, 150});
    root.AddComponent<eng::Button>();
    eng::Node& canvas = uikit::Fill(root, "Canvas");
    eng::Node& content = uikit::Panel(canvas, "Image_content", 40.f, 1140.f, 1000.f, 700.f);

    eng::Node& title = uikit::Label(content, "showTitle", 40.f, 24.f, 920.f, 80.f, "剧情", 48);
    title.GetComponent<eng::Text>()->color = colors.title;
    eng::Node& person =
        uikit::Label(content, "showPersonName", 50.f, 120.f, 900.f, 70.f, "", 44, eng::TextAnchor::MiddleLeft);
    person.GetComponent<eng::Text>()->color = eng::Color{40, 90, 110, 255};
    uikit::Label(content, "showContent", 50.f, 200.f, 900.f, 400.f, "", 40, eng::TextAnchor::UpperLeft);
    eng::Node& hint =
        uikit::Label(content, "showTiShi", 620.f, 610.f, 340.f, 60.f, "点击继续 ▼", 34, eng::TextAnchor::MiddleRight);
    hint.GetComponent<eng::Text>()->color = colors.frame;
    // Starts hidden because the hint means that a line is finished; the player turns it on and off
    // with each line.
    hint.SetActive(false);

    return uikit::HiddenWith<Panel_JuQing>(root);
}
