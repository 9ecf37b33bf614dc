/*
 * Checks how one scene replaces another: what survives, when the change happens, and what becomes
 * of requests that are unknown, held back or overtaken. LoadScene and LoadSceneAsync only file a
 * request; the switch itself comes at the end of a Tick. The tests therefore look once before the
 * tick and once after it, through node handles, the journal and a count of how often B was built.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "runtime_test_util.h"

using rt::Journal;
using rt::Recorder;

namespace {

struct TwoScenes {
    // Declared before the engine, so the journal and the counter outlive it and the components
    // writing to them.
    std::shared_ptr<Journal> j = std::make_shared<Journal>();
    int builtB = 0;
    eng::Engine e;

    TwoScenes() {
        e.RegisterScene("A", [this](eng::Scene& s) {
            s.CreateRoot("a1").AddComponent<Recorder>(j, "a1");
            eng::Node& keeper = s.CreateRoot("keeper");
            keeper.AddChild("inner").AddComponent<Recorder>(j, "keeper");
        });
        e.RegisterScene("B", [this](eng::Scene& s) {
            ++builtB;
            s.CreateRoot("b1").AddComponent<Recorder>(j, "b1");
        });
        e.StartScene("A");
        // Drops the Awake and OnEnable lines of scene A, so that any "keeper.On" line found later
        // must come from the switch.
        j->clear();
    }
};

}  // namespace

TEST(RuntimeScenes, ASwitchKeepsOnlyPersistentNodes) {
    TwoScenes w;
    eng::NodeRef a1 = w.e.FindPath("a1");
    eng::Node* runtimeRoot = &w.e.CreateNode("Pool");  // made at run time: belongs to scene A
    eng::NodeRef pool = runtimeRoot;
    // Called on the child, but the root "keeper" has to stay too, or the path looked up after the
    // switch would not resolve.
    eng::DontDestroyOnLoad(*w.e.FindPath("keeper/inner"));  // moves its whole top-level tree
    ASSERT_TRUE(w.e.LoadScene("B"));
    EXPECT_TRUE(a1);  // nothing changes before the end of the frame
    w.e.Tick(eng::kHeadlessFrameUs);
    EXPECT_EQ(w.e.ActiveScene().name(), "B");
    EXPECT_TRUE(a1.IsDestroyed());
    EXPECT_TRUE(pool.IsDestroyed());
    ASSERT_NE(w.e.FindPath("keeper/inner"), nullptr);
    EXPECT_NE(w.e.FindPath("b1"), nullptr);
    // The persistent component was never disabled; the old scene's one was torn down.
    for (const std::string& line : *w.j) EXPECT_EQ(line.rfind("keeper.On", 0), std::string::npos) << line;
    EXPECT_NE(std::find(w.j->begin(), w.j->end(), "a1.OnDestroy"), w.j->end());
    // It keeps updating in the new scene.
    w.j->clear();
    w.e.Tick(eng::kHeadlessFrameUs);
    EXPECT_NE(std::find(w.j->begin(), w.j->end(), "keeper.Update"), w.j->end());
}

TEST(RuntimeScenes, AnUnknownSceneIsLoggedAndChangesNothing) {
    rt::LogCapture log;
    TwoScenes w;
    EXPECT_FALSE(w.e.LoadScene("Nowhere"));
    auto op = w.e.LoadSceneAsync("Nowhere");
    // Even a failed request returns an object, so a caller can read the failure instead of testing
    // for null.
    ASSERT_TRUE(op);
    EXPECT_TRUE(op->failed);
    EXPECT_FALSE(w.e.SwitchPending());
    w.e.Tick(eng::kHeadlessFrameUs);
    EXPECT_EQ(w.e.ActiveScene().name(), "A");
    EXPECT_NE(w.e.FindPath("a1"), nullptr);
    EXPECT_EQ(log.Count(eng::LogType::Error), 2);
}

TEST(RuntimeScenes, HeldActivationBuildsNothingUntilReleased) {
    TwoScenes w;
    auto op = w.e.LoadSceneAsync("B");
    // Must be cleared before the first tick, or the switch would happen at the end of that frame.
    op->allowSceneActivation = false;
    for (int i = 0; i < 30; ++i) w.e.Tick(eng::kHeadlessFrameUs);
    EXPECT_EQ(w.builtB, 0);
    EXPECT_EQ(w.e.ActiveScene().name(), "A");
    EXPECT_EQ(w.e.FindPath("b1"), nullptr);
    EXPECT_FALSE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(w.e.SwitchPending()) << "a held load is no switch yet";
    for (const std::string& line : *w.j) EXPECT_EQ(line.rfind("b1.", 0), std::string::npos) << line;
    op->allowSceneActivation = true;
    // Releasing the load makes the switch pending at once, but B is still only built during the
    // next tick.
    EXPECT_TRUE(w.e.SwitchPending());
    w.e.Tick(eng::kHeadlessFrameUs);
    EXPECT_EQ(w.builtB, 1);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(w.e.ActiveScene().name(), "B");
    EXPECT_EQ(w.e.FindPath("a1"), nullptr);
}

TEST(RuntimeScenes, TheLastRequestOfAFrameWins) {
    TwoScenes w;
    auto held = w.e.LoadSceneAsync("B");
    held->allowSceneActivation = false;
    // Naming the active scene is a real request: A is torn down and built again.
    w.e.LoadScene("A");  // reloads A; the held load is dropped
    EXPECT_TRUE(held->superseded);
    w.e.Tick(eng::kHeadlessFrameUs);
    EXPECT_EQ(w.e.ActiveScene().name(), "A");
    EXPECT_EQ(w.builtB, 0);
    EXPECT_NE(std::find(w.j->begin(), w.j->end(), "a1.OnDestroy"), w.j->end());  // a fresh copy of A
}
