// The off-screen canvas repaints only what a frame changed: after any change the picture must
// be exactly the one a renderer drawing that frame from nothing makes.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Png.h"
#include "engine/Renderer.h"
#include "test_platform_util.h"

namespace {

using Frame = std::function<void(eng::Renderer&)>;

// Reads the canvas by saving a PNG and loading it back, so what is compared is what a screenshot
// holds. The checks here do not stop the caller: after a failed save or load it gets whatever img
// holds.
eng::RgbaImage Shot(eng::Renderer& r, const std::string& name) {
    const std::string png = (testutil::FreshDir("repaint") / (name + ".png")).string();
    EXPECT_TRUE(r.SaveScreenshot(png));
    eng::RgbaImage img;
    std::string error;
    EXPECT_TRUE(eng::LoadPng(png, img, error)) << error;
    return img;
}

void Draw(eng::Renderer& r, const Frame& f, eng::Color clear = {20, 30, 60, 255}) {
    r.BeginFrame(clear);
    f(r);
    r.EndFrame();
}

// A screen-like frame: a panel, a clipped list of rows with labels, a dimmer and a dialog.
Frame Screen(int selected, float scroll, const std::string& title, bool dialog, int rows = 12) {
    // Captures by copy, because the frame is stored in a step and run after the arguments of
    // Screen are gone.
    return [=](eng::Renderer& r) {
        r.FillRect({0, 0, 1080, 1920}, {236, 226, 204, 255});
        r.DrawText(40.5f, 30.25f, title, 56, {60, 44, 30, 255});
        r.PushClip({40, 200, 1000, 1200});
        for (int i = 0; i < rows; ++i) {
            // With scroll 37.5 row 0 starts at 162.5, above the clip's top at 200, and row 11 at
            // 1372.5, so 27.5 pixels of it show before the clip ends at 1400. Dropping to 11 rows
            // therefore removes something visible.
            const float y = 200 + i * 110 - scroll;
            r.FillRect({40, y, 1000, 100}, i == selected ? eng::Color{250, 200, 120, 255} : eng::Color{214, 190, 150, 255});
            r.StrokeRect({40, y, 1000, 100}, {120, 90, 60, 255}, 4);
            r.DrawText(70, y + 30, "第" + std::to_string(i + 1) + "行 灵匣", 36, {60, 44, 30, 230});
        }
        r.PopClip();
        if (dialog) {
            r.FillRect({0, 0, 1080, 1920}, {0, 0, 0, 150});
            r.FillRect({140, 700, 800, 500}, {245, 238, 222, 240});
            r.DrawText(200, 760, "确定要出售吗？", 44, {200, 40, 40, 255});
        }
    };
}

TEST(OffscreenRepaint, EveryChangedFrameLooksAsIfDrawnWhole) {
    struct Step {
        const char* what;
        Frame frame;
        eng::Color clear{20, 30, 60, 255};
    };
    // The order is part of the test: the kept renderer draws each step over the picture of the one
    // before, so what is tried is the change between neighbours. Moving or removing a step changes
    // two transitions.
    const std::vector<Step> steps = {
        {"first", Screen(2, 0, "背包", false)},
        {"same again", Screen(2, 0, "背包", false)},
        {"another row selected", Screen(5, 0, "背包", false)},
        {"title text changed", Screen(5, 0, "背包 (3)", false)},
        {"scrolled by a fraction", Screen(5, 37.5f, "背包 (3)", false)},
        {"a row fewer", Screen(5, 37.5f, "背包 (3)", false, 11)},
        {"dimmer and dialog over it", Screen(5, 37.5f, "背包 (3)", true, 11)},
        {"dialog closed", Screen(5, 37.5f, "背包 (3)", false, 11)},
        {"only a clip changed", [](eng::Renderer& r) {
             Screen(5, 37.5f, "背包 (3)", false, 11)(r);
             // The fill asks for 300 by 300 pixels but the clip lets through 50 by 50, so just the
             // square from 100 to 150 may change.
             r.PushClip({100, 100, 50, 50});
             r.FillRect({0, 0, 300, 300}, {0, 255, 0, 128});
             r.PopClip();
         }},
        {"an opaque panel over the list", [](eng::Renderer& r) {
             Screen(5, 37.5f, "背包 (3)", false, 11)(r);
             r.FillRect({30.5f, 190.2f, 1020, 1220}, {90, 90, 90, 255});
         }},
        {"the panel under a clip that cuts it", [](eng::Renderer& r) {
             Screen(5, 37.5f, "背包 (3)", false, 11)(r);
             // The panel has the same rectangle and colour as in the step before and differs by
             // its clip alone. A comparison that overlooked clips would leave the large grey panel
             // standing.
             r.PushClip({100, 300, 200, 200});
             r.FillRect({30.5f, 190.2f, 1020, 1220}, {90, 90, 90, 255});
             r.PopClip();
         }},
        {"another clear colour", Screen(1, 0, "背包", false), {0, 0, 0, 255}},
    };
    // This one renderer lives through all the steps; it carries the earlier picture that a repaint
    // builds on.
    auto kept = testutil::Offscreen();
    ASSERT_TRUE(kept);
    // Empty at first, so the first frame has to count as changed.
    eng::RgbaImage shown;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i].what);
        Draw(*kept, steps[i].frame, steps[i].clear);
        // A new renderer for each step has no earlier frame to reuse, so its picture is the whole
        // drawing that the kept one must equal.
        auto fresh = testutil::Offscreen();
        ASSERT_TRUE(fresh);
        Draw(*fresh, steps[i].frame, steps[i].clear);
        const eng::RgbaImage a = Shot(*kept, "kept" + std::to_string(i));
        const eng::RgbaImage b = Shot(*fresh, "fresh" + std::to_string(i));
        ASSERT_EQ(a.width, b.width);
        EXPECT_TRUE(a.rgba == b.rgba) << "the repainted canvas differs from a whole drawing";
        // What a window shows only when it changed.
        EXPECT_EQ(kept->FrameChanged(), a.rgba != shown.rgba);
        // The next pass compares against this shot. For the step "same again" the two are equal,
        // so FrameChanged must answer false there.
        shown = a;
    }
}

