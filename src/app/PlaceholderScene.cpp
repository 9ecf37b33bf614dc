/*
 * Builds a full-size canvas with a flat background and two centred lines, the title and the
 * scene's name, inside "Image_content", the node that BuildMainPlaceholderScene looks up by name
 * to add its slot line.
 */
#include "app/PlaceholderScene.h"

#include "engine/Image.h"
#include "engine/Text.h"

namespace app {

namespace {

constexpr eng::Color kBackground{245, 238, 222, 255};
constexpr eng::Color kInk{60, 44, 30, 255};
constexpr eng::Color kAccent{150, 40, 30, 255};

eng::Node& AddLabel(eng::Node& parent, const char* name, std::string text, int size, eng::Color colour, float top) {
    eng::Node& n = parent.AddChild(name);
    n.rect().anchorMin = {0.f, 0.f};
    n.rect().anchorMax = {1.f, 0.f};
    n.rect().pivot = {0.5f, 0.f};
    // The anchors span the parent's width, so -80 leaves 40 free on each side. Height follows the
    // font: size 120 gives 192, so the title runs from 700 to 892 and clears the next label at
    // 920.
    n.rect().sizeDelta = {-80.f, static_cast<float>(size) * 1.6f};
    n.rect().anchoredPosition = {0.f, top};
    n.AddComponent<eng::Text>(std::move(text), size, colour, eng::TextAnchor::MiddleCenter);
    return n;
}

}  // namespace

void BuildPlaceholderScene(eng::Scene& scene, const std::string& sceneName) {
    eng::Node& canvas = scene.CreateRoot("Canvas");
    canvas.rect().StretchToParent();
    canvas.AddComponent<eng::Image>(kBackground);
    eng::Node& content = canvas.AddChild("Image_content");
    content.rect().StretchToParent();
    AddLabel(content, "showTitle", "苍澜灵匣", 120, kAccent, 700.f);
    AddLabel(content, "showScene", sceneName, 56, kInk, 920.f);
}

}  // namespace app
