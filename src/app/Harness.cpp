/*
 * Drives a GameSession in fixed headless frames and works on its node tree by path. Click and
 * Scroll resolve the path, check that the node is shown, and hit-test one point against the
 * engine's draw roots; input goes to that same point only when the test finds the wanted node.
 * Reading methods walk the tree below a node and build text from its components. Click, Scroll,
 * Dump and Screenshot report failure as an Outcome with a reason. Game time moves through Frame,
 * which Advance and RunUntil repeat.
 */
#include "app/Harness.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Pointer.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiInput.h"

namespace app {

// owned_ is declared before session_, so it is built first and its pointer is ready for session_.
Harness::Harness(SessionOptions opts) : owned_(std::make_unique<GameSession>(std::move(opts))), session_(owned_.get()) {
    started_ = session_->Start();
}

// owned_ stays null here, so destruction leaves the caller's session alone; that session must
// outlive the harness. started_ keeps its default of true.
Harness::Harness(GameSession& session) : session_(&session) {}

Harness::~Harness() = default;

void Harness::Frame() { session_->Frame(eng::kHeadlessFrameUs); }

void Harness::Advance(double seconds) {
    // The end is fixed once, so the last frame may run past it; zero or negative seconds run no
    // frame.
    const eng::Micros end = engine().clock().FrameTimeUs() + eng::SecondsToMicros(seconds);
    while (engine().clock().FrameTimeUs() < end && !session_->QuitRequested()) Frame();
}

bool Harness::RunUntil(const std::function<bool()>& done, double maxSeconds) {
    const eng::Micros end = engine().clock().FrameTimeUs() + eng::SecondsToMicros(maxSeconds);
    while (true) {
        // Tested before the time limit: a condition that comes true in the last frame still
        // succeeds, and a limit of 0 still gets one test.
        if (done()) return true;
        if (engine().clock().FrameTimeUs() >= end || session_->QuitRequested()) return false;
        Frame();
    }
}

eng::Node* Harness::Find(std::string_view path) const { return session_->engine().FindPath(path); }

// Climbs from the node to its root and stops at the nearest inactive one, which is the one named.
// `why` is left untouched when the node is shown.
bool Harness::IsShown(const eng::Node& n, std::string* why) {
    for (const eng::Node* p = &n; p; p = p->parent()) {
        if (!p->activeSelf()) {
            if (why) *why = p == &n ? "it is hidden" : "it is hidden by " + p->Path();
            return false;
        }
    }
    return true;
}

Harness::Outcome Harness::Click(std::string_view path) {
    eng::Node* n = Find(path);
    if (!n) return {false, "no node at " + std::string(path)};
    std::string why;
    if (!IsShown(*n, &why)) return {false, why};
    auto* target = n->GetComponent<eng::Selectable>();
    if (!target || !target->enabled()) return {false, "it takes no clicks"};
    if (!target->IsInteractable()) return {false, "it is not interactable"};
    const eng::RectF r = n->WorldRect();
    const float x = r.x + r.w / 2.f, y = r.y + r.h / 2.f;
    if (r.w <= 0 || r.h <= 0) return {false, "it has no area"};
    if (x < 0 || y < 0 || x >= eng::kCanvasWidth || y >= eng::kCanvasHeight) return {false, "it is outside the screen"};
    // One list of roots serves both the hit test and the click, so the click meets the tree that
    // was tested.
    const auto roots = engine().DrawRoots();
    const eng::PointerHit hit = eng::PointerRouter::HitTest(roots, x, y);
    // The hit must be the node itself: a child that catches the pointer counts as covering it,
    // unlike in Scroll.
    if (hit.node != n) {
        return {false, hit.node ? "it is covered by " + hit.node->Path() : "it is clipped out of sight"};
    }
    engine().pointer().Click(roots, x, y);
    return {};
}

Harness::Outcome Harness::Scroll(std::string_view path, int notches) {
    eng::Node* n = Find(path);
    if (!n) return {false, "no node at " + std::string(path)};
    std::string why;
    if (!IsShown(*n, &why)) return {false, why};
    // The middle of what of the node lies on the screen: a long list runs past its bottom.
    const eng::RectF r = n->WorldRect().Intersect({0.f, 0.f, static_cast<float>(eng::kCanvasWidth), static_cast<float>(eng::kCanvasHeight)});
    if (r.w <= 0 || r.h <= 0) return {false, "it is outside the screen"};
    const eng::Vec2 at{r.x + r.w / 2.f, r.y + r.h / 2.f};
    const auto roots = engine().DrawRoots();
    eng::Node* top = eng::UiInput::TopMostAt(roots, at);
    // A descendant on top is fine here, since the rows of a list normally lie over the list
    // itself.
    if (top != n && !(top && top->IsChildOf(*n))) {
        return {false, top ? "it is covered by " + top->Path() : "it is clipped out of sight"};
    }
    // The climb starts at the topmost node, not at `n`, so the innermost list under the point is
    // the one checked for room to move.
    const eng::Node* list = top;
    while (list && !list->GetComponent<eng::ScrollRect>()) list = list->parent();
    if (!list) return {false, "nothing scrolls there"};
    const auto* view = list->GetComponent<eng::ScrollRect>();
    const eng::Vec2 room = view->MaxOffset();
    if ((view->vertical ? room.y : room.x) <= 0.f) {
        return {false, list->Path() + " does not move: its content fits it (or is not laid out before the next frame)"};
    }
    // A notch toward the end is a wheel turn toward the player.
    engine().uiInput().Wheel(roots, at, -static_cast<float>(notches));
    return {};
}

namespace {

// An inactive node cuts off its whole subtree. A node's own texts come before those of its
// children.
void CollectTexts(const eng::Node& n, std::string& out) {
    if (!n.activeSelf()) return;
    for (const auto& c : n.components()) {
        const auto* t = dynamic_cast<const eng::Text*>(c.get());
        if (!t || !t->enabled()) continue;
        if (!out.empty()) out += '\n';
        out += t->text;
    }
    for (const auto& ch : n.children()) CollectTexts(*ch, out);
}

std::string ValuesOf(const eng::Node& n) {
    std::string out;
    for (const auto& c : n.components()) {
        const std::string v = c->DumpValue();
        if (v.empty()) continue;
        if (!out.empty()) out += ' ';
        out += v;
    }
    return out;
}

// Hidden nodes and their children are printed too. The flag is the node's own, so a child can read
// [on] below a parent that reads [off]; a node at depth 2 is indented by 4 spaces.
void DumpNode(const eng::Node& n, int depth, std::string& out) {
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += n.name();
    out += n.activeSelf() ? " [on]" : " [off]";
    const std::string v = ValuesOf(n);
    if (!v.empty()) out += " " + v;
    out += '\n';
    for (const auto& ch : n.children()) DumpNode(*ch, depth + 1, out);
}

}  // namespace

std::string Harness::Texts(std::string_view path) const {
    std::string out;
    const eng::Node* n = Find(path);
    // CollectTexts looks only downward, so a hidden ancestor has to be ruled out here first.
    if (n && IsShown(*n, nullptr)) CollectTexts(*n, out);
    return out;
}

// Reads hidden nodes as well, unlike Texts.
std::string Harness::Values(std::string_view path) const {
    const eng::Node* n = Find(path);
    return n ? ValuesOf(*n) : std::string();
}

Harness::Outcome Harness::Dump(std::string_view path, std::string& out) const {
    const eng::Node* n = Find(path);
    if (!n) return {false, "no node at " + std::string(path)};
    // The dump is appended to `out`; a missing node leaves `out` as it was.
    DumpNode(*n, 0, out);
    return {};
}

Harness::Outcome Harness::Screenshot(const std::string& file) {
    std::string error;
    // Nothing but a picture is ever replaced: not a link, a device, or a folder made on a typo.
    if (!eng::Files::CheckNewOrRegularFile(file, &error)) return {false, error};
    if (!session_->Screenshot(file, error)) return {false, error};
    return {};
}

std::string Harness::SceneName() const { return session_->engine().ActiveScene().name(); }

}  // namespace app
