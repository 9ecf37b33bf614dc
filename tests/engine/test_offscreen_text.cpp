// The off-screen canvas draws text runs, fills and strokes with its own pixel code; every pixel
// must still come out as SDL's software renderer makes it from the same calls.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Png.h"
#include "engine/Renderer.h"
#include "engine/RendererSdlPixels.h"
#include "test_platform_util.h"

namespace {

using Pattern = std::function<std::uint32_t(int x, int y)>;

// Fills a new surface from a function of the pixel's place. Returns null when SDL cannot make one,
// which the callers check, and the caller frees the result.
SDL_Surface* Surface(int w, int h, const Pattern& p) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; s && y < h; ++y)
        for (int x = 0; x < w; ++x)
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch)[x] = p(x, y);
    return s;
}

// Steps down by the pitch in bytes, then across in whole pixels. Nothing checks the place, so x
// and y must lie inside the surface.
std::uint32_t PixelOf(const SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch)[x];
}

// Counts pixels that are not equal in all four channels, alpha included. The size is taken from a,
// so b must be at least as large.
int Differing(const SDL_Surface* a, const SDL_Surface* b) {
    int n = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) n += PixelOf(a, x, y) == PixelOf(b, x, y) ? 0 : 1;
    return n;
}

// Each channel is cut to its low 8 bits, so the patterns may pass sums past 255: for x 0 and y 63,
// 255 - x + y * 3 is 444 and becomes 188.
std::uint32_t Pack(int r, int g, int b, int a) {
    return static_cast<std::uint32_t>(a & 255) << 24 | static_cast<std::uint32_t>(r & 255) << 16 |
           static_cast<std::uint32_t>(g & 255) << 8 | static_cast<std::uint32_t>(b & 255);
}

