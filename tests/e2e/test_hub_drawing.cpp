// How the hub of a new slot is drawn: every bar that the player cannot drag shows no handle (a
// handle promises a drag that does nothing, and it sits over the bar's label), and the clock
// corner lies under the dimmer of every form.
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

class HubDrawing : public e2e::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        EnterNewSlot1("hub-drawing", 1);
    }
};

TEST_F(HubDrawing, NoBarOfTheHubOrItsScreensThatCannotBeDraggedShowsAHandle) {
    std::vector<std::string> handled;
    for (eng::Node* root : h_->engine().DrawRoots()) CollectHandled(*root, root->name(), handled);
    // Rows of lists (the spirit list's bars among them) are copied from their templates.
    eng::Resources& res = h_->engine().resources();
    for (const std::string& path : res.Paths()) CollectHandled(res.Load(path), path, handled);
    std::string all;
    for (const auto& p : handled) all += "\n" + p;
    EXPECT_TRUE(handled.empty()) << all;
}

TEST_F(HubDrawing, TheClockCornerIsDrawnUnderEveryFormsDimmer) {
    const eng::Node* canvas = h_->Find("Canvas");
    ASSERT_TRUE(canvas);
    int clock = -1;
    std::string formsUnderClock;
    for (int i = 0; i < canvas->ChildCount(); ++i) {
        const eng::Node& n = *canvas->GetChild(i);
        if (n.name() == "Panel_main_OtherMsg") clock = i;
        // A form's root is its dimmer: it fills the canvas and takes the presses under the form.
        else if (n.blocksPointer && clock < 0) formsUnderClock += " " + n.name();
    }
    ASSERT_GE(clock, 0);
    EXPECT_EQ(formsUnderClock, "");
}

}  // namespace
