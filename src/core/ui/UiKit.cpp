/*
 * Builds the nodes of screens in code, from single boxes and labels up to whole dialogs. The
 * helpers are stacked: Box and Fill place a child, Label, Panel and ButtonNode add components to
 * it, and the form helpers combine these. The node names given here make up the paths by which
 * dialogs find their widgets, such as "Canvas/Image_content/showTitle", so a renamed node breaks
 * those look-ups. FormBody and TitledForm return the inner content node rather than the form's
 * root; FormRoot climbs back to it.
 */
#include "core/ui/UiKit.h"

#include "core/ui/Image_close.h"
#include "core/ui/comScrollText.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace uikit {

const Palette& Colors() {
    // Built on the first call and shared by later ones.
    static const Palette p;
    return p;
}

eng::Node& Box(eng::Node& parent, const std::string& name, float x, float y, float w, float h) {
    eng::Node& n = parent.AddChild(name);
    n.rect().PinTo({0.f, 0.f}, {w, h}, {x, y});
    return n;
}

eng::Node& Fill(eng::Node& parent, const std::string& name) {
    eng::Node& n = parent.AddChild(name);
    n.rect().StretchToParent();
    return n;
}

eng::Node& Label(eng::Node& parent, const std::string& name, float x, float y, float w, float h, const std::string& text,
                 int size, eng::TextAnchor anchor) {
    eng::Node& n = Box(parent, name, x, y, w, h);
    n.AddComponent<eng::Text>(text, size, Colors().ink, anchor);
    return n;
}

eng::Node& Panel(eng::Node& parent, const std::string& name, float x, float y, float w, float h) {
    eng::Node& n = Box(parent, name, x, y, w, h);
    auto& img = n.AddComponent<eng::Image>(Colors().panel, "panel");
    img.borderWidth = 6.f;
    return n;
}

// The root carries the dimming image over its whole area, and the panel sits two levels below it.
// FormRoot counts on exactly this nesting.
eng::Node& FormBody(eng::Node& root, float x, float y, float w, float h) {
    root.AddComponent<eng::Image>(Colors().dim);
    root.blocksPointer = true;
    return Panel(Fill(root, "Canvas"), "Image_content", x, y, w, h);
}

eng::Node& FormTitle(eng::Node& content, float x, float y, float w, float h, const std::string& text, int size) {
    eng::Node& t = Label(content, "showTitle", x, y, w, h, text, size);
    // Label gives its text the ink colour, so the title's own colour is set afterwards. The
    // component is there because Label has just added it.
    t.GetComponent<eng::Text>()->color = Colors().title;
    return t;
}

void RegisterRow(const std::string& path, void (*builder)(eng::Node&)) {
    eng::Resources& resources = eng::Engine::Current().resources();
    // The first builder registered for a path stays; a repeated call with the same path changes
    // nothing.
    if (!resources.Has(path)) resources.Register(path, builder);
}

void RowFrame(eng::Node& root, float w, float h, bool pressable) {
    // Only the size is set; the position is left to whatever the row is put into.
    root.rect().sizeDelta = {w, h};
    root.AddComponent<eng::Image>(Colors().field, "panel");
    if (pressable) root.AddComponent<eng::Button>();
}

eng::Node& TitledForm(eng::Node& canvas, const std::string& name, eng::RectF panel, const std::string& title,
                      TitleLook look) {
    eng::Node& content = FormBody(Fill(canvas, name), panel.x, panel.y, panel.w, panel.h);
    FormTitle(content, look.x, look.y, look.w, look.h, title, look.size);
    return content;
}

// Goes from the content to "Canvas" and on to the root, so it needs a node nested as FormBody does
// it.
eng::Node& FormRoot(eng::Node& content) { return *content.parent()->parent(); }

// Pass the form's root itself: Image_close hides its direct parent, so a button placed deeper
// would hide only that part of the form.
eng::Node& FormClose(eng::Node& root, float x, float y, bool small) {
    const float side = small ? 80.f : 90.f;
    eng::Node& close = ButtonNode(root, "Image_close", x, y, side, side, "×", small ? 52 : 56);
    // Added after ButtonNode has put a Button on the node, which Image_close looks for when it
    // wakes.
    close.AddComponent<Image_close>();
    return close;
}

