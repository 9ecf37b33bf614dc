/*
 * Builds the covering picture screen: a tinted full-size root that blocks the pointer, with a
 * panel for title and text. Both labels start empty and are filled at each load.
 */
#include "core/ui/UiKit.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "screens/Panel_ChuanSongDongHua.h"

eng::Node& BuildPanel_ChuanSongDongHua(eng::Node& canvas) {
    // No close control: the picture runs its 3 s and covers everything under it meanwhile.
    eng::Node& root = uikit::Fill(canvas, "Panel_ChuanSongDongHua");
    root.AddComponent<eng::Image>(eng::Color{20, 24, 40, 200});
    root.blocksPointer = true;
    // The names Canvas and Image_content form the path by which the load finds its labels;
    // renaming one breaks that lookup.
    eng::Node& inner = uikit::Fill(root, "Canvas");
    eng::Node& content = uikit::Panel(inner, "Image_content", 90.f, 700.f, 900.f, 480.f);
    eng::Node& title = uikit::Label(content, "showTitle", 40.f, 30.f, 820.f, 90.f, "", 52);
    title.GetComponent<eng::Text>()->color = uikit::Colors().title;
    uikit::Label(content, "showText", 50.f, 150.f, 800.f, 300.f, "", 38, eng::TextAnchor::UpperLeft);

    return uikit::HiddenWith<Panel_ChuanSongDongHua>(root);
}
