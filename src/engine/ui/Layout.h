// Automatic placement of list rows: vertical, horizontal and grid layout groups that arrange
// a node's active children, and the content-size fitter that sizes a node to what its
// children (or its label) need, so a scroll view's content grows with its rows.
//
// The layout pass runs over the whole active tree after each frame and before each picture,
// top-down: a node is fitted first, then its children are arranged, then each child is done
// the same way. A placed child is pinned at its parent's top-left corner (its anchors there,
// its pivot kept).
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/RectTransform.h"
#include "engine/Renderer.h"
#include "engine/TextLayout.h"

namespace eng {

class Node;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Overrides what a layout group reads of one child.
class LayoutElement : public Component {
    ENG_COMPONENT(LayoutElement)

public:
    bool ignoreLayout = false;  // the groups leave the node where it is
    float preferredWidth = -1;  // below 0: not set
    float preferredHeight = -1;
};

class LayoutGroup : public Component {
public:
    Padding padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    // A controlled child gets its size from the group: its preferred size, or all the room
    // there is when it is also forced to expand.
    bool childControlWidth = false, childControlHeight = false;
    bool childForceExpandWidth = false, childForceExpandHeight = false;

    // The size the arranged children need, padding included, inside a node of `ownSize`.
    virtual Vec2 PreferredSize(const Node& self, Vec2 ownSize, Renderer& measure) const = 0;
    virtual void Arrange(Node& self, Vec2 ownSize, Renderer& measure) const = 0;
};

class VerticalLayoutGroup : public LayoutGroup {
    ENG_COMPONENT(VerticalLayoutGroup)

public:
    Vec2 PreferredSize(const Node& self, Vec2 ownSize, Renderer& measure) const override;
    void Arrange(Node& self, Vec2 ownSize, Renderer& measure) const override;
};

class HorizontalLayoutGroup : public LayoutGroup {
    ENG_COMPONENT(HorizontalLayoutGroup)

public:
    Vec2 PreferredSize(const Node& self, Vec2 ownSize, Renderer& measure) const override;
    void Arrange(Node& self, Vec2 ownSize, Renderer& measure) const override;
};

// Cells of one size, filled row by row from the top-left.
class GridLayoutGroup : public LayoutGroup {
    ENG_COMPONENT(GridLayoutGroup)

public:
    Vec2 cellSize{100.f, 100.f};
    Vec2 cellSpacing{0.f, 0.f};
    int columns = 0;  // 0 or less: as many as fit the width (at least one)

    int ColumnsFor(float width) const;
    Vec2 PreferredSize(const Node& self, Vec2 ownSize, Renderer& measure) const override;
    void Arrange(Node& self, Vec2 ownSize, Renderer& measure) const override;
};

class ContentSizeFitter : public Component {
    ENG_COMPONENT(ContentSizeFitter)

public:
    bool fitWidth = false;
    bool fitHeight = false;
};

// The preferred size of a node: a layout element's numbers, else its layout group's, else its
// label's (wrapped at `width`), else its present size.
Vec2 PreferredSizeOf(const Node& n, float width, Renderer& measure);

// One layout pass over the active trees.
void RebuildLayouts(const std::vector<Node*>& roots, Renderer& measure);

// The fixed-rule measure of the null renderer, used for the layout when nothing is drawn.
Renderer& NullMeasure();

}  // namespace eng
