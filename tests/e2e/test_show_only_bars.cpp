// Every bar of the hub and its screens that the player cannot drag shows no handle: a handle
// promises a drag that does nothing, and it sits over the bar's label.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Harness.h"
#include "e2e_util.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/ui/Slider.h"

namespace {

// Whether the handle would be drawn once the slider itself is shown.
bool HandleShows(const eng::Slider& s) {
    const eng::Node* n = s.handleRect.get();
    for (; n && n != &s.node(); n = n->parent())
        if (!n->activeSelf()) return false;
    return n != nullptr;
}

void CollectHandled(const eng::Node& n, const std::string& path, std::vector<std::string>& out) {
    if (const auto* s = n.GetComponent<eng::Slider>(); s && !s->interactable && HandleShows(*s)) out.push_back(path);
    for (const auto& c : n.children()) CollectHandled(*c, path + "/" + c->name(), out);
}

class ShowOnlyBars : public e2e::SessionTest {};

TEST_F(ShowOnlyBars, NoBarOfTheHubOrItsScreensThatCannotBeDraggedShowsAHandle) {
    h_ = std::make_unique<app::Harness>(e2e::GameOptions(e2e::FreshDir("show-only-bars"), 1));
    ASSERT_TRUE(e2e::EnterSlot1(*h_));
    std::vector<std::string> handled;
    for (eng::Node* root : h_->engine().DrawRoots()) CollectHandled(*root, root->name(), handled);
    // Rows of lists (the spirit list's bars among them) are copied from their templates.
    eng::Resources& res = h_->engine().resources();
    for (const std::string& path : res.Paths()) CollectHandled(res.Load(path), path, handled);
    std::string all;
    for (const auto& p : handled) all += "\n" + p;
    EXPECT_TRUE(handled.empty()) << all;
}

}  // namespace
