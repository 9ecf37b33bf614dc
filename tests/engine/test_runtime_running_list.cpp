// The engine keeps its lists of what to call per step and per frame between changes and brings
// them up to date from what changed. Whatever a hook changes in the middle of a step, the
// following steps call every running component once, in tree order, as a list collected
// afresh would.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "runtime_test_util.h"

using rt::Journal;
using rt::Recorder;

namespace {

// A live scene with two trees, plus two ways of looking at it: what should be running, worked out
// from the tree, and what was called, read from the journal. The builder stores pointers to the
// nodes so that a change can reach them from inside a hook.
struct World {
    eng::Engine engine;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    eng::Node* a = nullptr;   // a: a1 (a1x), a2, a3
    eng::Node* a1 = nullptr;
    eng::Node* a1x = nullptr;
    eng::Node* a2 = nullptr;
    eng::Node* a3 = nullptr;
    eng::Node* b = nullptr;   // b: b1
    eng::Node* b1 = nullptr;
    // Sits on the second root, after everything under a and before b1. A change made from its hook
    // therefore falls in the middle of a step, with some components already called and others
    // still to come.
    Recorder* driver = nullptr;

    Recorder& Record(eng::Node& n, const std::string& tag) { return n.AddComponent<Recorder>(journal, tag); }
    eng::Node& Child(eng::Node& parent, const std::string& name) {
        eng::Node& n = parent.AddChild(name);
        Record(n, name);
        return n;
    }

    World() {
        engine.RegisterScene("S", [this](eng::Scene& s) {
            a = &s.CreateRoot("a");
            Record(*a, "a");
            a1 = &Child(*a, "a1");
            a1x = &Child(*a1, "a1x");
            a2 = &Child(*a, "a2");
            // A second, disabled recorder on the same node, at component index 1, which the first
            // change of the table switches on.
            Record(*a2, "a2'").SetEnabled(false);
            a3 = &Child(*a, "a3");
            a3->SetActive(false);
            b = &s.CreateRoot("b");
            driver = &Record(*b, "b");
            b1 = &Child(*b, "b1");
        });
        engine.StartScene("S");
        // Gets the first Start calls out of the way, so later steps show Start only for components
        // added afterwards.
        Step();
    }

    // One fixed step per frame, so a running component should appear once under FixedUpdate and
    // once under Update.
    void Step() { engine.Tick(eng::kFixedStepUs); }

    // The running recorders in tree order: what a freshly collected list holds.
    std::vector<std::string> Expected() const {
        // Walks parents before children and a node's own components before its children, leaving
        // out everything below an inactive node. For the untouched tree this gives a, a1, a1x, a2,
        // b, b1: a2' is disabled and a3 inactive.
        std::vector<std::string> out;
        std::function<void(const eng::Node&)> walk = [&](const eng::Node& n) {
            if (!n.activeSelf()) return;
            for (const auto& c : n.components())
                if (auto* r = dynamic_cast<const Recorder*>(c.get()); r && r->isActiveAndEnabled()) out.push_back(r->tag);
            for (const auto& ch : n.children()) walk(*ch);
        };
        for (eng::Node* r : engine.DrawRoots()) walk(*r);
        return out;
    }

    std::vector<std::string> Called(const std::string& hook) const {
        std::vector<std::string> out;
        // The dot matters: "a1.FixedUpdate" ends in "Update" but not in ".Update", so fixed steps
        // are not counted as updates.
        const std::string suffix = "." + hook;
        for (const std::string& line : *journal)
            if (line.size() > suffix.size() && line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0)
                out.push_back(line.substr(0, line.size() - suffix.size()));
        return out;
    }
};

// The text names the failing case in the test output; the function makes the change on a World of
// its own.
struct Change {
    const char* what;
    std::function<void(World&)> make;
};

}  // namespace

TEST(RuntimeRunningList, ChangesMadeDuringAStepAreCalledInTreeOrderFromTheNextStepOn) {
    const Change changes[] = {
        {"a component switched on", [](World& w) { static_cast<Recorder*>(w.a2->components()[1].get())->SetEnabled(true); }},
        {"a component switched off", [](World& w) { w.a1->GetComponent<Recorder>()->SetEnabled(false); }},
        {"a subtree made inactive", [](World& w) { w.a1->SetActive(false); }},
        {"an inactive node made active", [](World& w) { w.a3->SetActive(true); }},
        {"a component added to a node in the middle", [](World& w) { w.Record(*w.a1, "a1+"); }},
        {"a child added in the middle", [](World& w) { w.Child(*w.a1x, "a1x+"); }},
        {"a subtree moved under another node", [](World& w) { w.a1->SetParent(w.b1); }},
        {"a subtree moved to the top", [](World& w) { w.a1->SetParent(nullptr); }},
        {"a last child moved first", [](World& w) { w.a2->SetAsFirstSibling(); }},
        {"a node destroyed", [](World& w) { eng::Destroy(w.a1); }},
        {"a component destroyed", [](World& w) { eng::Destroy(w.a2->GetComponent<Recorder>()); }},
        {"a subtree copied under a node", [](World& w) { eng::Instantiate(*w.a1, w.b); }},
        {"a root kept across scenes", [](World& w) { eng::DontDestroyOnLoad(*w.a); }},
        {"several at once", [](World& w) {
             // Mixes a reorder, an addition, an off-and-on toggle and a move between trees in one
             // step. The expected order afterwards is a, a2, a2+, a1, a1x, b1, b.
             w.a2->SetAsFirstSibling();
             w.Child(*w.a2, "a2+");
             w.a1->SetActive(false);
             w.a1->SetActive(true);
             w.b1->SetParent(w.a1x);
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Built anew for every case, so no change works on a tree altered by an earlier one.
        World w;
        // The hook fires on every fixed step; without this flag the change would be repeated while
        // the calls are being compared.
        bool done = false;
        w.driver->onFixed = [&](Recorder&) {
            if (done) return;
            done = true;
            change.make(w);
        };
        w.Step();
        w.Step();  // destruction takes effect at the end of the changing frame
        // Two frames, because the lists are kept between steps: the second shows that an unchanged
        // list stays right.
        for (int frame = 0; frame < 2; ++frame) {
            const std::vector<std::string> expected = w.Expected();
            w.journal->clear();
            w.Step();
            EXPECT_EQ(w.Called("FixedUpdate"), expected) << "frame " << frame;
            EXPECT_EQ(w.Called("Update"), expected) << "frame " << frame;
        }
    }
}

TEST(RuntimeRunningList, ComponentsAddedByAHookStartInTreeOrderBeforeTheirFirstStep) {
    World w;
    bool done = false;
    w.driver->onFixed = [&](Recorder&) {
        if (done) return;
        done = true;
        // Added in the reverse of tree order, so a list that merely appended newcomers would start
        // them as late, early, first.
        w.Child(*w.b1, "late");     // after everything
        w.Child(*w.a1x, "early");   // before most
        w.Record(*w.a, "first");    // on the first node
    };
    w.journal->clear();
    w.Step();
    EXPECT_EQ(w.Called("Start"), (std::vector<std::string>{"first", "early", "late"})) << "before the frame's updates";
    // The newcomers already get Update in the frame that added them, in the order a, first, a1,
    // a1x, early, a2, b, b1, late.
    EXPECT_EQ(w.Called("Update"), w.Expected());
    const std::vector<std::string> before = w.Expected();
    w.journal->clear();
    w.Step();
    EXPECT_EQ(w.Called("Start"), std::vector<std::string>{});
    EXPECT_EQ(w.Called("FixedUpdate"), before);
}
