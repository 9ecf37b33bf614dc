// Builders for the widgets the common dialogs and controls are made of, in the game's look:
// parchment panels, dark ink, buttons with a caption child "Text". Every builder places the
// new node with its top-left corner at (x, y) of its parent unless it says otherwise.
#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/TextLayout.h"

namespace uikit {

// The colours of the kit.
struct Palette {
    eng::Color dim{0, 0, 0, 110};           // behind a dialog: blocks and darkens the screen
    eng::Color panel{246, 238, 220, 255};   // dialog body
    eng::Color frame{120, 84, 50, 255};     // panel borders
    eng::Color ink{60, 44, 30, 255};        // body text
    eng::Color title{110, 40, 20, 255};     // titles
    eng::Color button{214, 190, 150, 255};  // buttons
    eng::Color track{200, 188, 168, 255};   // slider track
    eng::Color fill{150, 110, 60, 255};     // slider fill, check marks
    eng::Color field{255, 252, 244, 255};   // text input background
    eng::Color toast{255, 250, 236, 255};   // toast and banner background
};
const Palette& Colors();

// A plain node pinned at (x, y) with a size.
eng::Node& Box(eng::Node& parent, const std::string& name, float x, float y, float w, float h);
// A node filling its parent.
eng::Node& Fill(eng::Node& parent, const std::string& name);
// A label filling a new node.
eng::Node& Label(eng::Node& parent, const std::string& name, float x, float y, float w, float h, const std::string& text,
                 int size, eng::TextAnchor anchor = eng::TextAnchor::MiddleCenter);
// A panel drawn as a bordered sprite.
eng::Node& Panel(eng::Node& parent, const std::string& name, float x, float y, float w, float h);
// The body of a full-screen form: the root dimmed and taking the pointer, its child "Canvas",
// and in that the content panel "Image_content" at (x, y, w, h), which is returned.
eng::Node& FormBody(eng::Node& root, float x, float y, float w, float h);
// The title "showTitle" of a form's content: a label in the title colour.
eng::Node& FormTitle(eng::Node& content, float x, float y, float w, float h, const std::string& text, int size);
// Where a form's title sits in its content panel, and its size.
struct TitleLook {
    float x = 40.f, y = 20.f, w = 820.f, h = 80.f;
    int size = 48;
};
// A form "name" filling the canvas: FormBody with the content panel at `panel`, and FormTitle
// showing `title` where `look` puts it. Returns the content panel (FormRoot gives the root).
eng::Node& TitledForm(eng::Node& canvas, const std::string& name, eng::RectF panel, const std::string& title,
                      TitleLook look = {});
// The root of a form from its content panel "Canvas/Image_content".
eng::Node& FormRoot(eng::Node& content);
// The close button "Image_close" at (x, y) of a form's root, so that it hides the whole form:
// 90 wide with a caption of 56, or 80 wide with 52 for the smaller forms.
eng::Node& FormClose(eng::Node& root, float x, float y, bool small = false);
// The end of a screen's builder: its component comes once every widget it looks up is in
// place, and the screen waits hidden until it is opened.
template <class Form>
eng::Node& HiddenWith(eng::Node& root) {
    root.AddComponent<Form>();
    root.SetActive(false);
    return root;
}
// A button with its caption in the child "Text".
eng::Node& ButtonNode(eng::Node& parent, const std::string& name, float x, float y, float w, float h,
                      const std::string& caption, int size = 40);
// A scroll view "name/Viewport/Content" whose content is a vertical list that grows with its
// rows; the content node is returned through `content` when asked for.
eng::Node& ScrollList(eng::Node& parent, const std::string& name, float x, float y, float w, float h,
                      eng::Node** content = nullptr, float spacing = 8.f);
// A scroll view whose "Viewport/Content" is one label that grows with its text, with the
// comScrollText control on it.
eng::Node& ScrollText(eng::Node& parent, const std::string& name, float x, float y, float w, float h, int size = 38);
// A full-screen form "name" filling `canvas` that reads out a text: the title, the scroll text
// "comScrollText" and under it the buttons "comButton1" and "comButton2" with those captions.
// The root is returned, for the caller's screen component.
eng::Node& ScrollTextForm(eng::Node& canvas, const std::string& name, const std::string& title,
                          const std::string& caption1, const std::string& caption2);
// Registers the builder of a pooled row under its resource path, once for the running engine.
void RegisterRow(const std::string& path, void (*builder)(eng::Node&));
// A pooled row's root: its size and the field-coloured panel behind it; a pressable row is its
// own button.
void RowFrame(eng::Node& root, float w, float h, bool pressable = true);
// A horizontal slider with a track, a fill and a handle.
eng::Node& SliderNode(eng::Node& parent, const std::string& name, float x, float y, float w, float h);
// A slider that only shows a value: the player cannot drag it, so it has no handle either.
eng::Node& ShowOnlySliderNode(eng::Node& parent, const std::string& name, float x, float y, float w, float h);
// A toggle with a box, a check mark and the child "Label".
eng::Node& ToggleNode(eng::Node& parent, const std::string& name, float x, float y, float w, float h,
                      const std::string& label);
// A one-line text field with its "Text" and "Placeholder" labels.
eng::Node& InputNode(eng::Node& parent, const std::string& name, float x, float y, float w, float h,
                     const std::string& placeholder = "");

}  // namespace uikit
