// The labels' overlap check reads what the renderer measured when it painted: a short text in
// a wide box touches nothing, a long one running into its neighbour does, a floating layer and
// a row scrolled out of its list are left out.
#include <gtest/gtest.h>

#include "engine/Painter.h"
#include "engine/Renderer.h"
#include "engine/Text.h"
#include "support/TextOverlap.h"

namespace {

eng::Node& Label(eng::Node& parent, const char* name, float x, float y, float w, float h, const char* text) {
    eng::Node& n = parent.AddChild(name);
    n.rect().PinTo({0, 0}, {w, h}, {x, y});
    auto& t = n.AddComponent<eng::Text>(text, 40, eng::Color{0, 0, 0, 255});
    t.wrap = false;
    return n;
}

class TextOverlap : public ::testing::Test {
protected:
    void SetUp() override {
        eng::RendererOptions o;
        o.kind = eng::RendererKind::Offscreen;
        std::string error;
        r_ = eng::CreateRenderer(o, error);
        ASSERT_TRUE(r_) << error;
        root_.rect().StretchToParent();
    }
    std::vector<std::string> Check(const testsupport::TextOverlapOptions& o = {}) {
        r_->BeginFrame({255, 255, 255, 255});
        eng::PaintTree({&root_}, *r_);
        r_->EndFrame();
        return testsupport::TextOverlaps({&root_}, o);
    }
    std::unique_ptr<eng::Renderer> r_;
    eng::Node root_{"root"};
};

TEST_F(TextOverlap, ShortTextsInOverlappingBoxesPassLongOnesDoNot) {
    // The boxes overlap by 200 pixels, but "名" is 40 wide: only the measured runs count.
    Label(root_, "left", 0, 0, 400, 50, "名");
    Label(root_, "right", 200, 0, 400, 50, "血");
    EXPECT_TRUE(Check().empty());

    Label(root_, "long", 0, 100, 100, 50, "一段很长很长的文字越过了边");
    Label(root_, "neighbour", 300, 100, 200, 50, "邻居");
    const auto v = Check();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_NE(v[0].find("long"), std::string::npos);
    EXPECT_NE(v[0].find("neighbour"), std::string::npos);
    EXPECT_EQ(testsupport::TextsCutOff({&root_}).size(), 1u);  // the long one leaves its box
}

TEST_F(TextOverlap, FloatingLayersHiddenNodesAndClippedRowsAreLeftOut) {
    Label(root_, "name", 0, 0, 300, 50, "名称名称");
    eng::Node& markers = root_.AddChild("showText");
    markers.rect().StretchToParent();
    Label(markers, "marker", 0, 0, 300, 50, "-250");
    Label(root_, "hidden", 0, 0, 300, 50, "隐藏").SetActive(false);
    eng::Node& list = root_.AddChild("list");
    list.rect().PinTo({0, 0}, {300, 100}, {0, 200});
    list.clipsChildren = true;
    Label(list, "row", 0, 150, 300, 50, "滚出去的行");        // below the list's end
    Label(root_, "underList", 0, 350, 300, 50, "列表下面");  // where that row would be drawn
    EXPECT_TRUE(Check({.floating = {"showText"}}).empty());
    EXPECT_EQ(Check().size(), 1u);  // without the exemption the marker is caught
}

}  // namespace
