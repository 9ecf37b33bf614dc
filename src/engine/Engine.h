// The engine: the running scene and the persistent set, the clock and the tick, delayed
// calls, deferred destruction, scene switching, resources and pointer input.
//
// One tick: every fixed step that fell due, then the frame updates, then the delayed calls
// that fell due, then the destruction asked for during the frame and the pending scene switch.
//
// There is one engine at a time; game code reaches it through Engine::Current() or the free
// functions at the end of this file.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Clock.h"
#include "engine/Invoker.h"
#include "engine/Pointer.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/UiInput.h"

namespace eng {

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine alive now; Current() throws std::logic_error when there is none.
    static Engine& Current();
    static Engine* CurrentOrNull();

    // --- the loop
    // One frame of `frameUs` game time. A tick asked for from inside a tick is refused (logged).
    void Tick(Micros frameUs);
    // Headless runs: `frames` frames of `frameUs` each, laid out only after the last, as nothing
    // is drawn between them. The same as that many Ticks for all that does not read the layout
    // in between. (A single Tick of many fixed steps is not: its frame updates and delayed calls
    // come once, after all the steps.)
    void TickMany(int frames, Micros frameUs);
    const Clock& clock() const { return clock_; }
    // The game time at which the next fixed step with hooks to call, or the next delayed call,
    // falls due; none when neither waits. Frame updates are not counted: they run in whatever
    // frames come, so a loop with nothing due may leave long frames between them.
    std::optional<Micros> NextDueUs() const;
    Invoker& invoker() { return invoker_; }

    // --- scenes
    // A later registration of the same name replaces the builder.
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    // Switches at the end of the current frame. An unknown name is logged and changes nothing.
    bool LoadScene(std::string_view name);
    // Switches at the end of the first frame in which allowSceneActivation is set.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    // Switches at once: the start of the game and tests. Asked for during a tick, it waits for
    // the end of the frame like LoadScene, since the running frame still uses the old nodes.
    bool StartScene(std::string_view name);
    // A switch that will happen at the end of this frame; a background load held back by
    // allowSceneActivation is not one until it is released.
    bool SwitchPending() const {
        return !pendingScene_.empty() && !(pendingAsync_ && !pendingAsync_->allowSceneActivation);
    }
    Scene& ActiveScene() { return *active_; }
    const Scene& ActiveScene() const { return *active_; }
    Scene& PersistentScene() { return persistent_; }
    // Moves the node's top-level node into the persistent set.
    void DontDestroyOnLoad(Node& node);
    // Where a new top-level node goes: the scene being built, else the running one.
    Scene& TargetScene() { return building_ ? *building_ : *active_; }

    // --- nodes
    Node& CreateNode(std::string name);
    // A deep copy of `original`, placed under `parent` (or at the top of the target scene), its
    // hooks starting once it is in place.
    Node& Instantiate(const Node& original, Node* parent = nullptr, bool worldPositionStays = false);
    // Destruction at the end of the frame; the node keeps working until then.
    void Destroy(Node* node);
    void Destroy(Component* component);
    // From the top-level nodes of the running scene, then the persistent set. A step "#3"
    // is the child at index 3; other steps are names (first match).
    Node* FindPath(std::string_view path) const;
    // The top-level nodes in drawing order (running scene, then persistent set).
    std::vector<Node*> DrawRoots() const;

    // --- resources
    Resources& resources() { return resources_; }

    // --- input and drawing
    PointerRouter& pointer() { return pointer_; }
    // Presses with their position, drags, the wheel and typed text for the widgets.
    UiInput& uiInput() { return ui_; }
    void HandleInput(const InputEvent& e);
    void Draw(Renderer& r, Color clear = {0, 0, 0, 255});

private:
    void RunTick(Micros frameUs, bool layout);
    void RefreshRunning();
    void CollectRunning();
    void ApplyChanges();
    bool Owns(const Component& c) const;
    void AppendDrawRoots(std::vector<Node*>& out) const;
    void StartUnstarted();
    void RunFixedStep();
    void RunFrameUpdate();
    void RunDelayedCalls();
    void EndOfFrame();
    void FlushDestroyed();
    void ApplySceneSwitch();
    void SwitchTo(const std::string& name);
    void TearDown(Scene& scene);

    Clock clock_;
    Invoker invoker_;
    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::unique_ptr<Scene> active_;
    Scene persistent_{"DontDestroyOnLoad"};
    Scene* building_ = nullptr;
    std::string pendingScene_;
    std::shared_ptr<AsyncOperation> pendingAsync_;
    std::vector<NodeRef> doomedNodes_;
    std::vector<ComponentRef<Component>> doomedComponents_;
    Resources resources_;
    PointerRouter pointer_;
    UiInput ui_;
    bool drawnSinceTick_ = false;  // the last layout pass was a picture's, by its renderer
    Engine* previous_ = nullptr;
    bool inTick_ = false;
    std::uint64_t runningGeneration_ = 0;
    bool haveRunning_ = false;
    std::uint64_t runningLog_ = 0;  // the change log the lists are up to date with
    std::vector<Component*> fixedHooks_, frameHooks_, unstarted_;
    std::vector<Node*> tickRoots_;  // reused by every headless layout pass
};

// --- the game-facing shortcuts, all on Engine::Current()
Node& NewNode(std::string name);
Node& Instantiate(const Node& original, Node* parent = nullptr, bool worldPositionStays = false);
void Destroy(Node* node);
void Destroy(Component* component);
bool LoadScene(std::string_view name);
std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
void DontDestroyOnLoad(Node& node);
std::string ActiveSceneName();
Node& LoadResource(std::string_view path);

namespace Time {
double time();           // seconds of game time (the fixed time inside a fixed step)
float deltaTime();       // the frame's length (the fixed step inside a fixed step)
float fixedDeltaTime();  // 0.02
std::int64_t frameCount();
}  // namespace Time

}  // namespace eng
