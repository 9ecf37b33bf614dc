/*
 * Checks the order of work inside a frame and the timing of fixed steps and delayed calls. Ticks
 * are given in whole microseconds and delays in seconds, so a test can stop exactly on a due time
 * or one microsecond short of it. The fixture runs Start in a tick of zero length and silences the
 * update logging, which leaves the clock at zero and the journal empty for each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "runtime_test_util.h"

using rt::Journal;
using rt::Recorder;

namespace {

// An engine running one scene with one recorder "a" on node "n".
struct OneNode {
    std::shared_ptr<Journal> j = std::make_shared<Journal>();
    eng::Engine e;
    Recorder* rec = nullptr;

    OneNode() {
        e.RegisterScene("S", [this](eng::Scene& s) { rec = &s.CreateRoot("n").AddComponent<Recorder>(j, "a"); });
        e.RegisterScene("T", [this](eng::Scene& s) { s.CreateRoot("t").AddComponent<Recorder>(j, "t"); });
        e.StartScene("S");
        e.Tick(0);  // Start has run
        rec->logFixed = rec->logUpdate = false;
        j->clear();
    }
};

}  // namespace

TEST(RuntimeTick, FixedStepsThenUpdatesThenDelayedCallsThenDestructionThenSceneSwitch) {
    OneNode w;
    eng::Node* extra = &w.e.CreateNode("extra");
    // Logs its fixed steps but not its updates, so "x" is missing from the Update part of the
    // list.
    extra->AddComponent<Recorder>(w.j, "x").logUpdate = false;
    // Removes the Awake and OnEnable lines that adding the component has just written.
    w.j->clear();
    w.rec->logFixed = w.rec->logUpdate = true;
    // Asked for in the reverse of their due times; both fall within the 60 ms frame, so due time
    // must decide.
    w.rec->Invoke("late", 0.05, [&] { w.j->push_back("invoke.late"); });
    w.rec->Invoke("early", 0.01, [&] { w.j->push_back("invoke.early"); });
    // Both requests come before the delayed calls, which still run: destruction and the scene
    // switch wait for the end of the frame.
    w.rec->onUpdate = [&](Recorder&) {
        w.e.Destroy(extra);
        w.e.LoadScene("T");
    };
    w.e.Tick(60'000);  // three fixed steps are due
    const Journal want = {
        "x.Start",  // the new component starts before its first fixed step
        "a.FixedUpdate", "x.FixedUpdate", "a.FixedUpdate", "x.FixedUpdate", "a.FixedUpdate", "x.FixedUpdate",
        "a.Update",      "invoke.early",  "invoke.late",   "x.OnDisable",   "x.OnDestroy",
        // the switch: the old scene goes, then the new one is built and wakes
        "a.OnDisable", "a.OnDestroy", "t.Awake", "t.OnEnable",
    };
    EXPECT_EQ(*w.j, want);
    EXPECT_EQ(w.e.ActiveScene().name(), "T");
}

TEST(RuntimeTick, HeadlessFramesGiveExactFixedStepCountsAndTimes) {
    OneNode w;
    w.rec->logFixed = true;
    std::vector<double> fixedTimes;
    // Inside a fixed step the clock shows the step's own time. The first step runs in the second
    // frame, which ends at 33334 us, yet it reads 0.02 s.
    w.rec->onFixed = [&](Recorder&) { fixedTimes.push_back(eng::Time::time()); };
    for (int i = 0; i < 60; ++i) w.e.Tick(eng::kHeadlessFrameUs);
    // 60 frames of 16667 us = 1.00002 s: 50 fixed steps at exact multiples of 0.02 s.
    ASSERT_EQ(fixedTimes.size(), 50u);
    for (std::size_t i = 0; i < fixedTimes.size(); ++i) EXPECT_DOUBLE_EQ(fixedTimes[i], 0.02 * static_cast<double>(i + 1));
    EXPECT_EQ(w.e.clock().FrameTimeUs(), 60 * eng::kHeadlessFrameUs);
    EXPECT_FLOAT_EQ(eng::Time::deltaTime(), 0.016667f);
    EXPECT_FLOAT_EQ(eng::Time::fixedDeltaTime(), 0.02f);
}

TEST(RuntimeTick, DelayedCallsRunByDueTimeThenInTheOrderAsked) {
    OneNode w;
    // Equal due times, with names out of alphabetical order, so only the order of asking explains
    // b, a, c.
    for (const char* name : {"b", "a", "c"}) w.rec->Invoke(name, 0.1, [&w, name] { w.j->push_back(name); });
    w.rec->Invoke("first", 0.05, [&] { w.j->push_back("first"); });
    w.e.Tick(50'000);
    EXPECT_EQ(*w.j, (Journal{"first"}));
    // Brings the clock to 99999 us, one short of the due time; the next tick of 1 us lands on it,
    // and that counts as due.
    w.e.Tick(49'999);
    EXPECT_EQ(w.j->size(), 1u);  // not yet due
    w.e.Tick(1);
    EXPECT_EQ(*w.j, (Journal{"first", "b", "a", "c"}));
}

TEST(RuntimeTick, CancelByNameAndCancelAll) {
    OneNode w;
    int kept = 0, dropped = 0;
    w.rec->Invoke("close", 0.1, [&] { ++dropped; });
    w.rec->Invoke("keep", 0.1, [&] { ++kept; });
    w.rec->InvokeRepeating("tick", 0.1, 0.1, [&] { ++dropped; });
    EXPECT_TRUE(w.rec->IsInvoking("close"));
    w.rec->CancelInvoke("close");
    w.rec->CancelInvoke("tick");
    EXPECT_FALSE(w.rec->IsInvoking("close"));
    EXPECT_TRUE(w.rec->IsInvoking("keep"));
    // Passes 0.1 s and 0.2 s, where the repeating call would have run twice had it not been
    // cancelled.
    w.e.Tick(200'000);
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(dropped, 0);
    w.rec->Invoke("x", 1, [&] { ++dropped; });
    w.rec->Invoke("y", 1, [&] { ++dropped; });
    w.rec->CancelInvoke();
    EXPECT_FALSE(w.rec->IsInvoking());
    w.e.Tick(2'000'000);
    EXPECT_EQ(dropped, 0);
}

TEST(RuntimeTick, RepeatingCallCatchesUpAndStopsWhenCancelledFromInside) {
    OneNode w;
    int n = 0;
    w.rec->InvokeRepeating("type", 0, 0.01, [&] {
        if (++n == 7) w.rec->CancelInvoke("type");
    });
    w.e.Tick(30'000);  // due at 0, 0.01, 0.02, 0.03
    EXPECT_EQ(n, 4);
    EXPECT_TRUE(w.rec->IsInvoking("type"));
    // Ten more calls fall due by 130 ms, but the seventh overall cancels the rest in the middle of
    // the catch-up.
    w.e.Tick(100'000);
    EXPECT_EQ(n, 7);
    EXPECT_FALSE(w.rec->IsInvoking("type"));
}

TEST(RuntimeTick, ACallAskedForByACallWaitsForTheNextFrame) {
    OneNode w;
    int n = 0;
    // Captures itself by reference, so it must stay in scope for both ticks. With no delay it
    // would never let a frame end if new calls ran in the same one.
    std::function<void()> again = [&] {
        ++n;
        w.rec->Invoke("again", 0, again);
    };
    w.rec->Invoke("again", 0, again);
    w.e.Tick(1000);
    EXPECT_EQ(n, 1);
    w.e.Tick(1000);
    EXPECT_EQ(n, 2);
}

TEST(RuntimeTick, DelayedCallsDieWithTheirComponent) {
    OneNode w;
    int ran = 0;
    w.rec->Invoke("close", 0.5, [&] { ++ran; });
    w.rec->Invoke("soon", 0.0, [&] { ++ran; });
    w.e.Destroy(&w.rec->node());
    w.e.Tick(1000);  // "soon" is due, but its component is on its way out
    w.e.Tick(1'000'000);
    EXPECT_EQ(ran, 0);
    // The entries are removed, not just skipped, so the queue does not grow with dead components.
    EXPECT_EQ(w.e.invoker().Size(), 0u);
}

TEST(RuntimeTick, TooSmallARepeatRateIsRefused) {
    rt::LogCapture log;
    OneNode w;
    // Ten microseconds is positive but still refused. NaN needs its own case because every ordered
    // comparison with it is false.
    for (double rate : {0.0, -1.0, 0.00001, std::nan("")})
        EXPECT_THROW(w.rec->InvokeRepeating("t", 0, rate, [] {}), std::invalid_argument) << rate;
    // From inside a hook the refusal is an exception the guard logs.
    w.rec->logUpdate = true;
    w.rec->onUpdate = [](Recorder& r) { r.InvokeRepeating("t", 0, 0, [] {}); };
    w.e.Tick(1000);
    EXPECT_EQ(log.Count(eng::LogType::Exception), 1);
    EXPECT_FALSE(w.rec->IsInvoking("t"));
}
