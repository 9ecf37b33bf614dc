#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Text.h"
#include "engine/ui/Layout.h"

namespace {

eng::Node& Row(eng::Node& parent, const char* name, float w, float h) {
    eng::Node& n = parent.AddChild(name);
    n.rect().sizeDelta = {w, h};
    return n;
}

}  // namespace

TEST(UiLayout, VerticalGroupStacksActiveRowsAndTheFitterGrowsWithThem) {
    eng::Node list("list");
    list.rect().PinTo({0, 0}, {400, 10}, {100, 200});
    auto& g = list.AddComponent<eng::VerticalLayoutGroup>();
    g.padding = {10, 10, 20, 5};
    g.spacing = 4;
    g.childControlWidth = true;
    g.childForceExpandWidth = true;
    list.AddComponent<eng::ContentSizeFitter>().fitHeight = true;
    Row(list, "a", 50, 30);
    Row(list, "hidden", 50, 999).SetActive(false);
    Row(list, "b", 50, 40);
    Row(list, "free", 50, 999).AddComponent<eng::LayoutElement>().ignoreLayout = true;
    eng::RebuildLayouts({&list}, eng::NullMeasure());

    EXPECT_EQ(list.Find("a")->WorldRect(), (eng::RectF{110, 220, 380, 30}));
    EXPECT_EQ(list.Find("b")->WorldRect(), (eng::RectF{110, 254, 380, 40}));
    EXPECT_FLOAT_EQ(list.Size().y, 20 + 30 + 4 + 40 + 5);
}

TEST(UiLayout, GridFillsRowsAndAFittedLabelTakesItsTextHeight) {
    eng::Node grid("grid");
    grid.rect().PinTo({0, 0}, {350, 0}, {0, 0});
    auto& g = grid.AddComponent<eng::GridLayoutGroup>();
    g.cellSize = {100, 50};
    g.cellSpacing = {10, 5};
    grid.AddComponent<eng::ContentSizeFitter>().fitHeight = true;
    for (int i = 0; i < 7; ++i) Row(grid, "cell", 1, 1);
    eng::RebuildLayouts({&grid}, eng::NullMeasure());
    EXPECT_EQ(g.ColumnsFor(350), 3);  // 3 * 100 + 2 * 10 fit, 4 do not
    EXPECT_EQ(grid.GetChild(4)->WorldRect(), (eng::RectF{110, 55, 100, 50}));
    EXPECT_FLOAT_EQ(grid.Size().y, 3 * 50 + 2 * 5);

    eng::Node label("label");
    label.rect().PinTo({0, 0}, {200, 10}, {0, 0});
    label.AddComponent<eng::Text>("一二三四五六七八九十", 40, eng::Color{}, eng::TextAnchor::UpperLeft);
    label.AddComponent<eng::ContentSizeFitter>().fitHeight = true;
    eng::RebuildLayouts({&label}, eng::NullMeasure());
    EXPECT_FLOAT_EQ(label.Size().y, 2 * 50);  // five characters a line, two lines of 1.25 * 40
}

namespace {

// Measures everything twice as wide as the null renderer, like a font with wider glyphs.
class WideRenderer : public eng::Renderer {
public:
    void BeginFrame(eng::Color) override {}
    void FillRect(const eng::RectF&, eng::Color) override {}
    void StrokeRect(const eng::RectF&, eng::Color, float) override {}
    void PushClip(const eng::RectF&) override {}
    void PopClip() override {}
    void DrawText(float, float, std::string_view, int, eng::Color) override {}
    eng::SizeF MeasureText(std::string_view s, int px) override {
        const eng::SizeF n = eng::NullMeasure().MeasureText(s, px);
        return {2 * n.w, n.h};
    }
    float LineHeight(int px) override { return eng::NullMeasure().LineHeight(px); }
    void EndFrame() override {}
    bool SaveScreenshot(const std::string&) override { return false; }
};

}  // namespace

// A drawn frame keeps the layout of the renderer that drew it through the next tick (where
// the window's input is handled), so the two measures do not take turns on one screen.
TEST(UiLayout, ADrawnFrameKeepsItsRenderersLayoutUntilTheNextPicture) {
    eng::Engine e;
    e.RegisterScene("S", [](eng::Scene& s) {
        eng::Node& label = s.CreateRoot("label");
        label.rect().PinTo({0, 0}, {200, 10}, {0, 0});
        label.AddComponent<eng::Text>("一二三四五六七八九十", 40, eng::Color{}, eng::TextAnchor::UpperLeft);
        label.AddComponent<eng::ContentSizeFitter>().fitHeight = true;
    });
    e.StartScene("S");
    eng::Node& label = *e.FindPath("label");
    e.Tick(eng::kHeadlessFrameUs);
    EXPECT_FLOAT_EQ(label.Size().y, 2 * 50);
    {
        WideRenderer wide;
        e.Draw(wide);
    }
    EXPECT_FLOAT_EQ(label.Size().y, 5 * 50);  // two characters a line
    e.Tick(eng::kHeadlessFrameUs);
    EXPECT_FLOAT_EQ(label.Size().y, 5 * 50);  // two characters a line
    e.Tick(eng::kHeadlessFrameUs);  // no picture since: headless layout again
    EXPECT_FLOAT_EQ(label.Size().y, 2 * 50);
}
