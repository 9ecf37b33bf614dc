/*
 * Tests the row pool and the helpers a screen uses to spawn rows and open its siblings. The
 * fixture builds a small scene; rows go from PoolMgr or a template into the Content container, and
 * back under a holder node named Pool. PoolMgr is one instance for the whole process, so its lists
 * and holder are emptied before every test. Scene changes, destruction and delayed callbacks need
 * frames to run, which RunSeconds provides.
 */
#include <gtest/gtest.h>

#include "core/BaseFormBehaviour.h"
#include "core/CunDangManager.h"
#include "core/PoolMgr.h"
#include "core_test_support.h"

namespace {

using eng::Node;

constexpr const char* kRow = "Prefabs/Main/one_obj_prefab";

// Two screen types with no behaviour of their own, so that a lookup by component type can be told
// from a lookup by name.
class FormA : public BaseFormBehaviour {
    ENG_COMPONENT(FormA)
};
class FormB : public BaseFormBehaviour {
    ENG_COMPONENT(FormB)
};

// Scene "Forms": Canvas with the screens Panel_a (shown), Panel_b and Panel_c (hidden; Panel_c
// carries no screen component) and a list container.
class PoolAndFormsTest : public coretest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Entries from an earlier test would refer to nodes of that test's scene. Clearing them
        // keeps the first request from meeting dead rows.
        PoolMgr::GetInstrance().poolDic.clear();
        PoolMgr::GetInstrance().poolObj.Reset();
        engine().resources().Register(kRow, [](Node& root) { root.rect().sizeDelta = {200.f, 80.f}; });
        engine().RegisterScene("Forms", [](eng::Scene& s) {
            Node& canvas = s.CreateRoot("Canvas");
            canvas.AddChild("Panel_a").AddComponent<FormA>();
            Node& b = canvas.AddChild("Panel_b");
            b.AddComponent<FormB>();
            b.SetActive(false);
            canvas.AddChild("Panel_c").SetActive(false);
            // The container sits off centre, so a row left at the canvas middle would fail the
            // position checks.
            canvas.AddChild("Content").rect().PinTo({0.5f, 0.5f}, {600.f, 900.f}, {35.f, -120.f});
        });
        // Starting comes last because the scene and the row prefab must be registered before
        // anything asks for them.
        engine().StartScene("Forms");
    }
    FormA& form() { return *engine().FindPath("Canvas/Panel_a")->GetComponent<FormA>(); }
    Node& content() { return *engine().FindPath("Canvas/Content"); }
    // Copies the pointers out, since the child order changes as soon as rows move to the pool.
    std::vector<Node*> Children(const Node& n) {
        std::vector<Node*> out;
        for (int i = 0; i < n.ChildCount(); ++i) out.push_back(n.GetChild(i));
        return out;
    }
};

TEST_F(PoolAndFormsTest, ManagersAreOneInstanceEach) {
    EXPECT_EQ(&PoolMgr::GetInstrance(), &PoolMgr::GetInstrance());
    EXPECT_EQ(&CunDangManager::GetInstrance(), &CunDangManager::GetInstrance());
    // The two types are unrelated, so their addresses can be compared only as void pointers.
    EXPECT_NE(static_cast<void*>(&PoolMgr::GetInstrance()), static_cast<void*>(&CunDangManager::GetInstrance()));
}

TEST_F(PoolAndFormsTest, ARebuildReusesTheRowsLastChildFirst) {
    for (int i = 0; i < 3; ++i) form().CreateGameObj_fromPool(kRow, content());
    const std::vector<Node*> first = Children(content());
    // PushObj gets just the node, so the row has to carry its pool key, the resource path, as its
    // name.
    EXPECT_EQ(first[0]->name(), kRow);

    form().XiaoHuiAllChildObj_fromPool(content());
    EXPECT_EQ(content().ChildCount(), 0);
    Node* holder = engine().ActiveScene().FindRoot("Pool");
    ASSERT_NE(holder, nullptr);
    EXPECT_FALSE(holder->activeSelf());
    EXPECT_TRUE(first[0]->activeSelf());  // hidden by its holder, not deactivated itself
    EXPECT_EQ(holder->ChildCount(), 3);

    for (int i = 0; i < 3; ++i) form().CreateGameObj_fromPool(kRow, content());
    // Rows 0, 1, 2 come back as 2, 1, 0. Code that fills rows by position must therefore set every
    // field again, as a row may have shown another entry before.
    EXPECT_EQ(Children(content()), (std::vector<Node*>{first[2], first[1], first[0]}));
    EXPECT_TRUE(PoolMgr::GetInstrance().poolDic[kRow].empty());

    PoolMgr::GetInstrance().PushObj(*first[0]);
    PoolMgr::GetInstrance().PushObj(*first[0]);  // filed once: it must not go to two rows
    EXPECT_EQ(PoolMgr::GetInstrance().poolDic[kRow].size(), 1u);
}

