/*
 * Checks the node tree: lookup by path, the rectangles worked out from anchors, pivot and scale,
 * changes of parent, and sibling order. Some tests use a bare node as root without an engine;
 * those that need top-level nodes or engine paths start a scene. The expected rectangles rest on a
 * 1080 by 1920 canvas with x growing to the right and y growing downwards from the top left
 * corner.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "runtime_test_util.h"

namespace {

// Sets every layout value but the scale, so a test does not lean on a new node's defaults for the
// rest.
eng::Node& Box(eng::Node& parent, const char* name, eng::Vec2 anchorMin, eng::Vec2 anchorMax, eng::Vec2 pivot,
               eng::Vec2 pos, eng::Vec2 size) {
    eng::Node& n = parent.AddChild(name);
    n.rect().anchorMin = anchorMin;
    n.rect().anchorMax = anchorMax;
    n.rect().pivot = pivot;
    n.rect().anchoredPosition = pos;
    n.rect().sizeDelta = size;
    return n;
}

// Compares field by field, so a failure names the wrong coordinate, and allows for float rounding.
void ExpectRect(const eng::RectF& r, eng::RectF want) {
    EXPECT_FLOAT_EQ(r.x, want.x);
    EXPECT_FLOAT_EQ(r.y, want.y);
    EXPECT_FLOAT_EQ(r.w, want.w);
    EXPECT_FLOAT_EQ(r.h, want.h);
}

}  // namespace

TEST(RuntimeTree, FindWalksNamesTakingTheFirstMatch) {
    eng::Node root("Canvas");
    eng::Node& content = root.AddChild("Image_content");
    eng::Node& first = content.AddChild("showTitle");
    // Only the second of the two equal names has this child. Find settles on the first match for
    // each step and does not go back to try the next.
    content.AddChild("showTitle").AddChild("deep");
    content.AddChild("hidden").SetActive(false);
    EXPECT_EQ(root.Find("Image_content/showTitle"), &first);
    EXPECT_EQ(root.Find("Image_content/showTitle/deep"), nullptr);  // first match only
    EXPECT_NE(root.Find("Image_content/hidden"), nullptr);           // inactive nodes are found
    // An empty path means the node itself, but an empty step within a longer path matches nothing.
    EXPECT_EQ(root.Find(""), &root);
    for (const char* bad : {"nope", "Image_content//showTitle", "Image_content/", "/Image_content"})
        EXPECT_EQ(root.Find(bad), nullptr) << bad;
    EXPECT_EQ(content.ChildCount(), 3);
    // Reached by index, the second node reports the very path that Find could not resolve above: a
    // path is not unique when names repeat.
    EXPECT_EQ(content.GetChild(1)->Find("deep")->Path(), "Canvas/Image_content/showTitle/deep");
    EXPECT_EQ(content.GetChild(3), nullptr);
    EXPECT_EQ(content.GetChild(-1), nullptr);
}

TEST(RuntimeTree, WorldRectsFollowAnchorsPivotAndScale) {
    eng::Node root("Canvas");
    root.rect().StretchToParent();
    eng::Node& panel = Box(root, "panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
    // The centre is at 540, 960, so the left edge is 540 - 200 = 340 and the top edge 960 - 100 =
    // 860.
    ExpectRect(panel.WorldRect(), {340, 860, 400, 200});
    eng::Node& fill = Box(panel, "fill", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20});
    // With stretched anchors sizeDelta is added to the parent's size: 400 - 20 = 380 wide and 200
    // - 20 = 180 high, centred.
    ExpectRect(fill.WorldRect(), {350, 870, 380, 180});
    eng::Node& corner = Box(panel, "corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 30});
    // Anchor and pivot 1, 1 mean the lower right corner. The panel ends at 740, 1060; ten inwards
    // gives 730, 1050, and taking off the size gives 680, 1020.
    ExpectRect(corner.WorldRect(), {680, 1020, 50, 30});
    panel.rect().localScale = {2, 0.5f};  // scales about the pivot, children with it
    ExpectRect(panel.WorldRect(), {140, 910, 800, 100});
    // The corner's offset from the panel's pivot was 140, 60 and becomes 280, 30, so it starts at
    // 540 + 280 = 820 and 960 + 30 = 990.
    ExpectRect(corner.WorldRect(), {820, 990, 100, 15});
}

TEST(RuntimeTree, InsetsFromTheParentsEdges) {
    eng::Node root("Canvas");
    root.rect().StretchToParent();
    eng::Node& n = Box(root, "n", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 60});
    // Read before the node is moved, so the next two calls change its place and not its size.
    const eng::Vec2 size = n.Size();
    n.SetInsetAndSizeFromParentEdge(eng::Edge::Left, 30, size.x);
    n.SetInsetAndSizeFromParentEdge(eng::Edge::Top, 45, size.y);
    ExpectRect(n.WorldRect(), {30, 45, 100, 60});
    EXPECT_FLOAT_EQ(n.InsetFromParentEdge(eng::Edge::Left), 30);
    EXPECT_FLOAT_EQ(n.InsetFromParentEdge(eng::Edge::Top), 45);
    EXPECT_FLOAT_EQ(n.InsetFromParentEdge(eng::Edge::Right), 1080 - 130);
    n.SetInsetAndSizeFromParentEdge(eng::Edge::Bottom, 20, 60);
    // The bottom inset of 20 and the height of 60 are both taken off the canvas height.
    EXPECT_FLOAT_EQ(n.WorldRect().y, 1920 - 80);
}

TEST(RuntimeTree, SetParentWithAndWithoutKeepingTheWorldPlacement) {
    eng::Engine e;
    e.RegisterScene("S", [](eng::Scene& s) {
        eng::Node& a = s.CreateRoot("a");
        a.rect().PinTo({0, 0}, {500, 500}, {100, 100});
        a.rect().localScale = {2, 2};
        eng::Node& b = s.CreateRoot("b");
        b.rect().PinTo({0, 0}, {500, 500}, {600, 900});
        b.AddChild("item").rect().PinTo({0, 0}, {10, 10}, {20, 30});
    });
    e.StartScene("S");
    eng::Node* item = e.FindPath("b/item");
    const eng::RectF before = item->WorldRect();
    // To stay at 620, 930 under a parent at 100, 100 with scale 2, the item gets the local
    // position 260, 415 and half scale.
    item->SetParent(e.FindPath("a"), true);
    ExpectRect(item->WorldRect(), before);
    EXPECT_FLOAT_EQ(item->rect().localScale.x, 0.5f);
    item->SetParent(e.FindPath("b"), false);  // local values kept: it moves with its new parent
    // The same local values under b, which is unscaled: 600 + 260 = 860, 900 + 415 = 1315, and 10
    // * 0.5 = 5 for the size.
    ExpectRect(item->WorldRect(), {860, 1315, 5, 5});
    EXPECT_EQ(e.FindPath("b/item"), item);
    EXPECT_EQ(e.FindPath("a")->ChildCount(), 0);
    item->SetParent(nullptr);
    EXPECT_EQ(e.FindPath("item"), item);  // now a top-level node of the scene
}

TEST(RuntimeTree, ActivityAndRefusedMoves) {
    rt::LogCapture log;
    eng::Engine e;
    e.RegisterScene("S", [](eng::Scene& s) { s.CreateRoot("a").AddChild("b").AddChild("c"); });
    e.StartScene("S");
    eng::Node* a = e.FindPath("a");
    eng::Node* c = e.FindPath("a/b/c");
    a->SetActive(false);
    EXPECT_TRUE(c->activeSelf());
    EXPECT_FALSE(c->activeInHierarchy());
    a->SetActive(true);
    EXPECT_TRUE(c->activeInHierarchy());
    // Would close a loop in the tree, so the move is refused with a logged error and a stays at
    // the top.
    a->SetParent(c);  // under its own descendant
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(log.Count(eng::LogType::Error), 1);
    // Index steps address rows whose names repeat.
    e.FindPath("a/b")->AddChild("c").AddChild("x");
    EXPECT_EQ(e.FindPath("a/b/#1/x")->Path(), "a/b/c/x");
    // Indices count from zero, and b has two children, so #2 is past the end and gives null.
    EXPECT_EQ(e.FindPath("a/b/#2"), nullptr);
    EXPECT_EQ(e.FindPath("#0/b"), e.FindPath("a/b"));
}

TEST(RuntimeTree, SiblingOrder) {
    eng::Node root("r");
    for (const char* n : {"a", "b", "c"}) root.AddChild(n);
    root.GetChild(0)->SetAsLastSibling();
    // The order is now b, c, a, so this moves b. An index past the end counts as the last place,
    // which leaves c, a, b.
    root.GetChild(0)->SetSiblingIndex(99);
    std::string order;
    for (int i = 0; i < root.ChildCount(); ++i) order += root.GetChild(i)->name();
    EXPECT_EQ(order, "cab");
    EXPECT_EQ(root.Find("a")->SiblingIndex(), 1);
}
