// Small layout pieces shared by the training screens and the follower screens that lead to them.
#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/Renderer.h"

namespace lilian {

// A hidden dialog named `name` under the canvas: a dimmed full-screen root that takes every
// click, "Canvas/Image_content" as its panel at (x, y) with a title; returns the panel. The
// root is the panel's grandparent.
eng::Node& DialogFrame(eng::Node& canvas, const std::string& name, float x, float y, float w, float h,
                       const std::string& title);
// The close button of a dialog: it hides the node it sits in, so it stands on the root, over
// the panel's top-right corner.
void DialogClose(eng::Node& panel);

// Where a dialog that reads out one text over one action button puts its pieces.
struct TextActionLayout {
    eng::RectF panel;  // on the canvas
    std::string title;
    eng::RectF text;  // the scroll text "comScrollText", in the panel
    int textSize = 36;
    std::string button;  // the action button's name
    eng::RectF buttonRect;
    std::string caption;
};
// Such a dialog with its close button; returns its root for the screen's component.
eng::Node& TextActionDialog(eng::Node& canvas, const std::string& name, const TextActionLayout& l);

// A show-only bar with its label "comText" over it.
eng::Node& Bar(eng::Node& parent, float x, float y, float w, float h);
// A pooled row's button pinned to the row's right edge, its caption in the child "Text".
eng::Node& RightButton(eng::Node& row, const std::string& name, float w, float h, const std::string& caption);
// A label filling the row but for insets on its left and right.
eng::Node& RowLabel(eng::Node& row, const std::string& name, float left, float right, int size);

}  // namespace lilian
