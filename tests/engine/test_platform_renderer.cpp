#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "engine/Font.h"
#include "engine/Png.h"
#include "engine/Renderer.h"
#include "engine/RendererSdl.h"
#include "test_platform_util.h"

namespace {

constexpr eng::Color kBackground{20, 30, 60, 255};
constexpr eng::Color kRed{255, 0, 0, 255};
constexpr eng::Color kWhite{255, 255, 255, 255};

std::unique_ptr<eng::Renderer> Make(eng::RendererKind kind, const std::string& font = {}) {
    eng::RendererOptions opts;
    opts.kind = kind;
    opts.fontPath = font;
    std::string error;
    auto r = eng::CreateRenderer(opts, error);
    EXPECT_TRUE(r) << error;
    return r;
}

// Pixels in the rect that differ from `c`.
int CountOther(const eng::RgbaImage& img, int x0, int y0, int w, int h, eng::Color c) {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) n += img.At(x, y) == c ? 0 : 1;
    return n;
}

// The renderer's screenshot written to `png` and read back into `img`.
::testing::AssertionResult Shot(eng::Renderer& r, const std::string& png, eng::RgbaImage& img) {
    if (!r.SaveScreenshot(png)) return ::testing::AssertionFailure() << "no screenshot written to " << png;
    std::string error;
    if (!eng::LoadPng(png, img, error)) return ::testing::AssertionFailure() << error;
    return ::testing::AssertionSuccess();
}

