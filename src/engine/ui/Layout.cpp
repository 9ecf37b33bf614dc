#include "engine/ui/Layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/Guard.h"
#include "engine/LayoutAccess.h"
#include "engine/Node.h"
#include "engine/RendererSdl.h"
#include "engine/Text.h"
#include "engine/ui/ScrollRect.h"

namespace eng {

namespace {

// ---- what the pass read, so a later pass can tell whether it would come out the same
//
// A subtree is left alone when nothing in it changed since the pass last visited it, its
// parent's size is the same and the measure is the same: the visit would then repeat the
// last one, which moved nothing. Rect, activity, child and component changes mark their node
// (see LayoutAccess.h); the public fields of the components the pass reads are compared here
// with what they were when read.

bool SameBits(const Vec2& a, const Vec2& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

enum class WatchKind { Group, Grid, Element, Fitter, Scroll, Label };

// The fields a watch compares, a label's text apart: it is compared in place (a battle log is
// long and is looked at before every pass).
struct Fields {
    std::array<float, 9> f{};
    std::array<int, 4> i{};
    const void* p[2]{};
    bool operator==(const Fields& o) const {
        return std::memcmp(f.data(), o.f.data(), sizeof f) == 0 && i == o.i && p[0] == o.p[0] && p[1] == o.p[1];
    }
};

Fields TakeFields(const Component& c, WatchKind k) {
    Fields s;
    s.i[0] = c.enabled();
    switch (k) {
        case WatchKind::Group:
        case WatchKind::Grid: {
            const auto& g = static_cast<const LayoutGroup&>(c);
            s.f = {g.padding.left, g.padding.right, g.padding.top, g.padding.bottom, g.spacing};
            s.i[1] = static_cast<int>(g.childAlignment);
            s.i[2] = g.childControlWidth | g.childControlHeight << 1 | g.childForceExpandWidth << 2 |
                     g.childForceExpandHeight << 3;
            if (k == WatchKind::Grid) {
                const auto& grid = static_cast<const GridLayoutGroup&>(c);
                s.f[5] = grid.cellSize.x;
                s.f[6] = grid.cellSize.y;
                s.f[7] = grid.cellSpacing.x;
                s.f[8] = grid.cellSpacing.y;
                s.i[3] = grid.columns;
            }
            break;
        }
        case WatchKind::Element: {
            const auto& e = static_cast<const LayoutElement&>(c);
            s.f = {e.preferredWidth, e.preferredHeight};
            s.i[1] = e.ignoreLayout;
            break;
        }
        case WatchKind::Fitter: {
            const auto& f = static_cast<const ContentSizeFitter&>(c);
            s.i[1] = f.fitWidth | f.fitHeight << 1;
            break;
        }
        case WatchKind::Scroll: {
            const auto& sr = static_cast<const ScrollRect&>(c);
            s.p[0] = sr.content.get();
            s.p[1] = sr.viewport.get();
            break;
        }
        case WatchKind::Label: {
            const auto& t = static_cast<const Text&>(c);
            s.f = {t.lineSpacing};
            s.i[1] = t.fontSize;
            s.i[2] = t.wrap | t.supportRichText << 1;
            break;
        }
    }
    return s;
}

const std::string* LabelText(const Component& c, WatchKind k) {
    return k == WatchKind::Label ? &static_cast<const Text&>(c).text : nullptr;
}

struct Watch {
    ComponentRef<Component> ref;
    WatchKind kind;
    Fields seen;
    std::string text;

    // Brings what was seen up to the component; false when it was up to date already.
    bool Refresh(const Component& c) {
        const Fields now = TakeFields(c, kind);
        const std::string* t = LabelText(c, kind);
        const bool sameFields = now == seen;
        const bool sameText = !t || *t == text;
        if (!sameFields) seen = now;
        if (!sameText) text = *t;
        return !(sameFields && sameText);
    }
};

struct PassState {
    std::vector<Watch> watches;
    const Renderer* lastMeasure = nullptr;
    std::uint32_t epoch = 1;
    // A scroll view whose content or viewport lies outside its own subtree reads nodes that
    // a skipped subtree would not show as changed; while one is seen every pass is whole.
    bool sawForeignScroll = false;
};

PassState& State() {
    static PassState s;
    return s;
}

void WatchComponent(const Component* c, WatchKind k) {
    if (!c || LayoutAccess::Watched(*c)) return;
    auto* mc = const_cast<Component*>(c);
    LayoutAccess::SetWatched(*mc);
    const std::string* text = LabelText(*c, k);
    State().watches.push_back({ComponentRef<Component>(mc), k, TakeFields(*c, k), text ? *text : std::string()});
}

void CheckWatches() {
    auto& list = State().watches;
    std::erase_if(list, [](Watch& w) {
        Component* c = w.ref.get();
        if (!c) return true;
        if (w.Refresh(*c))
            if (Node* n = c->nodePtr()) LayoutAccess::MarkDirty(*n);
        return false;
    });
}

std::vector<Node*> LaidChildren(const Node& n) {
    std::vector<Node*> out;
    for (const auto& ch : n.children()) {
        if (!ch->activeSelf()) continue;
        const auto* le = ch->GetComponent<LayoutElement>();
        WatchComponent(le, WatchKind::Element);
        if (le && le->enabled() && le->ignoreLayout) continue;
        out.push_back(ch.get());
    }
    return out;
}

const LayoutGroup* GroupOf(const Node& n) {
    const auto* g = n.GetComponent<LayoutGroup>();
    if (g) WatchComponent(g, dynamic_cast<const GridLayoutGroup*>(g) ? WatchKind::Grid : WatchKind::Group);
    return g && g->enabled() ? g : nullptr;
}

// Writes a rect the pass computed; a node it moves is visited again by the next pass.
void SetRect(Node& n, const RectTransform& next) {
    RectTransform& rt = LayoutAccess::Rect(n);
    if (std::memcmp(&rt, &next, sizeof rt) == 0) return;
    rt = next;
    LayoutAccess::MarkDirty(n);
}

// Pins `child` at (x, y) from the parent's top-left with size (w, h), its pivot kept.
void PlaceChild(Node& child, float x, float y, float w, float h) {
    RectTransform rt = std::as_const(child).rect();
    rt.anchorMin = {0.f, 0.f};
    rt.anchorMax = {0.f, 0.f};
    rt.sizeDelta = {w, h};
    rt.anchoredPosition = {x + w * rt.pivot.x, y + h * rt.pivot.y};
    SetRect(child, rt);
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
    WatchComponent(f, WatchKind::Fitter);
    if (!f || !f->enabled() || (!f->fitWidth && !f->fitHeight)) return;
    RectTransform rt = std::as_const(n).rect();
    const Vec2 cur = LocalSize(rt, parentSize);
    const Vec2 pref = PreferredSizeOf(n, f->fitWidth ? 0.f : cur.x, m);
    if (f->fitWidth) rt.sizeDelta.x = pref.x - parentSize.x * (rt.anchorMax.x - rt.anchorMin.x);
    if (f->fitHeight) rt.sizeDelta.y = pref.y - parentSize.y * (rt.anchorMax.y - rt.anchorMin.y);
    SetRect(n, rt);
}

// Where a node stands is read by its parent's layout group, which places it, and by a scroll
// view it is the content of, which keeps it inside the viewport. A node becomes a content only
// by a change the pass sees on its scroll view, which it then visits and so marks the node.
bool PlacementRead(const Node& n) {
    return LayoutAccess::Scrolled(n) || (n.parent() && n.parent()->GetComponent<LayoutGroup>());
}

bool InSubtree(const Node* x, const Node& top) { return !x || x == &top || x->IsChildOf(top); }

using Moved = std::vector<ComponentRef<ScrollRect>>;

void LayoutNode(Node& n, Vec2 parentSize, Renderer& m, Moved& moved) {
    if (!n.activeSelf()) return;
    PassState& st = State();
    if (!LayoutAccess::Dirty(n) && LayoutAccess::Epoch(n) == st.epoch && SameBits(LayoutAccess::ParentSize(n), parentSize))
        return;
    LayoutAccess::Visited(n, st.epoch, parentSize);
    Fit(n, parentSize, m);
    const Vec2 size = LocalSize(std::as_const(n).rect(), parentSize);
    if (const LayoutGroup* g = GroupOf(n)) {
        for (Node* ch : LaidChildren(n)) Fit(*ch, size, m);
        g->Arrange(n, size, m);
    }
    for (const auto& ch : n.children()) LayoutNode(*ch, size, m, moved);
    auto* sr = n.GetComponent<ScrollRect>();
    if (!sr) return;
    WatchComponent(sr, WatchKind::Scroll);
    for (Node* placed : {sr->content.get(), sr->viewport.get()})
        if (placed) LayoutAccess::SetScrolled(*placed);
    if (!InSubtree(sr->content.get(), n) || !InSubtree(sr->viewport.get(), n)) st.sawForeignScroll = true;
    if (sr->enabled() && sr->ClampToContent()) {
        moved.emplace_back(sr);
        LayoutAccess::MarkDirty(n);  // a move may be too small to show in the content's rect
    }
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
    } else if (const auto* t = n.GetComponent<Text>(); t && (WatchComponent(t, WatchKind::Label), t->enabled())) {
        const SizeF s = t->PreferredSize(m, width);
        out = {s.w, s.h};
    }
    const auto* le = n.GetComponent<LayoutElement>();
    WatchComponent(le, WatchKind::Element);
    if (le && le->enabled()) {
        if (le->preferredWidth >= 0) out.x = le->preferredWidth;
        if (le->preferredHeight >= 0) out.y = le->preferredHeight;
    }
    return out;
}

void RebuildLayouts(const std::vector<Node*>& roots, Renderer& measure) {
    PassState& st = State();
    if (st.lastMeasure != &measure || st.sawForeignScroll) ++st.epoch;
    st.lastMeasure = &measure;
    st.sawForeignScroll = false;
    LayoutAccess::CheckNotedRects(PlacementRead);
    CheckWatches();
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
