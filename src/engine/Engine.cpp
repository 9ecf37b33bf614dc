/*
 * Runs the game frame by frame and owns the change from one scene to the next. Destroy and
 * LoadScene only record a request, which the end of the tick carries out, so nodes stay valid
 * while hooks run. Lists of running components are kept between steps and brought up to date from
 * Lifecycle's change log. Scenes start and stop by setting their live flag and then refreshing
 * their trees, and a flag shared by Draw and the tick decides which of them does the layout.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Guard.h"
#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/NodePath.h"
#include "engine/Painter.h"
#include "engine/ui/Layout.h"

namespace eng {

namespace {

// Each engine remembers the one it replaced and puts it back when destroyed, so engines must end
// in the reverse order of their creation.
Engine* g_current = nullptr;

// Destroy hooks may destroy more; chains longer than this finish in the next frame.
constexpr int kDestroyRounds = 8;

void AppendRoots(const Scene& s, std::vector<Node*>& out) {
    for (const auto& r : s.roots()) out.push_back(r.get());
}

std::vector<Node*> RootsOf(const Scene& s) {
    std::vector<Node*> out;
    AppendRoots(s, out);
    return out;
}

}  // namespace

Engine::Engine() : active_(std::make_unique<Scene>("")) {
    active_->live_ = true;
    persistent_.live_ = true;
    previous_ = g_current;
    g_current = this;
}

// Hooks of both scenes run while both trees still exist and this engine is still the current one,
// so OnDestroy can look up nodes and call Engine::Current(). Only then are the trees freed.
Engine::~Engine() {
    TearDown(*active_);
    TearDown(persistent_);
    active_.reset();
    persistent_.roots_.clear();
    g_current = previous_;
}

Engine& Engine::Current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}

Engine* Engine::CurrentOrNull() { return g_current; }

// --- the loop

void Engine::Tick(Micros frameUs) { RunTick(frameUs, true); }

void Engine::TickMany(int frames, Micros frameUs) {
    for (int i = 0; i < frames; ++i) RunTick(frameUs, i + 1 == frames);
}

void Engine::RunTick(Micros frameUs, bool layout) {
    // Hooks can reach Tick through Engine::Current(), and a nested frame would change the lists
    // that the outer one is walking.
    if (inTick_) {
        Log::Error("Tick: a frame cannot start inside another frame");
        return;
    }
    inTick_ = true;
    clock_.BeginFrame(frameUs);
    // Runs no step, one or several. With 10,000 us carried over, a frame of 250,000 us makes
    // 260,000, which is 13 steps and no remainder.
    while (clock_.FixedStepDue()) {
        clock_.BeginFixedStep();
        RunFixedStep();
        clock_.EndFixedStep();
    }
    RunFrameUpdate();
    RunDelayedCalls();
    EndOfFrame();
    // A frame that is drawn is laid out by its renderer just before the picture, and input
    // meets that layout; only frames that are not drawn (headless) are laid out here, by the
    // null measure, so the two measures never take turns on one screen.
    if (layout && !drawnSinceTick_) {
        tickRoots_.clear();
        AppendDrawRoots(tickRoots_);
        Guarded(nullptr, "Layout", "Rebuild", [this] { RebuildLayouts(tickRoots_, NullMeasure()); });
    }
    if (layout) drawnSinceTick_ = false;
    inTick_ = false;
}

// The running components change far less often than steps run, so the lists are kept and
// brought up to date from the log of what changed (or collected again when the log cannot
// tell). Each step still works on the lists as they stood when the step began, and hooks that
// would do nothing are left out of the calls.
void Engine::RefreshRunning() {
    if (runningGeneration_ == Lifecycle::Generation() && haveRunning_) return;
    // The log is read by the current engine, which starts a new one; any other collects anew.
    if (haveRunning_ && this == g_current && runningLog_ == Lifecycle::ChangeLog()) {
        ApplyChanges();
    } else {
        CollectRunning();
    }
    if (!Lifecycle::Changes().empty()) Lifecycle::ClearChanges();
    // Both marks are read after the clearing, because that starts a new log; marks taken earlier
    // would make the next refresh collect everything again.
    runningGeneration_ = Lifecycle::Generation();
    runningLog_ = Lifecycle::ChangeLog();
}

// Walks the trees in drawing order, so the three lists come out in the order that ApplyChanges
// later relies on for its binary search.
void Engine::CollectRunning() {
    std::vector<Component*> all;
    for (Node* r : DrawRoots()) Lifecycle::CollectRunning(*r, all);
    fixedHooks_.clear();
    frameHooks_.clear();
    unstarted_.clear();
    for (Component* c : all) {
        if (!Lifecycle::Started(*c)) unstarted_.push_back(c);
        if (Lifecycle::HasFixedUpdate(*c)) fixedHooks_.push_back(c);
        if (Lifecycle::HasUpdate(*c)) frameHooks_.push_back(c);
    }
    haveRunning_ = true;
}

// Only a top-level node's scene pointer is consulted, so the walk goes up to the root first. An
// unattached component, or one in a tree outside both scenes, is not owned.
bool Engine::Owns(const Component& c) const {
    const Scene* s = c.nodePtr() ? c.nodePtr()->Root().scene_ : nullptr;
    return s && (s == active_.get() || s == &persistent_);
}

void Engine::ApplyChanges() {
    const auto& changes = Lifecycle::Changes();
    const std::vector<Node*> roots = DrawRoots();
    // lower_bound needs the list sorted by Before, with the same roots for every comparison.
    auto place = [&roots](std::vector<Component*>& list, Component* c) {
        auto at = std::lower_bound(list.begin(), list.end(), c,
                                   [&roots](const Component* x, const Component* y) { return Lifecycle::Before(*x, *y, roots); });
        list.insert(at, c);
    };
    // Every changed component leaves first: what stays is in tree order, the order the
    // comeback is placed by.
    for (const Lifecycle::Change& change : changes)
        for (auto* list : {&unstarted_, &fixedHooks_, &frameHooks_}) std::erase(*list, change.c);
    for (const Lifecycle::Change& change : changes) {
        Component* c = change.c;
        // gone is tested first because such a component may already be freed: its pointer can be
        // compared, as in the erasing above, but not followed.
        if (change.gone || !c->enabledState_ || !Lifecycle::Listed(*c) || !Owns(*c)) continue;
        if (!Lifecycle::Started(*c)) place(unstarted_, c);
        if (Lifecycle::HasFixedUpdate(*c)) place(fixedHooks_, c);
        if (Lifecycle::HasUpdate(*c)) place(frameHooks_, c);
    }
}

void Engine::StartUnstarted() {
    if (unstarted_.empty()) return;
    // Every waiting Start runs before the first update hook of this step, so an update can rely on
    // what other components set up in Start.
    for (Component* c : unstarted_) Lifecycle::StartIfNeeded(*c);
    // One that could not start (switched off meanwhile) is tried again at the next step, as
    // when every running component was offered its start.
    std::erase_if(unstarted_, [](Component* c) { return Lifecycle::Started(*c); });
}

std::optional<Micros> Engine::NextDueUs() const {
    std::optional<Micros> due = invoker_.NextDueUs();
    if (!fixedHooks_.empty()) {
        // With the fixed time at 40,000 us the next step falls at 60,000; a delayed call due at
        // 55,000 would win. Without fixed hooks, steps give no reason to wake.
        const Micros step = clock_.FixedTimeUs() + kFixedStepUs;
        if (!due || step < *due) due = step;
    }
    return due;
}

void Engine::RunFixedStep() {
    RefreshRunning();
    StartUnstarted();
    const float dt = static_cast<float>(MicrosToSeconds(kFixedStepUs));
    // Destroy only queues, so the raw pointers in this list outlast a hook that destroys its own
    // node or a later one.
    for (Component* c : fixedHooks_) Lifecycle::FixedUpdate(*c, dt);
}

void Engine::RunFrameUpdate() {
    RefreshRunning();
    StartUnstarted();
    // The fixed steps are over by now, so DeltaUs gives the frame's length and not the fixed step.
    const float dt = static_cast<float>(MicrosToSeconds(clock_.DeltaUs()));
    for (Component* c : frameHooks_) Lifecycle::Update(*c, dt);
}

void Engine::RunDelayedCalls() {
    invoker_.RunDue(clock_.FrameTimeUs(), [](Component& c, const std::string& name, const std::function<void()>& fn) {
        // Asked as each call comes up, since an earlier call in the same run may have changed this
        // component's state.
        if (!Lifecycle::AcceptsCalls(c) || !fn) return;
        Guarded(c.nodePtr(), c.TypeName(), "Invoke " + name, fn);
    });
}

// Destruction goes first, so its hooks still see the old scene, and a LoadScene asked for in them
// takes effect in this same frame.
void Engine::EndOfFrame() {
    FlushDestroyed();
    ApplySceneSwitch();
}

// Each round takes both queues and leaves them empty, so whatever a hook destroys goes into the
// next round. If A's OnDestroy destroys B and B's destroys C, they go in rounds 0, 1 and 2.
void Engine::FlushDestroyed() {
    for (int round = 0; round < kDestroyRounds; ++round) {
        if (doomedNodes_.empty() && doomedComponents_.empty()) return;
        // These are handles, not raw pointers: a child queued together with its parent is freed
        // with the parent, and its handle then gives null.
        const auto nodes = std::move(doomedNodes_);
        const auto comps = std::move(doomedComponents_);
        doomedNodes_.clear();
        doomedComponents_.clear();
        // Every hook of the batch runs before anything is freed, so hooks may still look at
        // the other nodes going with them.
        for (const NodeRef& ref : nodes)
            if (Node* n = ref.get()) n->dying_ = true;
        for (const NodeRef& ref : nodes)
            if (Node* n = ref.get()) Lifecycle::RefreshSubtree(*n);
        for (const NodeRef& ref : nodes)
            if (Node* n = ref.get()) Lifecycle::DestroyHooks(*n);
        for (const auto& ref : comps)
            if (Component* c = ref.get()) {
                Lifecycle::Refresh(*c);
                Lifecycle::DestroyHook(*c);
            }
        for (const NodeRef& ref : nodes)
            if (Node* n = ref.get()) n->Detach();  // the returned owner frees it here
        // Components whose node went in the loop above are gone already and give null here. The
        // rest sit on surviving nodes and are taken out of their owner's list.
        for (const auto& ref : comps) {
            Component* c = ref.get();
            Node* owner = c ? c->nodePtr() : nullptr;
            if (!owner) continue;
            auto& list = owner->components_;
            list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }), list.end());
            owner->ComponentsChanged();
        }
    }
    if (!doomedNodes_.empty() || !doomedComponents_.empty())
        Log::Warning("Destroy: a long chain of destruction continues next frame");
}

// --- scenes

void Engine::RegisterScene(std::string name, SceneBuilder builder) { builders_[std::move(name)] = std::move(builder); }

bool Engine::HasScene(std::string_view name) const {
    auto it = builders_.find(name);
    // A name registered with a null builder counts as unknown.
    return it != builders_.end() && it->second;
}

namespace {

// The caller may still hold the operation, so it is told through the flag that another request
// took its place before the engine lets go of it.
void Supersede(std::shared_ptr<AsyncOperation>& op) {
    if (!op) return;
    op->superseded = true;
    op.reset();
}

}  // namespace

bool Engine::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error("LoadScene: no scene named \"" + std::string(name) + "\"");
        return false;
    }
    // The last request wins. Dropping the background load also drops its allowSceneActivation
    // hold, so this switch waits for nothing but the end of the frame.
    Supersede(pendingAsync_);
    pendingScene_ = std::string(name);
    return true;
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = std::string(name);
    if (!HasScene(name)) {
        Log::Error("LoadSceneAsync: no scene named \"" + std::string(name) + "\"");
        // The caller gets an operation marked failed, not null, and a switch that was already
        // pending stays in place.
        op->failed = true;
        return op;
    }
    Supersede(pendingAsync_);
    // The scene is not built yet: progress stays at 0.9 until the switch has been made, and then
    // becomes 1.
    op->progress = 0.9f;
    pendingScene_ = std::string(name);
    pendingAsync_ = op;
    return op;
}

bool Engine::StartScene(std::string_view name) {
    if (inTick_) return LoadScene(name);
    if (!HasScene(name)) {
        Log::Error("StartScene: no scene named \"" + std::string(name) + "\"");
        return false;
    }
    // An earlier request is dropped as well, or it would replace this scene at the end of the next
    // frame.
    Supersede(pendingAsync_);
    pendingScene_.clear();
    SwitchTo(std::string(name));
    return true;
}

void Engine::ApplySceneSwitch() {
    if (pendingScene_.empty()) return;
    if (pendingAsync_ && !pendingAsync_->allowSceneActivation) return;
    // The request is taken out and cleared before the switch, so a LoadScene made by a teardown
    // hook or by the builder is kept as a new request for the end of the next frame instead of
    // being wiped.
    const std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    const auto op = std::move(pendingAsync_);
    pendingAsync_.reset();
    SwitchTo(name);
    if (op) {
        // Set after the switch, so whoever sees isDone finds the new scene already active.
        op->isDone = true;
        op->progress = 1.f;
    }
}

// Clearing the live flag before the refresh is what ends the components' active state, so they are
// switched off before their destroy hooks run. The roots are copied because hooks may change the
// scene's own list. Freeing the nodes is left to the caller.
void Engine::TearDown(Scene& scene) {
    scene.live_ = false;
    const std::vector<Node*> roots = RootsOf(scene);
    for (Node* r : roots) Lifecycle::RefreshSubtree(*r);
    for (Node* r : roots) Lifecycle::DestroyHooks(*r);
}

void Engine::SwitchTo(const std::string& name) {
    TearDown(*active_);
    active_.reset();
    active_ = std::make_unique<Scene>(name);
    Lifecycle::TreeChanged();
    building_ = active_.get();
    // There is no check for a missing entry: both callers pass names that HasScene accepted, and
    // builders are replaced but not removed.
    auto it = builders_.find(name);
    Guarded(nullptr, "Scene " + name, "Build", [&] { it->second(*active_); });
    building_ = nullptr;
    // The scene goes live only once the builder has returned, so Awake in one tree can find nodes
    // in another. If the builder throws, whatever it had made by then goes live.
    active_->live_ = true;
    for (Node* r : RootsOf(*active_)) Lifecycle::RefreshSubtree(*r);
}

void Engine::DontDestroyOnLoad(Node& node) {
    // Only whole top-level trees can outlive their scene, so the node's top-level node goes.
    Node& root = node.Root();
    Scene* from = root.scene_;
    if (from == &persistent_) return;
    if (!from) {
        Log::Error("DontDestroyOnLoad: " + root.Path() + " is not in a scene");
        return;
    }
    auto& list = from->roots_;
    auto it = std::find_if(list.begin(), list.end(), [&root](const auto& p) { return p.get() == &root; });
    if (it == list.end()) return;
    // Ownership is moved out before the entry is erased; erasing first would free the tree. Both
    // scenes are live, so the tree changes hands without being torn down.
    std::unique_ptr<Node> owned = std::move(*it);
    list.erase(it);
    root.scene_ = &persistent_;
    persistent_.roots_.push_back(std::move(owned));
    Lifecycle::OrderChanged(root);
    Lifecycle::RefreshSubtree(root);
}

// --- nodes

Node& Engine::CreateNode(std::string name) { return TargetScene().CreateRoot(std::move(name)); }

Node& Engine::Instantiate(const Node& original, Node* parent, bool worldPositionStays) {
    CloneMap map;
    std::unique_ptr<Node> copy = original.CloneTree(map);
    map.ForEachComponentCopy([&map](Component& c) { Guarded(c.nodePtr(), c.TypeName(), "OnCloned", [&] { c.OnCloned(map); }); });
    const Vec2 worldPos = original.WorldPosition();
    const Vec2 worldScale = original.WorldScale();
    // The node stays where it is in memory when its owner is moved below, so this reference
    // remains good after copy is empty.
    Node& ref = *copy;
    // Placed before the tree goes live, so Awake already sees the final placement.
    if (parent) {
        copy->parent_ = parent;
        parent->children_.push_back(std::move(copy));
        parent->MarkLayoutDirty();
    } else {
        copy->scene_ = &TargetScene();
        TargetScene().roots_.push_back(std::move(copy));
    }
    // Under a parent and without worldPositionStays, the copied local values are kept and now
    // count from the new parent.
    if (worldPositionStays || !parent) {
        const Vec2 ps = ref.ParentFrame().scale;
        // A world scale of 2 under a parent frame scaled by 4 gives a local scale of 0.5. An axis
        // whose parent scale is 0 keeps its copied value, as there is nothing to divide by.
        if (ps.x != 0.f) ref.rect_.localScale.x = worldScale.x / ps.x;
        if (ps.y != 0.f) ref.rect_.localScale.y = worldScale.y / ps.y;
        ref.SetWorldPosition(worldPos);
    }
    Lifecycle::RefreshSubtree(ref);
    return ref;
}

void Engine::Destroy(Node* node) {
    // A node already queued or being destroyed is ignored, so it enters the queue once however
    // often it is asked for; null is accepted.
    if (!node || node->destroyPending_ || node->dying_) return;
    node->destroyPending_ = true;
    doomedNodes_.emplace_back(node);
}

void Engine::Destroy(Component* component) {
    if (!component || component->removing_) return;
    component->removing_ = true;
    doomedComponents_.emplace_back(component);
}

std::vector<Node*> Engine::DrawRoots() const {
    std::vector<Node*> out;
    AppendDrawRoots(out);
    return out;
}

// This order also settles which tree comes first in the running lists and in path searches: the
// running scene's before the persistent ones.
void Engine::AppendDrawRoots(std::vector<Node*>& out) const {
    AppendRoots(*active_, out);
    AppendRoots(persistent_, out);
}

Node* Engine::FindPath(std::string_view path) const { return FindFromRoots(DrawRoots(), path); }

// --- input and drawing

void Engine::HandleInput(const InputEvent& e) {
    const Vec2 p{e.x, e.y};
    switch (e.type) {
        case InputType::PointerDown:
            pointer_.Press(DrawRoots(), e.x, e.y);
            ui_.Down(DrawRoots(), p);
            break;
        case InputType::PointerUp:
            ui_.Up(p);  // a drag that ended withdrew the click already
            pointer_.Release(DrawRoots(), e.x, e.y);
            break;
        // The pointer router is passed along so that a move that becomes a drag can withdraw the
        // click it is holding.
        case InputType::PointerMove: ui_.Move(DrawRoots(), p, pointer_); break;
        case InputType::Wheel: ui_.Wheel(DrawRoots(), p, e.wheelY); break;
        case InputType::TextInput: ui_.TextInput(e.text); break;
        case InputType::Key: ui_.Key(e.key); break;
        case InputType::Quit: break;
    }
}

void Engine::Draw(Renderer& r, Color clear) {
    // Guarded by itself, so a layout that throws still leaves a picture to be painted and the
    // frame properly begun and ended.
    Guarded(nullptr, "Layout", "Rebuild", [&] { RebuildLayouts(DrawRoots(), r); });
    // The next tick that would lay out skips its pass and clears this, so once drawing stops, the
    // null measure takes over from the second such tick.
    drawnSinceTick_ = true;
    r.BeginFrame(clear);
    PaintTree(DrawRoots(), r);
    r.EndFrame();
}

// --- shortcuts

Node& NewNode(std::string name) { return Engine::Current().CreateNode(std::move(name)); }
// Like the other shortcuts here, this throws std::logic_error when no engine is alive.
Node& Instantiate(const Node& original, Node* parent, bool worldPositionStays) {
    return Engine::Current().Instantiate(original, parent, worldPositionStays);
}
void Destroy(Node* node) { Engine::Current().Destroy(node); }
void Destroy(Component* component) { Engine::Current().Destroy(component); }
bool LoadScene(std::string_view name) { return Engine::Current().LoadScene(name); }
std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name) { return Engine::Current().LoadSceneAsync(name); }
void DontDestroyOnLoad(Node& node) { Engine::Current().DontDestroyOnLoad(node); }
// Returned by value, so the name stays usable after the scene is gone.
std::string ActiveSceneName() { return Engine::Current().ActiveScene().name(); }
Node& LoadResource(std::string_view path) { return Engine::Current().resources().Load(path); }

namespace Time {
double time() { return MicrosToSeconds(Engine::Current().clock().NowUs()); }
float deltaTime() { return static_cast<float>(MicrosToSeconds(Engine::Current().clock().DeltaUs())); }
// Reads only a constant, so it works without an engine, unlike its neighbours.
float fixedDeltaTime() { return static_cast<float>(MicrosToSeconds(kFixedStepUs)); }
std::int64_t frameCount() { return Engine::Current().clock().FrameCount(); }
}  // namespace Time

}  // namespace eng
