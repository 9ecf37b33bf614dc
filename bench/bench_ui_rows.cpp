// The frame cost of a screen of 200 rows of rich text in a scroll view: one tick and one
// picture, as the window loop does every frame, drawn off-screen with the real font (glyphs
// and text runs cached) and by the null renderer (layout alone). A second case scrolls a
// little every frame, so the rows coming into view are laid out as they appear.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/RendererSdl.h"
#include "engine/Text.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"

namespace {

constexpr int kRows = 200;

// The text depends on the index alone, so every run builds the same list, and the row number keeps
// any two rows from sharing a whole string. For i = 30 it shows row 31, 37 * 30 % 1000 = 110
// points and 30 % 9 = 3%.
std::string RowText(int i) {
    return "<color=#842B00>第" + std::to_string(i + 1) + "行</color> <color=blue>灵匣</color>获得了<size=44>" +
           std::to_string(37 * i % 1000) + "</size>点经验，<color=red>生命上限提高" + std::to_string(i % 9) + "%</color>";
}

// The returned pointer belongs to the scene's node tree and is good only while that scene lives.
eng::ScrollRect* BuildList(eng::Scene& s) {
    eng::Node& canvas = s.CreateRoot("Canvas");
    canvas.rect().StretchToParent();
    canvas.AddComponent<eng::Image>(eng::Color{245, 238, 222, 255});
    eng::Node& view = canvas.AddChild("Scroll View");
    view.rect().PinTo({0, 0}, {1000, 1700}, {40, 140});
    eng::Node& viewport = view.AddChild("Viewport");
    viewport.rect().StretchToParent();
    viewport.clipsChildren = true;
    eng::Node& content = viewport.AddChild("Content");
    // Anchored across the full width of the viewport with no extra size, and to a single edge in
    // y, so the height is left to the fitter below.
    content.rect().anchorMin = {0, 0};
    content.rect().anchorMax = {1, 0};
    content.rect().pivot = {0, 0};
    content.rect().sizeDelta = {0, 0};
    auto& list = content.AddComponent<eng::VerticalLayoutGroup>();
    list.spacing = 6;
    list.childControlWidth = true;
    list.childForceExpandWidth = true;
    // With rows of 110 and gaps of 6, the content comes to 200 * 110 + 199 * 6 = 23,194 high.
    content.AddComponent<eng::ContentSizeFitter>().fitHeight = true;
    for (int i = 0; i < kRows; ++i) {
        eng::Node& row = content.AddChild("row");
        // The width can stay 0 because the layout group controls it; only the height counts.
        row.rect().sizeDelta = {0, 110};
        row.AddComponent<eng::Image>(eng::Color{214, 190, 150, 255}, "row");
        row.AddComponent<eng::Button>();
        eng::Node& label = row.AddChild("Text");
        label.rect().StretchToParent();
        label.rect().sizeDelta = {-30, 0};
        label.AddComponent<eng::Text>(RowText(i), 36, eng::Color{60, 44, 30, 255}, eng::TextAnchor::MiddleLeft);
    }
    auto& sr = view.AddComponent<eng::ScrollRect>();
    sr.content = eng::NodeRef(content);
    sr.viewport = eng::NodeRef(viewport);
    return &sr;
}

void Frames(benchmark::State& state, eng::RendererKind kind, float scrollPerFrame) {
    eng::RendererOptions o;
    o.kind = kind;
    std::string error;
    auto r = eng::CreateRenderer(o, error);
    if (!r) {
        state.SkipWithError(error.c_str());
        return;
    }
    eng::Engine e;
    eng::ScrollRect* sr = nullptr;
    // The builder runs when the scene is started and hands its scroll view out through sr, which
    // must be set before the loop scrolls.
    e.RegisterScene("Rows", [&sr](eng::Scene& s) { sr = BuildList(s); });
    e.StartScene("Rows");
    // One tick and one picture before timing, so the first layout and the first filling of the
    // caches are not measured, and MaxOffset has a laid-out list to work from.
    e.Tick(eng::kHeadlessFrameUs);
    e.Draw(*r);
    float offset = 0;
    for (auto _ : state) {
        if (scrollPerFrame > 0) {
            offset += scrollPerFrame;
            // Jumps back to the top once past the end, so that every timed frame still moves the
            // list however many iterations run.
            if (offset > sr->MaxOffset().y) offset = 0;
            sr->ScrollTo({0, offset});
        }
        e.Tick(eng::kHeadlessFrameUs);
        e.Draw(*r);
    }
    // Counts all 200 rows per frame, whether in view or not.
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_UiRows_Offscreen(benchmark::State& state) { Frames(state, eng::RendererKind::Offscreen, 0); }
// A row and its gap take 116, so at 37 a frame a new row comes into view about every third frame.
void BM_UiRows_OffscreenScrolling(benchmark::State& state) { Frames(state, eng::RendererKind::Offscreen, 37); }
void BM_UiRows_Null(benchmark::State& state) { Frames(state, eng::RendererKind::Null, 0); }

}  // namespace

BENCHMARK(BM_UiRows_Offscreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UiRows_OffscreenScrolling)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UiRows_Null)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
