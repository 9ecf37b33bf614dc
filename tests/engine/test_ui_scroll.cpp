/*
 * Drives a scrolling list through the engine's real input path and checks what can be clicked,
 * what is drawn and where the content stands. The List fixture builds view, Viewport and Content,
 * lets a layout group and a fitter give the content its height, and records clicks and scroll
 * positions through listeners. Twenty rows of 100 make 2000 pixels in a viewport of 500, so the
 * offset runs from 0 to 1500. The normalized position runs the other way, from 1 at the top to 0
 * at the bottom.
 */
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/RendererSdl.h"
#include "engine/Text.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"

namespace {

// A negative wheel value scrolls down, towards the end of the content; pointer events leave it at
// 0.
eng::InputEvent Ev(eng::InputType t, float x, float y, float wheel = 0) {
    eng::InputEvent e;
    e.type = t;
    e.x = x;
    e.y = y;
    e.wheelY = wheel;
    return e;
}

// Measures like the null renderer and notes what is drawn.
class NotingRenderer : public eng::Renderer {
public:
    std::vector<std::string> texts;
    int clips = 0;
    // Texts are those of the latest frame, while clips keeps adding up over the renderer's whole
    // life.
    void BeginFrame(eng::Color) override { texts.clear(); }
    void FillRect(const eng::RectF&, eng::Color) override {}
    void StrokeRect(const eng::RectF&, eng::Color, float) override {}
    void PushClip(const eng::RectF&) override { ++clips; }
    void PopClip() override {}
    void DrawText(float, float, std::string_view s, int, eng::Color) override { texts.emplace_back(s); }
    // Drawing can lay the tree out again with the drawing renderer's measure, so this one must
    // agree with the headless measure or the rows could differ from those the clicks were tested
    // on.
    eng::SizeF MeasureText(std::string_view s, int px) override { return null_->MeasureText(s, px); }
    float LineHeight(int px) override { return null_->LineHeight(px); }
    void EndFrame() override {}
    bool SaveScreenshot(const std::string&) override { return false; }

private:
    std::unique_ptr<eng::Renderer> null_ = eng::CreateNullRenderer();
};

// A 600 x 500 list at (100, 100) with 20 rows of 100 pixels, each a button.
struct List {
    eng::Engine e;
    eng::ScrollRect* sr = nullptr;
    std::vector<std::string> clicks;
    std::vector<float> positions;
    // The scene builder and the listeners capture this, so a List has to stay where it was made: a
    // copy's engine would still report to the original's vectors.
    List() {
        e.RegisterScene("S", [this](eng::Scene& s) {
            eng::Node& view = s.CreateRoot("view");
            view.rect().PinTo({0, 0}, {600, 500}, {100, 100});
            eng::Node& viewport = view.AddChild("Viewport");
            viewport.rect().StretchToParent();
            viewport.clipsChildren = true;
            viewport.AddComponent<eng::Image>(eng::Color{0, 0, 0, 0});
            eng::Node& content = viewport.AddChild("Content");
            // Anchored along the top edge of the viewport with its pivot at the top left, the
            // content takes the full width of 600 and grows downwards. Its height of 0 is a start
            // value that the fitter replaces with 20 * 100 = 2000.
            content.rect().anchorMin = {0, 0};
            content.rect().anchorMax = {1, 0};
            content.rect().pivot = {0, 0};
            content.rect().sizeDelta = {0, 0};
            content.AddComponent<eng::VerticalLayoutGroup>().childControlWidth = true;
            content.GetComponent<eng::VerticalLayoutGroup>()->childForceExpandWidth = true;
            content.AddComponent<eng::ContentSizeFitter>().fitHeight = true;
            for (int i = 0; i < 20; ++i) {
                eng::Node& row = content.AddChild("row" + std::to_string(i));
                // The width of 0 is filled in by the layout group, which controls and expands it;
                // the height of 100 is the row's own.
                row.rect().sizeDelta = {0, 100};
                row.AddComponent<eng::Image>();
                row.AddComponent<eng::Button>().onClick.AddListener([this, i] { clicks.push_back("row" + std::to_string(i)); });
                row.AddChild("Text").AddComponent<eng::Text>("第" + std::to_string(i) + "行", 30, eng::Color{});
                row.Find("Text")->rect().StretchToParent();
            }
            sr = &view.AddComponent<eng::ScrollRect>();
            sr->content = eng::NodeRef(content);
            sr->viewport = eng::NodeRef(viewport);
            sr->onValueChanged.AddListener([this](eng::Vec2 n) { positions.push_back(n.y); });
        });
        e.StartScene("S");
        e.Tick(eng::kHeadlessFrameUs);  // the first layout pass
    }
    void Click(float x, float y) {
        e.HandleInput(Ev(eng::InputType::PointerDown, x, y));
        e.HandleInput(Ev(eng::InputType::PointerUp, x, y));
    }
};

}  // namespace