eng::Node& ButtonNode(eng::Node& parent, const std::string& name, float x, float y, float w, float h,
                      const std::string& caption, int size) {
    eng::Node& n = Box(parent, name, x, y, w, h);
    n.AddComponent<eng::Image>(Colors().button, "button");
    n.AddComponent<eng::Button>();
    // The caption is a child named "Text", which is how a dialog reaches it to change it, as with
    // "comButton1/Text".
    eng::Node& label = Fill(n, "Text");
    label.AddComponent<eng::Text>(caption, size, Colors().ink, eng::TextAnchor::MiddleCenter);
    return n;
}

namespace {

// "name/Viewport/Content": the viewport clips, the content is anchored along the top.
eng::Node& ScrollFrame(eng::Node& parent, const std::string& name, float x, float y, float w, float h,
                       eng::Node*& contentOut) {
    eng::Node& view = Box(parent, name, x, y, w, h);
    eng::Node& viewport = Fill(view, "Viewport");
    viewport.clipsChildren = true;
    viewport.AddComponent<eng::Image>(eng::Color{0, 0, 0, 0});  // takes the wheel and drags over gaps
    eng::Node& content = viewport.AddChild("Content");
    // The anchors run from 0 to 1 across, so the content is as wide as the viewport. They are
    // equal in height, so the height is the content's own, starting at 0 and left to the fitter
    // below.
    content.rect().anchorMin = {0.f, 0.f};
    content.rect().anchorMax = {1.f, 0.f};
    content.rect().pivot = {0.f, 0.f};
    content.rect().sizeDelta = {0.f, 0.f};
    auto& fit = content.AddComponent<eng::ContentSizeFitter>();
    fit.fitHeight = true;
    auto& sr = view.AddComponent<eng::ScrollRect>();
    sr.content = eng::NodeRef(content);
    sr.viewport = eng::NodeRef(viewport);
    contentOut = &content;
    return view;
}

}  // namespace

eng::Node& ScrollList(eng::Node& parent, const std::string& name, float x, float y, float w, float h,
                      eng::Node** content, float spacing) {
    eng::Node* c = nullptr;
    eng::Node& view = ScrollFrame(parent, name, x, y, w, h, c);
    auto& list = c->AddComponent<eng::VerticalLayoutGroup>();
    list.spacing = spacing;
    list.childControlWidth = true;
    list.childForceExpandWidth = true;
    // Rows belong in this inner node, not in the returned view, so a caller that fills the list
    // should ask for it.
    if (content) *content = c;
    return view;
}

eng::Node& ScrollText(eng::Node& parent, const std::string& name, float x, float y, float w, float h, int size) {
    eng::Node* c = nullptr;
    eng::Node& view = ScrollFrame(parent, name, x, y, w, h, c);
    // The text sits on the content node itself, so the fitter sizes the scrolled area to the text.
    c->AddComponent<eng::Text>("", size, Colors().ink, eng::TextAnchor::UpperLeft);
    view.AddComponent<comScrollText>();
    return view;
}

eng::Node& SliderNode(eng::Node& parent, const std::string& name, float x, float y, float w, float h) {
    eng::Node& n = Box(parent, name, x, y, w, h);
    // A transparent image over the whole box, as the visible track covers only part of its height.
    n.AddComponent<eng::Image>(eng::Color{0, 0, 0, 0});
    eng::Node& track = n.AddChild("Background");
    // The track and the fill area share the same band, from 35% to 65% of the height: with h at
    // 100, from 35 to 65.
    track.rect().anchorMin = {0.f, 0.35f};
    track.rect().anchorMax = {1.f, 0.65f};
    track.rect().sizeDelta = {0.f, 0.f};
    track.AddComponent<eng::Image>(Colors().track);
    eng::Node& area = Fill(n, "Fill Area");
    area.rect().anchorMin = {0.f, 0.35f};
    area.rect().anchorMax = {1.f, 0.65f};
    eng::Node& fill = Fill(area, "Fill");
    fill.AddComponent<eng::Image>(Colors().fill);
    eng::Node& slide = Fill(n, "Handle Slide Area");
    eng::Node& handle = slide.AddChild("Handle");
    // Both anchors lie at x 0, so the handle's width comes from sizeDelta alone: with h at 50 it
    // is 30 wide. In height it follows the slider.
    handle.rect().anchorMin = {0.f, 0.f};
    handle.rect().anchorMax = {0.f, 1.f};
    handle.rect().sizeDelta = {h * 0.6f, 0.f};
    handle.AddComponent<eng::Image>(Colors().frame, "handle");
    auto& s = n.AddComponent<eng::Slider>();
    s.fillRect = eng::NodeRef(fill);
    s.handleRect = eng::NodeRef(handle);
    s.SetValueWithoutNotify(0.f);
    // Fill stretched this node over the whole area; moving its right anchor to 0 leaves it no
    // width, which matches the starting value of 0.
    fill.rect().anchorMax = {0.f, 1.f};
    return n;
}

