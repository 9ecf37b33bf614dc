/*
 * Keeps the scene tree consistent while nodes are added, moved, switched, cloned and freed.
 * Structural changes follow one pattern: relink ownership and back pointers, mark the layout dirty
 * up to the top, then let Lifecycle run the hooks, which must see the finished state. World
 * placement is not stored but worked out from the parents on each request. Writable rect accesses
 * go into a list shared by all nodes, which the layout pass compares and empties through
 * LayoutAccess.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/LayoutAccess.h"
#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace eng {

NodeRef::NodeRef(const Node* node) : cell_(node ? node->cell_ : nullptr) {}

namespace {

// Nodes whose rect was handed out writable since the last layout pass, with the rect then.
struct NotedRect {
    // Stays valid because the destructor removes the entry of a node that is freed before the next
    // check.
    Node* node;
    RectTransform before;
};
std::vector<NotedRect> g_notedRects;

// Compares bytes, not values: 0 and -0 count as different, which costs only an extra layout visit.
bool SameBits(const RectTransform& a, const RectTransform& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool MovedOnly(const RectTransform& now, const RectTransform& before) {
    // Puts the new position into the old rect; if the two still differ, something besides the
    // position changed.
    RectTransform moved = before;
    moved.anchoredPosition = now.anchoredPosition;
    return SameBits(now, moved);
}

}  // namespace

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    // Cleared first, so the cell shared with the NodeRefs no longer points here while children and
    // components are being freed.
    cell_->target = nullptr;
    if (rectNoted_) {
        auto it = std::find_if(g_notedRects.begin(), g_notedRects.end(), [this](const NotedRect& e) { return e.node == this; });
        // The order of the list does not matter, so the last entry fills the gap.
        if (it != g_notedRects.end()) {
            *it = g_notedRects.back();
            g_notedRects.pop_back();
        }
    }
    // Children go before components so no component outlives the nodes below it.
    children_.clear();
    lookups_.clear();
    components_.clear();
}

void Node::MarkLayoutDirty() {
    // Always to the top: a node that was left dirty while inactive must not stop the climb.
    for (Node* n = this; n; n = n->parent_) n->layoutDirty_ = true;
}

void Node::NoteRectAccess() {
    // Stays set until the next check, so a node has one entry, holding its rect from before the
    // first writable access.
    rectNoted_ = true;
    g_notedRects.push_back({this, rect_});
}

void Node::ComponentsChanged() {
    // Cached misses are dropped too; otherwise a newly added component would still be reported as
    // absent.
    lookups_.clear();
    MarkLayoutDirty();
}

void LayoutAccess::CheckNotedRects(bool (*placementRead)(const Node&)) {
    for (const NotedRect& e : g_notedRects) {
        Node& n = *e.node;
        // Reset even when nothing changed, so the next writable access is noted again. A reference
        // from rect() kept past this point escapes notice when written through.
        n.rectNoted_ = false;
        if (SameBits(n.rect_, e.before)) continue;
        if (!MovedOnly(n.rect_, e.before) || placementRead(n)) n.MarkLayoutDirty();
    }
    g_notedRects.clear();
}

std::string Node::Path() const {
    std::vector<const Node*> chain;
    for (const Node* n = this; n; n = n->parent_) chain.push_back(n);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty()) out += '/';
        out += (*it)->name_;
    }
    return out;
}

Node& Node::Root() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return *n;
}

Node* Node::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

// Null for a node held by neither parent nor scene, such as a fresh clone or a detached node.
std::vector<std::unique_ptr<Node>>* Node::OwnerList() const {
    if (parent_) return &parent_->children_;
    if (scene_) return &scene_->roots_;
    return nullptr;
}

std::unique_ptr<Node>* Node::OwnerSlot() {
    auto* list = OwnerList();
    if (!list) return nullptr;
    for (auto& slot : *list)
        if (slot.get() == this) return &slot;
    return nullptr;
}

// Gives 0 for a node without an owner as well as for a first sibling.
int Node::SiblingIndex() const {
    const auto* list = OwnerList();
    if (!list) return 0;
    for (std::size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Node::SetSiblingIndex(int index) {
    auto* list = OwnerList();
    if (!list || list->empty()) return;
    const int from = SiblingIndex();
    const int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (from == to) return;
    auto owned = std::move((*list)[static_cast<std::size_t>(from)]);
    list->erase(list->begin() + from);
    // The target index counts after the removal: moving A from 0 to 2 in A B C D leaves B C D,
    // then gives B C A D.
    list->insert(list->begin() + to, std::move(owned));
    MarkLayoutDirty();
    Lifecycle::OrderChanged(*this);
}

// Relies on the clamp to bring this down to the last index.
void Node::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Node* Node::Find(std::string_view path) const {
    // Without this check "a/" would find a, as the path left after the slash is empty and ends the
    // loop.
    if (!path.empty() && path.back() == '/') return nullptr;
    const Node* cur = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Refuses a leading or doubled slash, as in "/a" or "a//b".
        if (step.empty()) return nullptr;
        const Node* next = nullptr;
        for (const auto& ch : cur->children_) {
            if (ch->name_ == step) {
                next = ch.get();
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<Node*>(cur);
}

bool Node::IsChildOf(const Node& ancestor) const {
    for (const Node* n = parent_; n; n = n->parent_)
        if (n == &ancestor) return true;
    return false;
}

Node& Node::AddChild(std::string name) { return AddChild(std::make_unique<Node>(std::move(name))); }

Node& Node::AddChild(std::unique_ptr<Node> child) {
    if (!child) throw std::invalid_argument("AddChild: no node given");
    Node& ref = *child;
    child->parent_ = this;
    child->scene_ = nullptr;
    children_.push_back(std::move(child));
    MarkLayoutDirty();
    // Runs last, since Awake and OnEnable may look at the parent or add nodes themselves.
    Lifecycle::RefreshSubtree(ref);
    return ref;
}

std::unique_ptr<Node> Node::Detach() {
    std::unique_ptr<Node>* slot = OwnerSlot();
    if (!slot) return nullptr;
    auto* list = OwnerList();
    std::unique_ptr<Node> owned = std::move(*slot);
    // Moving the owner out left a null slot in the list, and that is what the search finds.
    list->erase(std::find(list->begin(), list->end(), nullptr));
    if (parent_) parent_->MarkLayoutDirty();
    parent_ = nullptr;
    scene_ = nullptr;
    // With parent and scene cleared the subtree is no longer live, so its enabled components get
    // OnDisable here, while `owned` still holds the node.
    Lifecycle::RefreshSubtree(*this);
    return owned;
}

void Node::SetParent(Node* parent, bool worldPositionStays) {
    // Such a move would make the node own itself through its descendants and cut it off from the
    // scene.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        Log::Error("SetParent: " + Path() + " cannot be moved under itself");
        return;
    }
    // Moving to the top stays in the tree's own scene; the engine's target scene is used only when
    // the tree has none.
    Scene* scene = Root().scene_;
    if (!parent && !scene) {
        Engine* e = Engine::CurrentOrNull();
        scene = e ? &e->TargetScene() : nullptr;
    }
    std::unique_ptr<Node>* slot = OwnerSlot();
    if (!slot || (!parent && !scene)) {
        Log::Error("SetParent: " + Path() + " is not held by a tree and cannot be moved");
        return;
    }
    if (parent == parent_ && (parent || scene_ == scene)) return;
    // Both must be read before unlinking, because they are computed through the old parent.
    const Vec2 worldPos = WorldPosition();
    const Vec2 worldScale = WorldScale();
    auto* list = OwnerList();
    std::unique_ptr<Node> owned = std::move(*slot);
    list->erase(std::find(list->begin(), list->end(), nullptr));
    // The old parent needs its own mark; the one at the end climbs only the new chain.
    if (parent_) parent_->MarkLayoutDirty();
    if (parent) {
        parent_ = parent;
        scene_ = nullptr;
        parent->children_.push_back(std::move(owned));
    } else {
        parent_ = nullptr;
        scene_ = scene;
        scene->roots_.push_back(std::move(owned));
    }
    if (worldPositionStays) {
        // Under a parent of scale 4, a world scale of 2 becomes a local scale of 0.5. An axis on
        // which the parent's scale is 0 keeps its local scale.
        const Vec2 ps = ParentFrame().scale;
        if (ps.x != 0.f) rect_.localScale.x = worldScale.x / ps.x;
        if (ps.y != 0.f) rect_.localScale.y = worldScale.y / ps.y;
        SetWorldPosition(worldPos);
    }
    // Also covers the direct writes to rect_ above, which bypass the noting in rect().
    MarkLayoutDirty();
    // Logs components that keep running but change their place in the order; the refresh after it
    // handles those that the move switches on or off.
    Lifecycle::OrderChanged(*this);
    Lifecycle::RefreshSubtree(*this);
}

bool Node::activeInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->activeSelf_) return false;
    return true;
}

void Node::SetActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    MarkLayoutDirty();
    // Activity is derived by walking up, so descendants must be refreshed too. Under an inactive
    // parent the flag changes but no hook runs.
    Lifecycle::RefreshSubtree(*this);
}

bool Node::IsLive() const {
    const Node* n = this;
    for (; n->parent_; n = n->parent_)
        if (n->dying_) return false;
    // The loop stops at the top node, the only one with a scene, so its own dying flag is checked
    // here.
    return !n->dying_ && n->scene_ && n->scene_->live_;
}

// Unlike IsLive, this also counts a destroy that is only pending, on the node or above it.
bool Node::IsDestroyPending() const {
    for (const Node* n = this; n; n = n->parent_)
        if (n->destroyPending_ || n->dying_) return true;
    return false;
}

Frame Node::ParentFrame() const { return parent_ ? parent_->WorldFrame() : CanvasFrame(); }

Frame Node::WorldFrame() const { return ChildFrame(ParentFrame(), rect_); }

// Sizes do not depend on positions or scales, so only the sizes are carried down (the same
// sums ChildFrame does for them).
Vec2 Node::Size() const { return LocalSize(rect_, parent_ ? parent_->Size() : CanvasFrame().size); }

Vec2 Node::WorldPosition() const {
    const Frame pf = ParentFrame();
    return pf.ToWorld(PivotInParent(rect_, pf.size));
}

void Node::SetWorldPosition(Vec2 p) {
    const Frame pf = ParentFrame();
    const Vec2 cur = pf.ToWorld(PivotInParent(rect_, pf.size));
    // A parent scaled to nothing has no position to solve for on that axis.
    RectTransform& rt = rect();
    // The world distance is divided by the parent's scale: 10 units to the right under a scale of
    // 2 adds 5 to the anchored position.
    if (pf.scale.x != 0.f) rt.anchoredPosition.x += (p.x - cur.x) / pf.scale.x;
    if (pf.scale.y != 0.f) rt.anchoredPosition.y += (p.y - cur.y) / pf.scale.y;
}

float Node::InsetFromParentEdge(Edge edge) const { return eng::InsetFromParentEdge(rect_, ParentFrame().size, edge); }

Component& Node::AttachComponent(std::unique_ptr<Component> c) {
    if (!c) throw std::invalid_argument("AttachComponent: no component given");
    Component& ref = *c;
    c->node_ = this;
    components_.push_back(std::move(c));
    ComponentsChanged();
    // Runs once the component is in the list, so its Awake can already find it through the node.
    Lifecycle::Refresh(ref);
    return ref;
}

// Runs no lifecycle hooks: components are put into the copy directly, not through AttachComponent.
// Layout bookkeeping is not copied, so the copy starts dirty and is visited by its first pass.
std::unique_ptr<Node> Node::CloneTree(CloneMap& map) const {
    auto copy = std::make_unique<Node>(name_);
    copy->activeSelf_ = activeSelf_;
    copy->rect_ = rect_;
    copy->blocksPointer = blocksPointer;
    copy->clipsChildren = clipsChildren;
    map.Add(this, copy.get());
    for (const auto& c : components_) {
        std::unique_ptr<Component> cc = c->CloneComponent();
        if (!cc) throw std::logic_error(std::string(c->TypeName()) + " gave no clone");
        map.Add(c.get(), cc.get());
        cc->node_ = copy.get();
        copy->components_.push_back(std::move(cc));
    }
    for (const auto& ch : children_) {
        auto kid = ch->CloneTree(map);
        kid->parent_ = copy.get();
        copy->children_.push_back(std::move(kid));
    }
    return copy;
}

// Anything outside the cloned tree maps to itself, so a reference to an outside node stays as it
// was.
Node* CloneMap::Map(const Node* n) const {
    auto it = nodes_.find(n);
    return it != nodes_.end() ? it->second : const_cast<Node*>(n);
}

Component* CloneMap::Map(const Component* c) const {
    auto it = components_.find(c);
    return it != components_.end() ? it->second : const_cast<Component*>(c);
}

}  // namespace eng