// A run of every alpha across (one per column), in white on every fourth row as the font draws
// it and in changing colours between; over a canvas whose channels and alpha all vary.
TEST(OffscreenText, RunBlitsMatchSdlsTextureCopy) {
    ASSERT_TRUE(eng::sdl::RunBlitMatchesSdl());
    // The column number is the alpha, so the 256 columns cover every coverage value a text pixel
    // can have, from clear to solid.
    SDL_Surface* run = Surface(256, 64, [](int x, int y) {
        return y % 4 == 0 ? Pack(255, 255, 255, x) : Pack(x * 7 + y, 255 - x + y * 3, x ^ y, x);
    });
    const Pattern canvas = [](int x, int y) { return Pack(x ^ y, y * 7 + x, x * 31 + y, x + y * 3); };
    ASSERT_TRUE(run);
    struct Case {
        const char* what;
        eng::Color c;
        int x, y;
        SDL_Rect clip;
    };
    // The size of both canvases; the run is 256 by 64, so at 10, 10 it fits whole.
    const SDL_Rect all{0, 0, 300, 200};
    // The places are chosen by the run's size. At -37, -5 it loses its 37 faintest columns and 5
    // rows; at 100, 150 it would reach 356 and 214, so 56 columns and 14 rows fall off. The last
    // clip starts at column 260, past the run's last column 255, so nothing may change.
    const Case cases[] = {
        {"white, opaque", {255, 255, 255, 255}, 10, 10, all},
        {"white, nearly opaque", {255, 255, 255, 254}, 10, 10, all},
        {"a colour next to white", {255, 255, 254, 255}, 10, 10, all},
        {"a dark colour", {60, 44, 30, 255}, 10, 10, all},
        {"a colour faded", {0, 0, 255, 230}, 10, 10, all},
        {"barely visible", {200, 10, 10, 1}, 10, 10, all},
        {"invisible", {255, 0, 0, 0}, 10, 10, all},
        {"cut by the top-left edges", {128, 128, 128, 128}, -37, -5, all},
        {"cut by the bottom-right edges", {255, 255, 255, 255}, 100, 150, all},
        {"white through a clip over part of it", {255, 255, 255, 255}, 20, 10, {50, 20, 101, 33}},
        {"a colour through a thin clip", {90, 200, 30, 180}, 0, 0, {3, 7, 250, 3}},
        {"a clip that misses it", {255, 255, 255, 255}, 0, 0, {260, 100, 40, 40}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Both canvases are made anew from one pattern for each case, so a difference cannot carry
        // over into the next.
        SDL_Surface* ours = Surface(300, 200, canvas);
        SDL_Surface* theirs = Surface(300, 200, canvas);
        ASSERT_TRUE(ours && theirs);
        // Our side takes place, clip and colour in one call; the SDL calls below spread the same
        // values over texture and renderer state.
        eng::sdl::BlitRun(ours, run, k.x, k.y, k.clip, k.c);

        SDL_Renderer* sr = SDL_CreateSoftwareRenderer(theirs);
        SDL_Texture* tex = SDL_CreateTextureFromSurface(sr, run);
        ASSERT_TRUE(sr && tex);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(tex, k.c.r, k.c.g, k.c.b);
        SDL_SetTextureAlphaMod(tex, k.c.a);
        SDL_RenderSetClipRect(sr, &k.clip);
        // The target has the run's own size, so SDL copies pixel for pixel and does not scale.
        const SDL_Rect at{k.x, k.y, run->w, run->h};
        SDL_RenderCopy(sr, tex, nullptr, &at);
        // Without the flush the copy might still be waiting in SDL's queue when the surfaces are
        // compared.
        SDL_RenderFlush(sr);
        EXPECT_EQ(Differing(ours, theirs), 0);
        SDL_DestroyTexture(tex);
        SDL_DestroyRenderer(sr);
        SDL_FreeSurface(ours);
        SDL_FreeSurface(theirs);
    }
    SDL_FreeSurface(run);
}

// ---- whole frames through the renderer against SDL's software renderer given the same calls

struct Op {
    // One drawing call kept as data, so that Play and Reference can be given the same list. Fill,
    // Push and Stroke use the whole rectangle, Text just its x and y, and Pop none of it.
    enum Kind { Fill, Stroke, Push, Pop, Text } kind;
    eng::RectF r;
    eng::Color c;
    float thickness = 0;
    std::string text;
    int size = 0;
};

// These helpers fill Op by position, so a field added or moved in Op has to be followed here.
Op FillOp(eng::RectF r, eng::Color c) { return {Op::Fill, r, c, 0, {}, 0}; }
Op StrokeOp(eng::RectF r, eng::Color c, float t) { return {Op::Stroke, r, c, t, {}, 0}; }
Op PushOp(eng::RectF r) { return {Op::Push, r, {}, 0, {}, 0}; }
Op PopOp() { return {Op::Pop, {}, {}, 0, {}, 0}; }
Op TextOp(float x, float y, std::string text, int size, eng::Color c) { return {Op::Text, {x, y, 0, 0}, c, 0, std::move(text), size}; }

// The calls as SDL's software renderer is driven by a renderer that hands them straight on.
class Reference {
public:
    // Opens no font yet; Text does that when a size is first asked for.
    explicit Reference(const std::string& font) : font_(font) {
        TTF_Init();
        canvas_ = SDL_CreateRGBSurfaceWithFormat(0, eng::kCanvasWidth, eng::kCanvasHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl_ = SDL_CreateSoftwareRenderer(canvas_);
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    }
    ~Reference() {
        // The fonts must be closed before TTF_Quit shuts the library down, and the renderer must
        // go before the surface it draws into.
        for (auto& [size, f] : fonts_) TTF_CloseFont(f);
        SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(canvas_);
        TTF_Quit();
    }
    // The object owns raw SDL and font pointers; a copy would free them a second time.
    Reference(const Reference&) = delete;
    Reference& operator=(const Reference&) = delete;

    // Draws one frame and lends out its own canvas: the caller must not free it, and the next Draw
    // overwrites it. The clip stack is not emptied here, so a list has to pop each clip it pushes.
    SDL_Surface* Draw(eng::Color clear, const std::vector<Op>& ops) {
        SDL_RenderSetClipRect(sdl_, nullptr);
        SDL_SetRenderDrawColor(sdl_, clear.r, clear.g, clear.b, clear.a);
        // Clearing writes the colour as it is, alpha too, without blending, so a see-through clear
        // starts the canvas with alpha below 255.
        SDL_RenderClear(sdl_);
        for (const Op& op : ops) Do(op);
        SDL_RenderFlush(sdl_);
        return canvas_;
    }

private:
    // True while the innermost clip has no area. Apply does not pass such a clip to SDL, where the
    // earlier one stays set, so Fill and Text have to ask here before they draw.
    bool Hidden() const { return !clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0); }

    void Fill(const eng::RectF& r, eng::Color c) {
        // Written as a negated comparison so that a size that is not a number is turned away along
        // with zero and negative ones.
        if (Hidden() || !(r.w > 0) || !(r.h > 0)) return;
        SDL_SetRenderDrawBlendMode(sdl_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
        const SDL_FRect fr{r.x, r.y, r.w, r.h};
        SDL_RenderFillRectF(sdl_, &fr);
    }

    void Do(const Op& op) {
        const eng::RectF& r = op.r;
        switch (op.kind) {
            case Op::Fill: Fill(r, op.c); break;
            case Op::Stroke: {
                if (!(op.thickness > 0) || !(r.w > 0) || !(r.h > 0)) break;
                // The thickness is held to half of each side, so opposite bars can meet but not
                // cross. A 1000 by 700 frame with thickness 100 keeps 100, since the halves are
                // 500 and 350.
                const float t = std::min({op.thickness, r.w / 2, r.h / 2});
                Fill({r.x, r.y, r.w, t}, op.c);
                Fill({r.x, r.y + r.h - t, r.w, t}, op.c);
                // The side bars run between the top and bottom ones, here 700 - 200 = 500 high, so
                // a see-through stroke does not blend twice at the corners. When nothing is left
                // between them, Fill drops the bars of height 0.
                Fill({r.x, r.y + t, t, r.h - 2 * t}, op.c);
                Fill({r.x + r.w - t, r.y + t, t, r.h - 2 * t}, op.c);
                break;
            }
            case Op::Push: {
                // A clip takes in each pixel it touches: from 420.5 with height 300.3 it runs from
                // 420 to 721, the ceiling of 720.8, which makes 301 rows.
                const SDL_Rect px{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                                  static_cast<int>(std::ceil(r.x + r.w) - std::floor(r.x)),
                                  static_cast<int>(std::ceil(r.y + r.h) - std::floor(r.y))};
                // An inner clip can only narrow the outer one. In the nested scene the outer spans
                // 100 to 601 by 200 to 291 and the inner 300 to 900 by 150 to 240, which leaves
                // 301 by 40 pixels at 300, 200.
                const SDL_Rect outer = clips_.empty() ? SDL_Rect{0, 0, eng::kCanvasWidth, eng::kCanvasHeight} : clips_.back();
                SDL_Rect both{0, 0, 0, 0};
                if (!SDL_IntersectRect(&outer, &px, &both)) both = {0, 0, 0, 0};
                // An empty clip is pushed as well, so that the matching Pop removes it and not the
                // one around it.
                clips_.push_back(both);
                Apply();
                break;
            }
            case Op::Pop:
                // Needs a matching Push before it, since taking from an empty vector is undefined.
                // Apply then brings back the enclosing clip, or none.
                clips_.pop_back();
                Apply();
                break;
            case Op::Text: Text(op); break;
        }
    }

    void Apply() {
        if (clips_.empty()) {
            SDL_RenderSetClipRect(sdl_, nullptr);
        } else if (!Hidden()) {
            SDL_RenderSetClipRect(sdl_, &clips_.back());
        }
    }

    void Text(const Op& op) {
        if (Hidden()) return;
        // A reference into the map, so the font opened on the next line is stored under its size
        // and reused by later texts.
        TTF_Font*& font = fonts_[op.size];
        if (!font) font = TTF_OpenFontIndex(font_.c_str(), op.size, 0);
        // A failed ASSERT leaves only this function; Draw goes on with the next call while the
        // test is marked as failed.
        ASSERT_TRUE(font);
        // Drawn in white because SDL multiplies the texture by the colour set below, and white
        // times a colour is that colour.
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, op.text.c_str(), SDL_Color{255, 255, 255, 255});
        ASSERT_TRUE(s);
        SDL_Texture* tex = SDL_CreateTextureFromSurface(sdl_, s);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(tex, op.c.r, op.c.g, op.c.b);
        SDL_SetTextureAlphaMod(tex, op.c.a);
        // The place keeps its fraction, so the rounding to pixels is SDL's own, while the size is
        // the text's and asks for no scaling.
        const SDL_FRect at{op.r.x, op.r.y, static_cast<float>(s->w), static_cast<float>(s->h)};
        SDL_RenderCopyF(sdl_, tex, nullptr, &at);
        // Carries out the copy while the texture it reads from still exists.
        SDL_RenderFlush(sdl_);
        SDL_DestroyTexture(tex);
        SDL_FreeSurface(s);
    }

    std::string font_;
    SDL_Surface* canvas_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    // Each entry is already cut by the ones under it, so the last one alone is the clip in force.
    std::vector<SDL_Rect> clips_;
    std::map<int, TTF_Font*> fonts_;
};

// Hands the list to the renderer under test with no rounding or clipping of its own; whatever
// Reference works out for strokes and clips, the renderer must work out itself.
void Play(eng::Renderer& r, eng::Color clear, const std::vector<Op>& ops) {
    r.BeginFrame(clear);
    for (const Op& op : ops) {
        switch (op.kind) {
            case Op::Fill: r.FillRect(op.r, op.c); break;
            case Op::Stroke: r.StrokeRect(op.r, op.c, op.thickness); break;
            case Op::Push: r.PushClip(op.r); break;
            case Op::Pop: r.PopClip(); break;
            case Op::Text: r.DrawText(op.r.x, op.r.y, op.text, op.size, op.c); break;
        }
    }
    r.EndFrame();
}

// Counts the pixels where the screenshot and the surface differ, alpha included; 0 means they are
// the same picture.
int DifferingFromShot(eng::Renderer& r, const SDL_Surface* want, const std::string& name) {
    const std::string png = (testutil::FreshDir("offscreen-text") / (name + ".png")).string();
    EXPECT_TRUE(r.SaveScreenshot(png));
    eng::RgbaImage img;
    std::string error;
    EXPECT_TRUE(eng::LoadPng(png, img, error)) << error;
    // Pictures of different size count as wrong in every pixel, and the loop below never reads
    // outside the smaller one.
    if (img.width != want->w || img.height != want->h) return want->w * want->h;
    int n = 0;
    for (int y = 0; y < want->h; ++y)
        for (int x = 0; x < want->w; ++x) {
            const std::uint32_t p = PixelOf(want, x, y);
            const eng::Color c{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p),
                               static_cast<std::uint8_t>(p >> 24)};
            n += img.At(x, y) == c ? 0 : 1;
        }
    return n;
}