eng::Node& ShowOnlySliderNode(eng::Node& parent, const std::string& name, float x, float y, float w, float h) {
    eng::Node& n = SliderNode(parent, name, x, y, w, h);
    n.GetComponent<eng::Slider>()->interactable = false;
    // The handle area is hidden, not removed, so the slider's handleRect still refers to an
    // existing node.
    n.Find("Handle Slide Area")->SetActive(false);
    return n;
}

eng::Node& ToggleNode(eng::Node& parent, const std::string& name, float x, float y, float w, float h,
                      const std::string& label) {
    eng::Node& n = Box(parent, name, x, y, w, h);
    n.AddComponent<eng::Image>(eng::Color{0, 0, 0, 0});
    // Centres the 48-high box: with h at 80 it starts at 16. The mark inside is 28 wide with 10 on
    // either side, and the label starts at 60, leaving a gap of 12 after the box.
    eng::Node& box = Box(n, "Background", 0.f, (h - 48.f) / 2.f, 48.f, 48.f);
    box.AddComponent<eng::Image>(Colors().field, "box");
    eng::Node& mark = Box(box, "Checkmark", 10.f, 10.f, 28.f, 28.f);
    mark.AddComponent<eng::Image>(Colors().fill);
    mark.SetActive(false);
    Label(n, "Label", 60.f, 0.f, w - 60.f, h, label, 36, eng::TextAnchor::MiddleLeft);
    auto& t = n.AddComponent<eng::Toggle>();
    t.graphic = eng::NodeRef(mark);
    return n;
}

eng::Node& InputNode(eng::Node& parent, const std::string& name, float x, float y, float w, float h,
                     const std::string& placeholder) {
    eng::Node& n = Box(parent, name, x, y, w, h);
    n.AddComponent<eng::Image>(Colors().field, "field");
    eng::Node& text = Fill(n, "Text");
    // On a stretched node a negative size shrinks it: a field 400 wide leaves 370 for the text.
    // The placeholder uses the same value, so both texts line up.
    text.rect().sizeDelta = {-30.f, 0.f};
    auto& t = text.AddComponent<eng::Text>("", 38, Colors().ink, eng::TextAnchor::MiddleLeft);
    t.wrap = false;
    eng::Node& ph = Fill(n, "Placeholder");
    ph.rect().sizeDelta = {-30.f, 0.f};
    ph.AddComponent<eng::Text>(placeholder, 38, eng::Color{150, 140, 125, 255}, eng::TextAnchor::MiddleLeft);
    auto& f = n.AddComponent<eng::InputField>();
    f.textComponent = eng::ComponentRef<eng::Text>(&t);
    f.placeholder = eng::ComponentRef<eng::Text>(ph.GetComponent<eng::Text>());
    // Applies to each field built here; a caller that needs longer texts has to raise it on the
    // component.
    f.characterLimit = 20;
    return n;
}

eng::Node& ScrollTextForm(eng::Node& canvas, const std::string& name, const std::string& title,
                          const std::string& caption1, const std::string& caption2) {
    // The parts are laid out for a panel 860 wide: the text takes 40 + 780 + 40, and the buttons
    // 90 + 300 + 80 + 300 + 90. A change of the panel's width means changing both rows.
    eng::Node& content = TitledForm(canvas, name, {110.f, 560.f, 860.f, 800.f}, title, {.w = 780.f, .size = 46});
    content.blocksPointer = true;
    ScrollText(content, "comScrollText", 40.f, 120.f, 780.f, 520.f, 36);
    ButtonNode(content, "comButton1", 90.f, 670.f, 300.f, 100.f, caption1, 40);
    ButtonNode(content, "comButton2", 470.f, 670.f, 300.f, 100.f, caption2, 40);
    // Returns the root, so that hiding the result hides the dimmed background along with the
    // panel.
    return FormRoot(content);
}

}  // namespace uikit