TEST(UiScroll, ClipsItsRowsAndDrawsOnlyTheVisibleOnes) {
    List l;
    l.Click(300, 150);
    l.Click(300, 650);  // row 5 lies below the viewport: clipped, so not clickable
    EXPECT_EQ(l.clicks, (std::vector<std::string>{"row0"}));
    NotingRenderer r;
    l.e.Draw(r);
    // Only the viewport clips its children, hence one clip. Rows 5 to 19 lie wholly below it and
    // their texts are not even sent to the renderer.
    EXPECT_EQ(r.clips, 1);
    EXPECT_EQ(r.texts, (std::vector<std::string>{"第0行", "第1行", "第2行", "第3行", "第4行"}));
}

TEST(UiScroll, WheelAndDragMoveTheContentAndReportTheBottom) {
    List l;
    EXPECT_FLOAT_EQ(l.sr->verticalNormalizedPosition(), 1);
    l.e.HandleInput(Ev(eng::InputType::Wheel, 300, 300, -5));  // 5 steps of 60 down
    EXPECT_FLOAT_EQ(l.sr->Offset().y, 300);
    // One wheel event gives one notification, however many steps it carries.
    ASSERT_EQ(l.positions.size(), 1u);
    EXPECT_FLOAT_EQ(l.positions.back(), 1 - 300.f / 1500.f);
    l.e.HandleInput(Ev(eng::InputType::Wheel, 50, 50, -5));  // off the list: nothing
    EXPECT_EQ(l.positions.size(), 1u);

    // A drag that starts on a row scrolls the list and clicks nothing.
    l.e.HandleInput(Ev(eng::InputType::PointerDown, 300, 500));
    l.e.HandleInput(Ev(eng::InputType::PointerMove, 300, 400));
    // The pointer is still held, so the drag goes on outside the list. The finger asks for far
    // more than the 1500 pixels there are, and the offset stops at the limit.
    l.e.HandleInput(Ev(eng::InputType::PointerMove, 300, -5000));
    l.e.HandleInput(Ev(eng::InputType::PointerUp, 300, -5000));
    EXPECT_TRUE(l.clicks.empty());
    EXPECT_FLOAT_EQ(l.sr->Offset().y, 1500);  // held at the end of the content
    EXPECT_TRUE(l.sr->AtBottom());
    EXPECT_FLOAT_EQ(l.positions.back(), 0);

    // Rows added at the bottom (the next page) make room to scroll again; rows taken away
    // bring the list back inside its content.
    eng::Node& content = *l.e.FindPath("view/Viewport/Content");
    // Ten rows leave 1000 pixels of content, so the largest offset falls from 1500 to 1000 - 500 =
    // 500. The list stood at 1500 and has to be pulled back when the next tick lays it out.
    for (int i = 0; i < 10; ++i) eng::Destroy(content.GetChild(i));
    l.e.Tick(eng::kHeadlessFrameUs);
    EXPECT_FLOAT_EQ(l.sr->Offset().y, 500);
    EXPECT_TRUE(l.sr->AtBottom());
}
