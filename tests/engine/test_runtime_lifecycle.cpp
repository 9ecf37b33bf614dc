/*
 * Checks when the engine calls a component's hooks and what happens when one of them throws. Each
 * test registers a scene builder, starts the scene and reads what the hooks left behind, mostly a
 * shared journal that recorders fill in call order. Some hooks run inside the call that triggers
 * them, such as starting a scene or switching a node on, while updates and requested destruction
 * wait for a Tick. Where the journal is cleared therefore decides which calls a check covers.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Engine.h"
#include "runtime_test_util.h"

using rt::Journal;
using rt::Recorder;

namespace {

// Counts the call before throwing, so the count proves the hook was entered even though it never
// returns normally.
struct Thrower : eng::Component {
    ENG_COMPONENT(Thrower)

public:
    int updates = 0;

protected:
    void Update(float) override {
        ++updates;
        throw std::runtime_error("boom in update");
    }
};

struct Counter : eng::Component {
    ENG_COMPONENT(Counter)

public:
    int updates = 0;

protected:
    void Update(float) override { ++updates; }
};

}  // namespace

TEST(RuntimeLifecycle, HooksRunInOrderOverAComponentsLife) {
    eng::Engine e;
    auto j = std::make_shared<Journal>();
    e.RegisterScene("S", [j](eng::Scene& s) {
        eng::Node& n = s.CreateRoot("n");
        n.AddComponent<Recorder>(j, "a");
    });
    ASSERT_TRUE(e.StartScene("S"));
    EXPECT_EQ(*j, (Journal{"a.Awake", "a.OnEnable"}));  // awake as the scene goes live, before any tick
    j->clear();
    // A tick as long as one fixed step gives one FixedUpdate and one Update, which keeps the
    // expected list exact.
    e.Tick(eng::kFixedStepUs);
    EXPECT_EQ(*j, (Journal{"a.Start", "a.FixedUpdate", "a.Update"}));
    eng::Node* n = e.FindPath("n");
    j->clear();
    n->SetActive(false);
    e.Tick(eng::kFixedStepUs);  // inactive: no updates
    n->SetActive(true);
    e.Tick(eng::kFixedStepUs);  // Start is not repeated
    // Two ticks have passed but only one pair of updates is listed: the step spent inactive is not
    // made up later.
    EXPECT_EQ(*j, (Journal{"a.OnDisable", "a.OnEnable", "a.FixedUpdate", "a.Update"}));
    j->clear();
    e.Destroy(n);
    EXPECT_TRUE(j->empty());  // deferred to the end of the frame
    e.Tick(eng::kFixedStepUs);
    EXPECT_EQ(*j, (Journal{"a.FixedUpdate", "a.Update", "a.OnDisable", "a.OnDestroy"}));
}

TEST(RuntimeLifecycle, ActivationRulesForDisabledAndInactiveComponents) {
    eng::Engine e;
    auto j = std::make_shared<Journal>();
    eng::Node* hiddenParent = nullptr;
    e.RegisterScene("S", [&](eng::Scene& s) {
        eng::Node& root = s.CreateRoot("root");
        auto& off = root.AddComponent<Recorder>(j, "disabled");
        // Switched off while the scene is still being built, so the component wakes without ever
        // having been enabled.
        off.SetEnabled(false);
        hiddenParent = &root.AddChild("hidden");
        hiddenParent->SetActive(false);
        hiddenParent->AddChild("child").AddComponent<Recorder>(j, "deep");
    });
    ASSERT_TRUE(e.StartScene("S"));
    // Awake runs for a disabled component; nothing runs below an inactive parent.
    EXPECT_EQ(*j, (Journal{"disabled.Awake"}));
    j->clear();
    e.Tick(eng::kFixedStepUs);
    EXPECT_TRUE(j->empty());
    // No tick stands between this call and the check: the Awake held back until now runs inside
    // SetActive, followed by OnEnable.
    hiddenParent->SetActive(true);
    EXPECT_EQ(*j, (Journal{"deep.Awake", "deep.OnEnable"}));
    EXPECT_TRUE(hiddenParent->Find("child")->activeInHierarchy());
}

TEST(RuntimeLifecycle, AwakeSeesTheWholeBuiltScene) {
    eng::Engine e;
    auto j = std::make_shared<Journal>();
    bool sawChild = false;
    e.RegisterScene("S", [&](eng::Scene& s) {
        eng::Node& root = s.CreateRoot("Canvas");
        auto& r = root.AddComponent<Recorder>(j, "screen");
        // Set after AddComponent has returned, yet still in time, because Awake waits for the
        // builder to finish. The path starts below the component's own node.
        r.onAwake = [&sawChild](Recorder& self) { sawChild = self.node().Find("Image_content/showTitle") != nullptr; };
        root.AddChild("Image_content").AddChild("showTitle");  // added after the component
    });
    ASSERT_TRUE(e.StartScene("S"));
    EXPECT_TRUE(sawChild);
}

TEST(RuntimeLifecycle, GuardLogsTheExceptionAndPlayGoesOn) {
    rt::LogCapture log;
    eng::Engine e;
    Thrower* bad = nullptr;
    Counter* after = nullptr;
    e.RegisterScene("S", [&](eng::Scene& s) {
        eng::Node& c = s.CreateRoot("Canvas");
        bad = &c.AddChild("bad").AddComponent<Thrower>();
        after = &c.AddChild("good").AddComponent<Counter>();
    });
    ASSERT_TRUE(e.StartScene("S"));
    e.Tick(eng::kHeadlessFrameUs);
    e.Tick(eng::kHeadlessFrameUs);
    EXPECT_EQ(bad->updates, 2);    // a failing hook is called again the next frame
    EXPECT_EQ(after->updates, 2);  // and the hooks after it still run
    // One entry for each of the two frames. The assertion stops the test here if the log is empty,
    // since front() would then be undefined.
    ASSERT_EQ(log.Count(eng::LogType::Exception), 2);
    const auto& line = log.lines.front();
    EXPECT_NE(line.message.find("boom in update"), std::string::npos);
    EXPECT_NE(line.message.find("runtime_error"), std::string::npos);
    EXPECT_NE(line.trace.find("Canvas/bad"), std::string::npos);
    EXPECT_NE(line.trace.find("Thrower"), std::string::npos);
    EXPECT_NE(line.trace.find("Update"), std::string::npos);
}

TEST(RuntimeLifecycle, AnExceptionInAwakeOrDestroyDoesNotStopTheOthers) {
    rt::LogCapture log;
    eng::Engine e;
    auto j = std::make_shared<Journal>();
    e.RegisterScene("S", [&](eng::Scene& s) {
        eng::Node& n = s.CreateRoot("n");
        n.AddComponent<Recorder>(j, "first").onAwake = [](Recorder&) { throw std::logic_error("bad awake"); };
        // An int is no std::exception and carries no text, which is why the last log line below
        // has a fixed message.
        n.AddComponent<Recorder>(j, "second").onDestroy = [](Recorder&) { throw 42; };
    });
    e.RegisterScene("T", [](eng::Scene&) {});
    ASSERT_TRUE(e.StartScene("S"));
    EXPECT_EQ(*j, (Journal{"first.Awake", "first.OnEnable", "second.Awake", "second.OnEnable"}));
    j->clear();
    // StartScene tears the old scene down before it returns, without a tick. Both components are
    // disabled before either is destroyed.
    e.StartScene("T");
    EXPECT_EQ(*j, (Journal{"first.OnDisable", "second.OnDisable", "first.OnDestroy", "second.OnDestroy"}));
    EXPECT_EQ(log.Count(eng::LogType::Exception), 2);
    EXPECT_EQ(log.lines.back().message, "unknown exception");
}