// Panels, strokes and texts across the tile grid, texts cut by the canvas edges and by clips,
// texts over texts, a dimmer over all of it and a dialog over the dimmer.
std::vector<Op> Screen() {
    // The list ends with a pushed clip that stays open through the rows below.
    const eng::Color ink{60, 44, 30, 255};
    std::vector<Op> ops = {
        FillOp({0, 0, 1080, 1920}, {236, 226, 204, 255}),
        FillOp({40.5f, 100.2f, 1000.3f, 1700.6f}, {246, 238, 220, 255}),
        FillOp({40.5f, 100.2f, 1000.3f, 10}, {248, 242, 229, 255}),
        StrokeOp({40.5f, 100.2f, 1000.3f, 1700.6f}, {148, 143, 132, 255}, 4),
        TextOp(436, 131.5f, "背 包", 48, {110, 40, 20, 255}),
        TextOp(-20.7f, -10.2f, "切到左上角的字", 40, {255, 255, 255, 255}),
        TextOp(1000.5f, 500.4f, "切到右边", 40, {0, 0, 255, 255}),
        TextOp(300.25f, 1895.75f, "切到底边 Ag", 44, {255, 255, 255, 200}),
        TextOp(120, 300, "白字", 38, {255, 255, 255, 255}),
        TextOp(130.5f, 310.5f, "叠在白字上 overlap", 38, {200, 40, 40, 128}),
        TextOp(400, 300, "几乎看不见", 38, {10, 200, 90, 1}),
        TextOp(400, 360, "看不见", 38, {10, 200, 90, 0}),
        PushOp({90, 420.5f, 900, 300.3f}),
    };
    for (int i = 0; i < 4; ++i) {
        // The rows start at 380, 488.5, 597 and 705.5, while the clip shows 420 to 721, so the
        // first is cut at its top and the last at its bottom.
        const float y = 380 + i * 108.5f;
        ops.push_back(FillOp({90, y, 900, 100}, i == 1 ? eng::Color{250, 200, 120, 255} : eng::Color{255, 252, 244, 255}));
        ops.push_back(FillOp({90, y, 900, 10}, {255, 253, 247, 255}));
        ops.push_back(StrokeOp({90, y, 900, 100}, {153, 151, 146, 255}, 3.5f));
        ops.push_back(TextOp(114, y + 27.5f, "铁矿" + std::to_string(i) + " × " + std::to_string(i + 2), 38, {115, 115, 0, 255}));
        // A see-through block laid over part of the row after its text, so the blend has to use
        // what the row has already drawn there.
        ops.push_back(FillOp({600.3f, y + 20, 200, 60}, {0, 90, 200, 77}));
    }
    // Closes the clip pushed at the end of the first list; the dimmers and the dialog must reach
    // the whole canvas.
    ops.push_back(PopOp());
    const std::vector<Op> over = {
        TextOp(80, 1640, "总数量 200", 34, ink),
        FillOp({0, 0, 1080, 1920}, {0, 0, 0, 110}),
        FillOp({0, 0, 1080, 1920}, {0, 0, 0, 150}),
        FillOp({40, 1140, 1000, 700}, {246, 238, 220, 240}),
        StrokeOp({40, 1140, 1000, 700}, {148, 143, 132, 255}, 100),
        TextOp(90, 1340, "一位善良的泰坦得知燃烧军团入侵了艾泽拉斯，便", 40, ink),
        TextOp(835, 1760, "点击继续 ▼", 34, {120, 84, 50, 255}),
    };
    ops.insert(ops.end(), over.begin(), over.end());
    return ops;
}