TEST(PlatformRenderer, NullMeasuresByAFixedRule) {
    auto r = Make(eng::RendererKind::Null);
    ASSERT_TRUE(r);
    struct Case { const char* text; int size; float w; };
    const Case cases[] = {
        {"苍澜灵匣", 40, 160.0f},
        {"ab", 40, 44.0f},
        {"Lv.20 苍澜", 20, 6 * 11.0f + 40.0f},  // the space counts as a narrow character
        {"a\tb\n", 20, 22.0f},                 // control characters take no room
        {"\xE8\x8B", 10, 20.0f},               // a cut-off sequence: one box per byte
        {"", 30, 0.0f},
        {"苍", 0, 0.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(r->MeasureText(c.text, c.size).w, c.w) << c.text;
    EXPECT_FLOAT_EQ(r->MeasureText("x", 32).h, 32.0f);
    EXPECT_FLOAT_EQ(r->LineHeight(32), 40.0f);
    r->BeginFrame(kRed);
    r->PopClip();  // unbalanced calls are harmless
    r->EndFrame();
    EXPECT_FALSE(r->SaveScreenshot((testutil::FreshDir("null") / "x.png").string()));
}

TEST(PlatformRenderer, FontDiscoveryAndItsErrors) {
    const std::string found = eng::FindSystemCjkFont();
    ASSERT_FALSE(found.empty()) << "the CJK font is a dependency of the build";
    EXPECT_TRUE(eng::FontHasCjkGlyphs(found));

    const auto dir = testutil::FreshDir("fonts");
    std::ofstream(dir / "notafont.ttf") << "plain text";
    struct Case { std::string font; std::string errorPart; };
    const Case cases[] = {
        {(dir / "missing.ttf").string(), "--font"},
        {(dir / "notafont.ttf").string(), "cannot open the font"},
    };
    for (const Case& c : cases) {
        eng::RendererOptions opts;
        opts.kind = eng::RendererKind::Offscreen;
        opts.fontPath = c.font;
        std::string error;
        EXPECT_FALSE(eng::CreateRenderer(opts, error)) << c.font;
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
    }
    std::string error;
    EXPECT_EQ(eng::ResolveFontPath("", error), found);
}

TEST(PlatformRenderer, OffscreenDrawsRectsAndChineseText) {
    auto r = Make(eng::RendererKind::Offscreen);
    ASSERT_TRUE(r);
    const std::string png = (testutil::FreshDir("offscreen") / "title.png").string();
    EXPECT_FALSE(r->SaveScreenshot(png)) << "no frame drawn yet";

    r->BeginFrame(kBackground);
    r->FillRect({100, 100, 200, 150}, kRed);
    r->DrawText(100, 400, "苍澜灵匣", 80, kWhite);
    const eng::SizeF text = r->MeasureText("苍澜灵匣", 80);
    r->EndFrame();
    r->BeginFrame({0, 0, 0, 255});  // a half-drawn next frame must not show up in the shot
    r->FillRect({0, 0, 1080, 1920}, {0, 255, 0, 255});
    ASSERT_TRUE(r->SaveScreenshot(png));
    r->EndFrame();

    eng::RgbaImage img;
    std::string error;
    ASSERT_TRUE(eng::LoadPng(png, img, error)) << error;
    ASSERT_EQ(img.width, eng::kCanvasWidth);
    ASSERT_EQ(img.height, eng::kCanvasHeight);
    EXPECT_FALSE(eng::IsOneFlatColour(img));
    EXPECT_EQ(CountOther(img, 100, 100, 200, 150, kRed), 0);
    EXPECT_EQ(img.At(99, 99), kBackground);
    EXPECT_EQ(img.At(300, 250), kBackground);

    // Four square glyphs: about four times as wide as tall, and real strokes inside.
    EXPECT_GT(text.w, 4 * 60.0f);
    EXPECT_LT(text.w, 4 * 100.0f);
    const int ink = CountOther(img, 100, 400, static_cast<int>(text.w), static_cast<int>(text.h), kBackground);
    const int area = static_cast<int>(text.w * text.h);
    EXPECT_GT(ink, area / 20) << "no glyphs drawn";
    EXPECT_LT(ink, area * 3 / 4) << "boxes or a block, not glyphs";
    EXPECT_EQ(CountOther(img, 100, 600, 400, 300, kBackground), 0) << "ink below the text";
    // Missing glyphs would all be the same box; four real characters differ from each other.
    const int cell = static_cast<int>(text.w) / 4;
    std::vector<int> inkPerCell;
    for (int i = 0; i < 4; ++i) inkPerCell.push_back(CountOther(img, 100 + i * cell, 400, cell, static_cast<int>(text.h), kBackground));
    std::sort(inkPerCell.begin(), inkPerCell.end());
    EXPECT_NE(inkPerCell.front(), inkPerCell.back());
}

TEST(PlatformRenderer, ClipsNestAndIntersect) {
    auto r = Make(eng::RendererKind::Offscreen);
    ASSERT_TRUE(r);
    r->BeginFrame(kBackground);
    r->PushClip({100, 100, 100, 100});
    r->PushClip({150, 150, 100, 100});  // only 150..200 survives both
    r->FillRect({0, 0, 1080, 1920}, kRed);
    r->PopClip();
    r->FillRect({0, 300, 1080, 10}, kRed);  // outside the outer clip: hidden
    r->PushClip({500, 500, 10, 10});
    r->PushClip({700, 700, 10, 10});  // disjoint: nothing at all
    r->FillRect({0, 0, 1080, 1920}, kRed);
    r->DrawText(0, 0, "苍澜", 40, kRed);
    r->PopClip();
    r->PopClip();
    r->PopClip();
    r->FillRect({0, 1900, 10, 10}, kRed);  // every clip popped: drawn
    r->EndFrame();
    eng::RgbaImage img;
    ASSERT_TRUE(Shot(*r, (testutil::FreshDir("clip") / "clip.png").string(), img));
    EXPECT_EQ(CountOther(img, 150, 150, 50, 50, kRed), 0);
    int red = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) red += img.At(x, y) == kRed ? 1 : 0;
    EXPECT_EQ(red, 50 * 50 + 10 * 10);
}

TEST(PlatformRenderer, TextRunsAreCachedPerTextAndSize) {
    auto r = Make(eng::RendererKind::Offscreen);
    ASSERT_TRUE(r);
    auto* sdlR = dynamic_cast<eng::sdl::SdlRenderer*>(r.get());
    ASSERT_TRUE(sdlR);
    r->BeginFrame(kBackground);
    for (int row = 0; row < 200; ++row) r->DrawText(0, static_cast<float>(row * 9), "同一行", 30, {255, 255, 255, static_cast<std::uint8_t>(row)});
    EXPECT_EQ(sdlR->CachedRuns(), 1u) << "colour must not make a new run";
    r->DrawText(0, 0, "同一行", 31, kWhite);
    EXPECT_EQ(sdlR->CachedRuns(), 2u);
    r->EndFrame();
}

TEST(PlatformRenderer, TextCacheEvictsTheLeastRecentlyUsed) {
    eng::sdl::TextCache byCount(2, 1000000);
    byCount.Insert("a", {nullptr, 10, 10});
    byCount.Insert("b", {nullptr, 10, 10});
    ASSERT_TRUE(byCount.Find("a"));
    byCount.Insert("c", {nullptr, 10, 10});
    EXPECT_TRUE(byCount.Find("a"));
    EXPECT_FALSE(byCount.Find("b"));
    EXPECT_TRUE(byCount.Find("c"));

    eng::sdl::TextCache byArea(100, 250);
    byArea.Insert("a", {nullptr, 10, 10});
    byArea.Insert("b", {nullptr, 10, 10});
    byArea.Insert("big", {nullptr, 30, 30});  // alone over budget: it stays, the rest goes
    EXPECT_EQ(byArea.Size(), 1u);
    EXPECT_TRUE(byArea.Find("big"));
    byArea.Insert("big", {nullptr, 5, 5});  // replacing an entry frees its area
    byArea.Insert("d", {nullptr, 10, 10});
    EXPECT_EQ(byArea.Size(), 2u);
}

// Runs on the machine's display when there is one, else on SDL's own off-screen video driver.
class PlatformWindow : public ::testing::Test {
protected:
    void SetUp() override {
        const char* x = std::getenv("DISPLAY");
        const char* w = std::getenv("WAYLAND_DISPLAY");
        if ((!x || !*x) && (!w || !*w)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    void TearDown() override { SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr); }

    // A window of that size, with whatever the window system sent at its start drained.
    std::unique_ptr<eng::Renderer> Open(int width, int height) {
        eng::RendererOptions opts;
        opts.kind = eng::RendererKind::Window;
        opts.windowWidth = width;
        opts.windowHeight = height;
        std::string error;
        auto r = eng::CreateRenderer(opts, error);
        EXPECT_TRUE(r) << error;
        std::vector<eng::InputEvent> drained;
        if (r) r->PollInput(drained);
        for (Uint32 id = 1; id < 64 && !window_; ++id) window_ = SDL_GetWindowFromID(id);
        EXPECT_TRUE(window_);
        return window_ ? std::move(r) : nullptr;
    }
    // A left press at window pixel (x, y), queued as the window system would send it.
    void Press(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.windowID = SDL_GetWindowID(window_);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = SDL_PRESSED;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }

    SDL_Window* window_ = nullptr;
};

TEST_F(PlatformWindow, LetterboxesTheCanvasAndMapsPointerEvents) {
    auto r = Open(540, 960);
    ASSERT_TRUE(r);
    std::string error;
    std::vector<eng::InputEvent> events;
    Press(270, 480);  // window pixels: the middle of a half-size window
    SDL_Event q{};
    q.type = SDL_QUIT;
    SDL_PushEvent(&q);
    r->PollInput(events);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, eng::InputType::PointerDown);
    EXPECT_FLOAT_EQ(events[0].x, 540.0f);
    EXPECT_FLOAT_EQ(events[0].y, 960.0f);
    EXPECT_EQ(events[1].type, eng::InputType::Quit);

    r->BeginFrame(kBackground);
    r->FillRect({0, 0, 540, 960}, kRed);  // the top-left quarter of the canvas
    r->DrawText(600, 1200, "苍澜灵匣", 60, kWhite);
    r->EndFrame();
    const std::string png = (testutil::FreshDir("window") / "window.png").string();
    eng::RgbaImage img;
    ASSERT_TRUE(Shot(*r, png, img));
    EXPECT_EQ(img.width, 540);
    EXPECT_EQ(img.height, 960);
    EXPECT_EQ(img.At(100, 100), kRed);
    EXPECT_EQ(img.At(400, 300), kBackground);
    EXPECT_GT(CountOther(img, 300, 600, 140, 40, kBackground), 100) << "no text in the window";

    // A frame that changes one corner reaches the window's own pixels, which then hold what the
    // screenshot shows, as opaque as the window; the frame after it, the same again, is not shown.
    const auto corner = [&] {
        r->BeginFrame(kBackground);
        r->FillRect({0, 0, 540, 960}, kRed);
        r->DrawText(600, 1200, "苍澜灵匣", 60, kWhite);
        r->FillRect({900, 1700, 61, 61}, kWhite);
        r->EndFrame();
    };
    corner();
    EXPECT_TRUE(r->FrameChanged());
    ASSERT_TRUE(Shot(*r, png, img));
    EXPECT_EQ(img.At(465, 865), kWhite);
    const SDL_Surface* shown = SDL_GetWindowSurface(window_);
    ASSERT_TRUE(shown);
    int differ = 0;
    for (int y = 0; y < shown->h; ++y)
        for (int x = 0; x < shown->w; ++x) {
            eng::Color c;
            const auto* row = static_cast<const std::uint8_t*>(shown->pixels) + static_cast<std::size_t>(y) * shown->pitch;
            SDL_GetRGB(*reinterpret_cast<const Uint32*>(row + x * 4), shown->format, &c.r, &c.g, &c.b);
            differ += !(c == img.At(x, y));
        }
    EXPECT_EQ(differ, 0) << "the window's pixels differ from the screenshot";
    corner();
    EXPECT_FALSE(r->FrameChanged());
}

// A wide window shows the canvas between bars: 900x600 holds it at 338x600 from x = 281, and the
// pointer maps through that box; the screenshot keeps the bars black.
TEST_F(PlatformWindow, AWideWindowPutsTheCanvasBetweenBars) {
    auto r = Open(900, 600);
    ASSERT_TRUE(r);
    Press(281, 0);
    Press(450, 300);
    std::vector<eng::InputEvent> events;
    r->PollInput(events);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_NEAR(events[0].x, 0.0f, 0.01f);
    EXPECT_NEAR(events[0].y, 0.0f, 0.01f);
    EXPECT_NEAR(events[1].x, 540.0f, 540.0f / 338);  // within a window pixel
    EXPECT_NEAR(events[1].y, 960.0f, 0.01f);

    r->BeginFrame(kRed);
    r->EndFrame();
    eng::RgbaImage img;
    ASSERT_TRUE(Shot(*r, (testutil::FreshDir("window-wide") / "wide.png").string(), img));
    ASSERT_EQ(img.width, 900);
    EXPECT_EQ(img.At(280, 300), (eng::Color{0, 0, 0, 255}));
    EXPECT_EQ(img.At(281, 300), kRed);
    EXPECT_EQ(img.At(618, 300), kRed);
    EXPECT_EQ(img.At(619, 300), (eng::Color{0, 0, 0, 255}));
}

}  // namespace
