/*
 * Checks prefab templates, the copies made from them, and handles that notice when their target is
 * gone. A registered builder fills a template node on first load; the template stays outside the
 * scenes and asleep, and Instantiate makes a live copy under a scene node. The tests then change
 * or destroy one side and look at the other. Destruction takes effect at the end of a frame, so a
 * Tick must come before checking for it.
 */
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Text.h"
#include "runtime_test_util.h"

namespace {

// A row component that keeps a handle to its own label, as screens keep their widgets.
struct Row : eng::Component {
    ENG_COMPONENT(Row)

public:
    // Owned by value, so a copied row gets its own three numbers; the copy test appends a fourth
    // to prove it.
    std::vector<int> values{1, 2, 3};
    eng::ComponentRef<eng::Text> label;
    int awakes = 0;

    // A copied handle would still name the template's label. The map turns it into the matching
    // component of the copy, so writing through the copy leaves the template's text alone.
    void OnCloned(const eng::CloneMap& map) override { label = map.Map(label); }

protected:
    void Awake() override { ++awakes; }
};

struct World {
    eng::Engine e;
    int builds = 0;
    World() {
        e.RegisterScene("S", [](eng::Scene& s) { s.CreateRoot("Canvas"); });
        e.StartScene("S");
        e.resources().Register("Prefabs/Main/one_obj_prefab", [this](eng::Node& root) {
            // Counts builder runs, which lets a test tell a cached template from a rebuilt one.
            ++builds;
            auto& row = root.AddComponent<Row>();
            row.label = &root.AddChild("showName").AddComponent<eng::Text>("template", 30, eng::Color{});
            root.AddChild("btn").AddComponent<eng::Button>().onClick.AddListener([] {});
        });
    }
};

}  // namespace

TEST(RuntimeResources, LoadBuildsOnceAndKeepsTheTemplateAsleep) {
    World w;
    eng::Node& t1 = w.e.resources().Load("Prefabs/Main/one_obj_prefab");
    // The free function takes no engine, yet must reach the same cache: same address, and still
    // one build.
    eng::Node& t2 = eng::LoadResource("Prefabs/Main/one_obj_prefab");
    EXPECT_EQ(&t1, &t2);
    EXPECT_EQ(w.builds, 1);
    EXPECT_EQ(t1.name(), "one_obj_prefab");
    EXPECT_FALSE(t1.IsLive());
    w.e.Tick(eng::kHeadlessFrameUs);
    EXPECT_EQ(t1.GetComponent<Row>()->awakes, 0);
    EXPECT_EQ(w.e.FindPath("one_obj_prefab"), nullptr);  // not part of any scene
    // Load returns a reference and so has no null to give back; an unknown path throws instead.
    EXPECT_THROW(w.e.resources().Load("Prefabs/Main/nothing"), std::runtime_error);
}

TEST(RuntimeResources, InstantiatedCopiesShareNothingWithTheTemplate) {
    World w;
    eng::Node& tmpl = w.e.resources().Load("Prefabs/Main/one_obj_prefab");
    eng::Node* list = w.e.FindPath("Canvas");
    eng::Node& copy = eng::Instantiate(tmpl, list);
    EXPECT_EQ(copy.parent(), list);
    EXPECT_TRUE(copy.IsLive());
    Row* row = copy.GetComponent<Row>();
    ASSERT_NE(row, nullptr);
    // Already awake without a tick, because the parent is live and Instantiate wakes the copy
    // before returning.
    EXPECT_EQ(row->awakes, 1);
    // The copy's handle points into the copy, not back at the template.
    ASSERT_TRUE(row->label);
    EXPECT_EQ(&row->label->node(), copy.Find("showName"));
    row->label->text = "copy";
    row->values.push_back(4);
    copy.Find("showName")->SetName("renamed");
    copy.rect().sizeDelta = {5, 5};
    const Row* orig = tmpl.GetComponent<Row>();
    EXPECT_EQ(orig->label->text, "template");
    EXPECT_EQ(orig->values.size(), 3u);
    EXPECT_NE(tmpl.Find("showName"), nullptr);
    // The builder sets no size, so 100 by 100 is what a new node starts with.
    EXPECT_EQ(tmpl.rect().sizeDelta, (eng::Vec2{100, 100}));
    // Listeners belong to whoever binds the screen: a copy starts with none.
    EXPECT_EQ(copy.Find("btn")->GetComponent<eng::Button>()->onClick.ListenerCount(), 0u);
    EXPECT_EQ(tmpl.Find("btn")->GetComponent<eng::Button>()->onClick.ListenerCount(), 1u);
    // Destroying the copy leaves the template whole.
    eng::Destroy(&copy);
    w.e.Tick(eng::kHeadlessFrameUs);
    EXPECT_EQ(list->ChildCount(), 0);
    EXPECT_EQ(tmpl.ChildCount(), 2);
}

TEST(RuntimeResources, WeakHandlesTellADestroyedNode) {
    World w;
    eng::Node& parent = w.e.CreateNode("panel");
    eng::Node& child = parent.AddChild("row");
    auto& text = child.AddComponent<eng::Text>();
    eng::NodeRef pRef = parent, cRef = child;
    eng::ComponentRef<eng::Text> tRef = &text;
    // Never bound to anything, to keep "empty" apart from "destroyed": both throw on access, but
    // only the second reports IsDestroyed.
    eng::NodeRef empty;
    w.e.Destroy(&parent);
    EXPECT_TRUE(cRef);  // alive until the end of the frame
    EXPECT_TRUE(parent.IsDestroyPending());
    EXPECT_TRUE(child.IsDestroyPending());
    // From here on the plain references parent, child and text dangle; only the handles may be
    // asked.
    w.e.Tick(eng::kHeadlessFrameUs);
    for (const eng::NodeRef* r : {&pRef, &cRef}) {
        EXPECT_FALSE(*r);
        EXPECT_TRUE(r->IsDestroyed());
        EXPECT_EQ(r->get(), nullptr);
        EXPECT_THROW((void)(*r)->name(), std::runtime_error);
    }
    EXPECT_FALSE(tRef);
    EXPECT_TRUE(tRef.IsDestroyed());
    EXPECT_FALSE(empty.IsDestroyed());
    EXPECT_THROW((void)empty->name(), std::runtime_error);
}