// Blended fills of one colour have a path of their own; every pixel must come out as SDL's
// software renderer makes it, over every value a channel can have below.
TEST(OffscreenRepaint, BlendedFillsMatchTheSoftwareRenderer) {
    struct Fill {
        eng::RectF r;
        eng::Color c;
    };
    std::vector<Fill> fills;
    // The stripes are 4 pixels wide and end at 1024; the columns right of that keep the clear
    // colour. Red rises, green falls, and blue wraps at 256, so stripe 37 has 259 - 256 = 3.
    for (int i = 0; i < 256; ++i)  // stripes: every channel value under every blend below
        fills.push_back({{static_cast<float>(i * 4), 0, 4, 1920},
                         {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i), static_cast<std::uint8_t>(i * 7), 255}});
    // 255 is left out because an opaque fill is copied, not blended; the values take in both ends
    // of the blended range and both sides of the half.
    const std::uint8_t alphas[] = {1, 2, 64, 127, 128, 150, 200, 254};
    // Each bar crosses all the stripes and starts at a fractional edge. They are 230 apart and
    // 200.7 high, so bar 0 ends at 301.1 and bar 1 starts at 330.4, and no two bars blend over
    // each other.
    for (int k = 0; k < 8; ++k)
        fills.push_back({{0.6f + k, 100.4f + 230 * k, 1079.3f - k, 200.7f},
                         {static_cast<std::uint8_t>(31 * k), static_cast<std::uint8_t>(255 - 29 * k), 77, alphas[k]}});
    fills.push_back({{-20.5f, 1850.2f, 400.9f, 0.4f}, {255, 255, 255, 99}});  // thinner than a pixel
    fills.push_back({{0, 0, 1080, 1920}, {0, 0, 0, 150}});                   // the dialogs' dimmer
    // Widened to whole pixels this runs from 300 to 501 across (500.7 rounded up) and from 500 to
    // 1401 down (1400.5 rounded up), which gives the 201 by 901 rectangle handed to SDL below.
    const eng::RectF clipRect{300.5f, 500.5f, 200.2f, 900};

    SDL_Surface* ref = SDL_CreateRGBSurfaceWithFormat(0, eng::kCanvasWidth, eng::kCanvasHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(ref);
    SDL_Renderer* sr = SDL_CreateSoftwareRenderer(ref);
    ASSERT_TRUE(sr);
    SDL_SetRenderDrawColor(sr, 20, 30, 60, 255);
    SDL_RenderClear(sr);
    auto refFill = [&](const Fill& f) {
        SDL_SetRenderDrawBlendMode(sr, f.c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(sr, f.c.r, f.c.g, f.c.b, f.c.a);
        const SDL_FRect fr{f.r.x, f.r.y, f.r.w, f.r.h};
        SDL_RenderFillRectF(sr, &fr);
    };
    for (const Fill& f : fills) refFill(f);
    const SDL_Rect clip{300, 500, 201, 901};  // the whole pixels the clip touches
    SDL_RenderSetClipRect(sr, &clip);
    refFill({{0, 0, 1080, 1920}, {200, 10, 10, 90}});
    SDL_RenderSetClipRect(sr, nullptr);
    // SDL may hold drawing calls back in a queue; the surface's pixels can be read only once they
    // have been carried out.
    SDL_RenderFlush(sr);

    auto r = testutil::Offscreen();
    ASSERT_TRUE(r);
    Draw(*r, [&](eng::Renderer& rr) {
        for (const Fill& f : fills) rr.FillRect(f.r, f.c);
        rr.PushClip(clipRect);
        rr.FillRect({0, 0, 1080, 1920}, {200, 10, 10, 90});
        rr.PopClip();
    });
    const eng::RgbaImage img = Shot(*r, "blend");
    ASSERT_EQ(img.width, eng::kCanvasWidth);
    int differing = 0;
    for (int y = 0; y < eng::kCanvasHeight; ++y) {
        // The pitch is in bytes and may be more than the width times four, so the row is found in
        // bytes before it is read as pixels.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(ref->pixels) + y * ref->pitch);
        for (int x = 0; x < eng::kCanvasWidth; ++x) {
            const std::uint32_t p = row[x];
            // An ARGB8888 pixel has alpha in the top byte and blue in the lowest, while Color is
            // given as red, green, blue, alpha.
            const eng::Color want{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                                  static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)};
            // Counting gives one number for the whole canvas instead of a failure message for each
            // wrong pixel.
            differing += img.At(x, y) == want ? 0 : 1;
        }
    }
    EXPECT_EQ(differing, 0);
    // The renderer draws into the surface, so it is destroyed first.
    SDL_DestroyRenderer(sr);
    SDL_FreeSurface(ref);
}

}  // namespace
