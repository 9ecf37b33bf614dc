#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "engine/Guard.h"
#include "engine/Node.h"
#include "engine/RendererSdl.h"
#include "engine/Text.h"
#include "engine/ui/ScrollRect.h"

namespace eng {

namespace {

std::vector<Node*> LaidChildren(const Node& n) {
    std::vector<Node*> out;
    for (const auto& ch : n.children()) {
        if (!ch->activeSelf()) continue;
        const auto* le = ch->GetComponent<LayoutElement>();
        if (le && le->enabled() && le->ignoreLayout) continue;
        out.push_back(ch.get());
    }
    return out;
}

const LayoutGroup* GroupOf(const Node& n) {
    const auto* g = n.GetComponent<LayoutGroup>();
    return g && g->enabled() ? g : nullptr;
}

// Pins `child` at (x, y) from the parent's top-left with size (w, h), its pivot kept.
void PlaceChild(Node& child, float x, float y, float w, float h) {
    RectTransform& rt = child.rect();
    rt.anchorMin = {0.f, 0.f};
    rt.anchorMax = {0.f, 0.f};
    rt.sizeDelta = {w, h};
    rt.anchoredPosition = {x + w * rt.pivot.x, y + h * rt.pivot.y};
}

float AlignOffset(float room, float used, int column) {
    const float spare = room - used;
    if (column == 1) return spare / 2.f;
    if (column == 2) return spare;
    return 0.f;
}

// Vertical and horizontal groups differ only in which axis the children follow each other on.
Vec2 LinearPreferred(const LayoutGroup& g, const Node& self, Vec2 ownSize, Renderer& m, bool vertical) {
    const std::vector<Node*> kids = LaidChildren(self);
    const float innerW = ownSize.x - g.padding.left - g.padding.right;
    float along = 0, across = 0;
    for (Node* ch : kids) {
        const Vec2 cur = ch->Size();
        float w = cur.x;
        if (g.childControlWidth) w = (vertical && g.childForceExpandWidth) ? innerW : PreferredSizeOf(*ch, cur.x, m).x;
        const float h = g.childControlHeight ? PreferredSizeOf(*ch, w, m).y : cur.y;
        along += vertical ? h : w;
        across = std::max(across, vertical ? w : h);
    }
    if (kids.size() > 1) along += g.spacing * static_cast<float>(kids.size() - 1);
    if (vertical) return {across + g.padding.left + g.padding.right, along + g.padding.top + g.padding.bottom};
    return {along + g.padding.left + g.padding.right, across + g.padding.top + g.padding.bottom};
}

void LinearArrange(const LayoutGroup& g, Node& self, Vec2 ownSize, Renderer& m, bool vertical) {
    const std::vector<Node*> kids = LaidChildren(self);
    const float innerW = ownSize.x - g.padding.left - g.padding.right;
    const float innerH = ownSize.y - g.padding.top - g.padding.bottom;
    struct Slot {
        Node* n;
        float w, h;
    };
    std::vector<Slot> slots;
    float along = 0;
    for (Node* ch : kids) {
        const Vec2 cur = ch->Size();
        float w = cur.x, h = cur.y;
        if (g.childControlWidth) w = (vertical && g.childForceExpandWidth) ? innerW : PreferredSizeOf(*ch, cur.x, m).x;
        if (g.childControlHeight) h = (!vertical && g.childForceExpandHeight) ? innerH : PreferredSizeOf(*ch, w, m).y;
        slots.push_back({ch, w, h});
        along += vertical ? h : w;
    }
    if (slots.size() > 1) along += g.spacing * static_cast<float>(slots.size() - 1);
    const int a = static_cast<int>(g.childAlignment);
    const int column = a % 3, row = a / 3;
    float cursor = vertical ? g.padding.top + AlignOffset(innerH, along, row) : g.padding.left + AlignOffset(innerW, along, column);
    for (const Slot& s : slots) {
        if (vertical) {
            PlaceChild(*s.n, g.padding.left + AlignOffset(innerW, s.w, column), cursor, s.w, s.h);
            cursor += s.h + g.spacing;
        } else {
            PlaceChild(*s.n, cursor, g.padding.top + AlignOffset(innerH, s.h, row), s.w, s.h);
            cursor += s.w + g.spacing;
        }
    }
}

void Fit(Node& n, Vec2 parentSize, Renderer& m) {
    const auto* f = n.GetComponent<ContentSizeFitter>();
    if (!f || !f->enabled() || (!f->fitWidth && !f->fitHeight)) return;
    RectTransform& rt = n.rect();
    const Vec2 cur = LocalSize(rt, parentSize);
    const Vec2 pref = PreferredSizeOf(n, f->fitWidth ? 0.f : cur.x, m);
    if (f->fitWidth) rt.sizeDelta.x = pref.x - parentSize.x * (rt.anchorMax.x - rt.anchorMin.x);
    if (f->fitHeight) rt.sizeDelta.y = pref.y - parentSize.y * (rt.anchorMax.y - rt.anchorMin.y);
}

using Moved = std::vector<ComponentRef<ScrollRect>>;

void LayoutNode(Node& n, Vec2 parentSize, Renderer& m, Moved& moved) {
    if (!n.activeSelf()) return;
    Fit(n, parentSize, m);
    const Vec2 size = LocalSize(n.rect(), parentSize);
    if (const LayoutGroup* g = GroupOf(n)) {
        for (Node* ch : LaidChildren(n)) Fit(*ch, size, m);
        g->Arrange(n, size, m);
    }
    for (const auto& ch : n.children()) LayoutNode(*ch, size, m, moved);
    if (auto* sr = n.GetComponent<ScrollRect>(); sr && sr->enabled() && sr->ClampToContent()) moved.emplace_back(sr);
}

}  // namespace

Vec2 VerticalLayoutGroup::PreferredSize(const Node& self, Vec2 ownSize, Renderer& m) const {
    return LinearPreferred(*this, self, ownSize, m, true);
}
void VerticalLayoutGroup::Arrange(Node& self, Vec2 ownSize, Renderer& m) const { LinearArrange(*this, self, ownSize, m, true); }

Vec2 HorizontalLayoutGroup::PreferredSize(const Node& self, Vec2 ownSize, Renderer& m) const {
    return LinearPreferred(*this, self, ownSize, m, false);
}
void HorizontalLayoutGroup::Arrange(Node& self, Vec2 ownSize, Renderer& m) const {
    LinearArrange(*this, self, ownSize, m, false);
}

int GridLayoutGroup::ColumnsFor(float width) const {
    if (columns > 0) return columns;
    const float inner = width - padding.left - padding.right;
    const float step = cellSize.x + cellSpacing.x;
    if (!(step > 0) || !(inner > 0)) return 1;
    const float fit = std::floor((inner + cellSpacing.x) / step);
    return std::clamp(static_cast<int>(fit), 1, 10000);
}

Vec2 GridLayoutGroup::PreferredSize(const Node& self, Vec2 ownSize, Renderer&) const {
    const int count = static_cast<int>(LaidChildren(self).size());
    const int cols = ColumnsFor(ownSize.x);
    const int rows = (count + cols - 1) / cols;
    const int usedCols = std::min(count, cols);
    const float w = usedCols > 0 ? usedCols * cellSize.x + (usedCols - 1) * cellSpacing.x : 0.f;
    const float h = rows > 0 ? rows * cellSize.y + (rows - 1) * cellSpacing.y : 0.f;
    return {w + padding.left + padding.right, h + padding.top + padding.bottom};
}

void GridLayoutGroup::Arrange(Node& self, Vec2 ownSize, Renderer&) const {
    const int cols = ColumnsFor(ownSize.x);
    int i = 0;
    for (Node* ch : LaidChildren(self)) {
        const int r = i / cols, c = i % cols;
        PlaceChild(*ch, padding.left + c * (cellSize.x + cellSpacing.x), padding.top + r * (cellSize.y + cellSpacing.y),
                   cellSize.x, cellSize.y);
        ++i;
    }
}

Vec2 PreferredSizeOf(const Node& n, float width, Renderer& m) {
    const Vec2 cur = n.Size();
    Vec2 out = cur;
    if (const LayoutGroup* g = GroupOf(n)) {
        out = g->PreferredSize(n, {width > 0 ? width : cur.x, cur.y}, m);
    } else if (const auto* t = n.GetComponent<Text>(); t && t->enabled()) {
        const SizeF s = t->PreferredSize(m, width);
        out = {s.w, s.h};
    }
    if (const auto* le = n.GetComponent<LayoutElement>(); le && le->enabled()) {
        if (le->preferredWidth >= 0) out.x = le->preferredWidth;
        if (le->preferredHeight >= 0) out.y = le->preferredHeight;
    }
    return out;
}

void RebuildLayouts(const std::vector<Node*>& roots, Renderer& measure) {
    Moved moved;
    for (Node* r : roots)
        if (r) LayoutNode(*r, CanvasFrame().size, measure, moved);
    // Told after the pass: a listener may add rows (the next page) or move nodes, which must not
    // happen while the tree is being walked.
    for (const auto& ref : moved)
        if (ScrollRect* sr = ref.get())
            Guarded(sr->nodePtr(), sr->TypeName(), "onValueChanged", [sr] { sr->onValueChanged.Invoke(sr->normalizedPosition()); });
}

Renderer& NullMeasure() {
    static const std::unique_ptr<Renderer> r = CreateNullRenderer();
    return *r;
}

}  // namespace eng