TEST(OffscreenText, FramesMatchTheSoftwareRenderer) {
    struct Scene {
        const char* what;
        eng::Color clear;
        std::vector<Op> ops;
    };
    // The scenes share one renderer and run in this order, so each also has to replace the picture
    // of the one before it. In the scene of empty clips, the red fill and the first text must
    // leave no trace.
    std::vector<Scene> scenes = {
        {"a screen with a dialog", {20, 30, 60, 255}, Screen()},
        {"texts straight on a see-through clear", {10, 20, 30, 100}, {
             TextOp(0, 0, "透明底上的字", 50, {255, 255, 255, 255}),
             TextOp(33.3f, 70.9f, "透明底上的字", 50, {250, 0, 120, 99}),
             FillOp({500, 0, 64, 16}, {1, 2, 3, 255}),  // exactly one tile
         }},
        {"empty and nested clips", {20, 30, 60, 255}, {
             FillOp({0, 0, 1080, 1920}, {90, 90, 90, 255}),
             PushOp({100, 100, 0, 50}),
             FillOp({0, 0, 1080, 1920}, {255, 0, 0, 255}),
             TextOp(100, 100, "不该出现", 40, {255, 255, 255, 255}),
             PopOp(),
             PushOp({100.5f, 200.5f, 500, 90}),
             PushOp({300, 150, 600, 90}),
             TextOp(250, 190, "两层裁剪里的字", 60, {255, 255, 0, 255}),
             FillOp({0, 0, 1080, 1920}, {0, 255, 0, 60}),
             PopOp(),
             StrokeOp({90, 190, 520, 120}, {0, 0, 0, 255}, 0.5f),
             PopOp(),
         }},
        {"a rect too far out for whole pixels", {20, 30, 60, 255}, {
             FillOp({0, 0, 1080, 1920}, {200, 200, 200, 255}),
             FillOp({-5.0e7f, 100, 1.0e8f, 50}, {255, 0, 0, 255}),
             FillOp({0, 0, 1080, 1920}, {0, 0, 80, 90}),
             TextOp(20.5f, 300.5f, "远处的框", 44, {255, 255, 255, 255}),
             TextOp(20.5f, 360.5f, "远处的框", 44, {40, 200, 40, 170}),
             PushOp({0, 400, 100, 30}),
             TextOp(20.5f, 390.5f, "远处的框", 44, {255, 255, 255, 255}),
             PopOp(),
         }},
    };
    std::vector<Op> huge = {FillOp({0, 0, 1080, 1920}, {30, 30, 30, 255})};
    // The texts start at -300 and move 40 right and 150 down each time, so the last is at 60,
    // 1350. Alpha falls from 255 to 75, so the later ones let earlier texts show through.
    for (int i = 0; i < 10; ++i)  // more pixels than the text cache keeps: early runs are let go
        huge.push_back(TextOp(-300.0f + 40 * i, 150.0f * i, "灵匣" + std::to_string(i) + "苍澜灵匣", 380,
                              {static_cast<std::uint8_t>(25 * i), 200, 255, static_cast<std::uint8_t>(255 - 20 * i)}));
    scenes.push_back({"more text in one frame than the cache holds", {20, 30, 60, 255}, huge});
    // The path goes to Reference alone, as the options below name no font. The comparison
    // therefore counts on the renderer drawing with the same one.
    const std::string font = eng::FindSystemCjkFont();
    ASSERT_FALSE(font.empty());
    Reference ref(font);
    eng::RendererOptions opts;
    opts.kind = eng::RendererKind::Offscreen;
    std::string error;
    auto r = eng::CreateRenderer(opts, error);
    ASSERT_TRUE(r) << error;
    int n = 0;
    for (const Scene& s : scenes) {
        SCOPED_TRACE(s.what);
        Play(*r, s.clear, s.ops);
        // The surface from ref.Draw is compared at once, before the next scene draws over it.
        EXPECT_EQ(DifferingFromShot(*r, ref.Draw(s.clear, s.ops), "scene" + std::to_string(n++)), 0);
    }
}

}  // namespace