TEST_F(PoolAndFormsTest, RowsThatDiedWithTheirSceneAreReplacedOneRequestAtATime) {
    for (int i = 0; i < 2; ++i) form().CreateGameObj_fromPool(kRow, content());
    form().XiaoHuiAllChildObj_fromPool(content());
    auto& entries = PoolMgr::GetInstrance().poolDic[kRow];
    ASSERT_EQ(entries.size(), 2u);

    // The old scene takes the holder and both rows with it, but the pool's list still has two
    // entries for them.
    engine().LoadScene("Main");
    RunSeconds(0.05);
    EXPECT_TRUE(entries.front().IsDestroyed());
    // Each request uses up one dead entry and builds one new row, so the list shrinks from 2 to 1
    // and then to 0.
    Node& fresh = PoolMgr::GetInstrance().GetObj(kRow);
    EXPECT_TRUE(fresh.IsLive());
    EXPECT_EQ(fresh.name(), kRow);
    EXPECT_EQ(entries.size(), 1u);
    PoolMgr::GetInstrance().GetObj(kRow);
    EXPECT_TRUE(entries.empty());

    PoolMgr::GetInstrance().PushObj(fresh);  // the old holder is gone: a new one in this scene
    EXPECT_NE(engine().ActiveScene().FindRoot("Pool"), nullptr);
    EXPECT_EQ(fresh.parent(), engine().ActiveScene().FindRoot("Pool"));
}

TEST_F(PoolAndFormsTest, SpawnedRowsSitAtTheContainerWithScaleOne) {
    Node& row = form().CreateGameObj_fromPool(kRow, content());
    // Scale and position are spoiled before the row goes back, so reuse must reset both.
    row.rect().localScale = {2.f, 3.f};
    row.SetWorldPosition({5.f, 7.f});
    PoolMgr::GetInstrance().PushObj(row);
    Node& again = form().CreateGameObj_fromPool(kRow, content());
    ASSERT_EQ(&again, &row);

    Node& tmpl = engine().FindPath("Canvas")->AddChild("RowTemplate");
    // The template has its own scale and offset, which the clone must not keep.
    tmpl.rect().localScale = {0.5f, 0.5f};
    tmpl.rect().anchoredPosition = {-300.f, 400.f};
    Node& clone = form().CreateGameObj(tmpl, content());
    EXPECT_EQ(clone.parent(), &content());

    for (Node* n : {&again, &clone}) {
        EXPECT_EQ(n->rect().localScale, (eng::Vec2{1.f, 1.f}));
        EXPECT_NEAR(n->WorldPosition().x, content().WorldPosition().x, 0.01f);
        EXPECT_NEAR(n->WorldPosition().y, content().WorldPosition().y, 0.01f);
    }
}

TEST_F(PoolAndFormsTest, DestroyingAContainersRowsTakesEffectAtTheEndOfTheFrame) {
    Node& tmpl = engine().FindPath("Canvas")->AddChild("RowTemplate");
    form().CreateGameObj(tmpl, content());
    form().CreateGameObj(tmpl, content());
    form().XiaoHuiAllChildObj(content());
    // Destruction is deferred: both children still count until the frame ends. Code that refills
    // the container at once will see old and new rows together, unlike the pooled clearing, which
    // empties it immediately.
    EXPECT_EQ(content().ChildCount(), 2);
    RunSeconds(0.02);
    EXPECT_EQ(content().ChildCount(), 0);
}

TEST_F(PoolAndFormsTest, OpeningASiblingShowsItByName) {
    Node* b = form().OpenAndGetForm("Panel_b");
    ASSERT_EQ(b, engine().FindPath("Canvas/Panel_b"));
    EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(form().OpenAndGetForm("Panel_b"), b);  // already shown: stays shown
    EXPECT_TRUE(b->activeSelf());

    EXPECT_EQ(form().OpenAndGetForm("Panel_x"), nullptr);
    EXPECT_EQ(form().OpenAndGetForm("Canvas/Panel_c"), nullptr);  // a name, not a path
    EXPECT_FALSE(engine().FindPath("Canvas/Panel_c")->activeSelf());

    EXPECT_EQ(&form().OpenAndGetFormClass<FormB>("Panel_b"), b->GetComponent<FormB>());
    // The typed form returns a reference, so it cannot report absence as null. It throws both for
    // an unknown name and for a panel without the component.
    EXPECT_THROW(form().OpenAndGetFormClass<FormB>("Panel_x"), std::runtime_error);
    EXPECT_THROW(form().OpenAndGetFormClass<FormB>("Panel_c"), std::runtime_error);
}

TEST_F(PoolAndFormsTest, AMissingScreenEndsTheCallbackAndIsLogged) {
    bool after = false;
    // The callback runs inside the engine's frame, which catches the exception and logs it. The
    // statement after the failed open is skipped, but the test goes on.
    form().Invoke("open", 0.0, [&] {
        form().OpenAndGetFormClass<FormB>("Panel_BaoGuo");
        after = true;
    });
    RunSeconds(0.05);
    EXPECT_FALSE(after);
    EXPECT_TRUE(LoggedContaining(eng::LogType::Exception, "Panel_BaoGuo"));
}

TEST_F(PoolAndFormsTest, AnUnknownResourcePathThrows) {
    // An unregistered path is an error and not an empty row.
    EXPECT_THROW(PoolMgr::GetInstrance().GetObj("Prefabs/Main/no_such_prefab"), std::runtime_error);
}

}  // namespace
