// The alert window: its picture off screen (every word drawn in the game's font, in real CJK
// glyphs, above its button, none cut off), what ends it, and the window itself on a virtual
// display.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/Alert.h"
#include "engine/AlertBox.h"
#include "engine/Png.h"
#include "engine/Renderer.h"
#include "engine/RendererSdl.h"
#include "support/Xvfb.h"
#include "test_platform_util.h"

namespace {

using eng::InputEvent;
using eng::InputKey;
using eng::InputType;

// The text mixes Chinese, a long path, a blank line and English, so the layout has to deal with
// wide glyphs, forced breaks and an empty line all at once.
const std::string kText =
    "存档文件夹正被另一个运行中的游戏使用，游戏没有启动，文件没有改动。请先关闭那个游戏。\n/home/player/.local/share/"
    "game\n\nthe save folder /home/player/.local/share/game is in use by another running game; this one did not "
    "start and changed nothing";
const std::string kButton = "确定";

// Drops blanks and line breaks, so a text still compares equal after wrapping has broken it at
// other places than the source does.
std::string WithoutSpaces(std::string s) {
    std::erase_if(s, [](char c) { return c == ' ' || c == '\n'; });
    return s;
}

// Counts the pixels that differ from the ground in a half-open rectangle whose corners are cut
// down to whole pixels: x from 10.7 to 12.2 covers columns 10 and 11. Nothing is clipped here, so
// the caller has to pass a rectangle that lies within the image.
int Ink(const eng::RgbaImage& img, float x0, float y0, float x1, float y1, eng::Color ground) {
    int n = 0;
    for (int y = static_cast<int>(y0); y < static_cast<int>(y1); ++y)
        for (int x = static_cast<int>(x0); x < static_cast<int>(x1); ++x) n += img.At(x, y) == ground ? 0 : 1;
    return n;
}

// The ink of each of the first characters of a run drawn at (x, y): real glyphs differ from
// each other, where a font without them draws the same box for each.
std::set<int> GlyphInks(eng::Renderer& r, const eng::RgbaImage& img, const std::string& run, float x, float y,
                        int size, eng::Color ground, int count) {
    // Equal counts fall together in the set, so its size is a lower bound on how many different
    // glyphs were drawn. Two different glyphs may happen to have the same ink, which is why a
    // caller should ask for fewer than `count` on a longer run.
    std::set<int> inks;
    const float h = r.LineHeight(size);
    for (std::size_t i = 0, k = 0; i < run.size() && k < static_cast<std::size_t>(count); ++k) {
        // `i` and `next` are byte offsets, while `k` counts characters; a common Chinese character
        // takes three bytes in UTF-8, so stepping by one byte would cut it apart.
        const std::size_t next = i + eng::Utf8Length(run, i);
        // Both edges come from measuring the whole prefix, which places the glyph where the run as
        // drawn has it instead of adding up separately measured widths.
        const float x0 = x + r.MeasureText(run.substr(0, i), size).w;
        const float x1 = x + r.MeasureText(run.substr(0, next), size).w;
        inks.insert(Ink(img, x0, y, x1, y + h, ground));
        i = next;
    }
    return inks;
}

// Each case is drawn, saved as a PNG and loaded again, so the layout the box reports is checked
// against pixels that were really produced. Draw has to come first: the text size, the lines and
// the button are read from the box afterwards.
TEST(AlertBox, DrawsEveryWordInRealGlyphsAboveItsButtonAndNoneCutOff) {
    std::string longText;
    // Twelve copies overfill the canvas at size 52 and push the box to a smaller size, while the
    // 300 letters can only fit if a word is broken inside.
    for (int i = 0; i < 12; ++i) longText += kText + "\n";
    longText += "/" + std::string(300, 'x');  // a path with no place to break
    struct Case {
        const char* what;
        std::string text;
        int size;  // 0: smaller than the usual one
    };
    const Case cases[] = {{"the usual refusal", kText, 52}, {"a text too long for the usual size", longText, 0}};
    auto r = testutil::Offscreen();
    ASSERT_TRUE(r);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::AlertBox box(c.text, kButton);
        box.Draw(*r);
        const std::string png = (testutil::FreshDir("alert") / "alert.png").string();
        ASSERT_TRUE(r->SaveScreenshot(png));
        eng::RgbaImage img;
        std::string error;
        ASSERT_TRUE(eng::LoadPng(png, img, error)) << error;
        // The corner pixel stands for the background in every ink count below, so nothing may be
        // drawn at (0, 0).
        const eng::Color ground = img.At(0, 0);
        const int size = box.TextSize();
        if (c.size) EXPECT_EQ(size, c.size);
        else EXPECT_LT(size, 52);

        std::string drawn;
        const eng::RectF& button = box.Button();
        for (const eng::LaidLine& line : box.Lines()) {
            drawn += line.text;
            const float w = r->MeasureText(line.text, size).w;
            EXPECT_GE(line.x, 0.f) << line.text;
            EXPECT_LE(line.x + w, eng::kCanvasWidth) << line.text;
            EXPECT_GE(line.y, 0.f) << line.text;
            // The bottom edge of the line, not just its top, must stay at or above the button.
            EXPECT_LE(line.y + r->LineHeight(size), button.y) << line.text;
            // The blank line in the text is laid out with no characters, so there is no ink to ask
            // for.
            if (!line.text.empty()) {
                EXPECT_GT(Ink(img, line.x, line.y, line.x + w, line.y + r->LineHeight(size), ground), 0) << line.text;
            }
        }
        // Lines are joined without separators, so comparing the rest in order finds a word that
        // was lost, repeated or moved, whatever the wrapping did with spaces.
        EXPECT_EQ(WithoutSpaces(drawn), WithoutSpaces(c.text));
        const eng::LaidLine& first = box.Lines().front();
        // Of the first eight characters at least four must differ in ink; identical replacement
        // boxes would give about one value, and the slack allows for glyphs that tie.
        EXPECT_GE(GlyphInks(*r, img, first.text, first.x, first.y, size, ground, 8).size(), 4u) << first.text;

        // The button: in the canvas, its own colour, its label inside it in real glyphs.
        EXPECT_GE(button.x, 0.f);
        EXPECT_LE(button.x + button.w, eng::kCanvasWidth);
        EXPECT_LE(button.y + button.h, eng::kCanvasHeight);
        // Two pixels in from the corner lies on the button's face, clear of its outermost edge and
        // of the centred label.
        const eng::Color face = img.At(static_cast<int>(button.x) + 2, static_cast<int>(button.y) + 2);
        EXPECT_NE(face, ground);
        const int area = static_cast<int>(button.w * button.h);
        const int label = Ink(img, button.x, button.y, button.x + button.w, button.y + button.h, face);
        // The label's ink must lie between a fiftieth and half of the area: for a button of 200 by
        // 80 that is more than 320 and fewer than 8000 pixels. If the sampled colour were not the
        // face, nearly the whole area would count as ink and break the upper bound.
        EXPECT_GT(label, area / 50) << "no label";
        EXPECT_LT(label, area / 2) << "no button";
        const float labelW = r->MeasureText(kButton, size).w;
        // Works out the label's place again on the assumption that Draw centres it both ways; if
        // that changes, these two lines must follow, or the glyph cells will be cut at the wrong
        // columns.
        const float labelX = button.x + (button.w - labelW) / 2;
        const float labelY = button.y + (button.h - r->MeasureText(kButton, size).h) / 2;
        EXPECT_EQ(GlyphInks(*r, img, kButton, labelX, labelY, size, face, 2).size(), 2u);
    }
}

InputEvent Pointer(InputType type, float x, float y) {
    InputEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    return e;
}

InputEvent Key(InputKey key) {
    InputEvent e;
    e.type = InputType::Key;
    e.key = key;
    return e;
}

// The button's place is taken from one drawn box and used for fresh boxes with the same text, so
// no press or finished state carries over from one case to the next.
TEST(AlertBox, EndsOnAClickOfItsButtonEnterEscapeOrTheWindowsCloseAlone) {
    auto r = testutil::Offscreen();
    ASSERT_TRUE(r);
    eng::AlertBox placed(kText, kButton);
    placed.Draw(*r);
    const eng::RectF b = placed.Button();
    const float onX = b.x + b.w / 2, onY = b.y + b.h / 2, besideX = b.x - 5, besideY = b.y - 5;
    InputEvent quit;
    quit.type = InputType::Quit;
    struct Case {
        const char* what;
        std::vector<InputEvent> events;
        bool done;
        // Only the last case turns this off: without a Draw the box has no button yet, so the same
        // click that ends a drawn box must do nothing.
        bool drawn = true;
    };
    // The press half a pixel inside the far corner and the release exactly on the near corner show
    // that both count as inside, and that the two need not be at the same point.
    const Case cases[] = {
        {"a click on the button", {Pointer(InputType::PointerDown, onX, onY), Pointer(InputType::PointerUp, onX, onY)}, true},
        {"a click on its last pixel",
         {Pointer(InputType::PointerDown, b.x + b.w - 0.5f, b.y + b.h - 0.5f), Pointer(InputType::PointerUp, b.x, b.y)}, true},
        {"pressed on the button, let go beside it",
         {Pointer(InputType::PointerDown, onX, onY), Pointer(InputType::PointerUp, besideX, onY)}, false},
        {"pressed beside it, let go on it",
         {Pointer(InputType::PointerDown, onX, besideY), Pointer(InputType::PointerUp, onX, onY)}, false},
        {"a click beside it", {Pointer(InputType::PointerDown, besideX, besideY), Pointer(InputType::PointerUp, besideX, besideY)}, false},
        {"the pointer over it", {Pointer(InputType::PointerMove, onX, onY)}, false},
        {"Enter", {Key(InputKey::Enter)}, true},
        {"Escape", {Key(InputKey::Escape)}, true},
        {"another key", {Key(InputKey::Backspace), Key(InputKey::Left)}, false},
        {"the window closed", {quit}, true},
        {"a click where a button would be before any frame",
         {Pointer(InputType::PointerDown, onX, onY), Pointer(InputType::PointerUp, onX, onY)}, false, false},
    };
    for (const Case& c : cases) {
        eng::AlertBox box(kText, kButton);
        if (c.drawn) box.Draw(*r);
        bool said = false;
        // Only the answer to the last event is kept, so for a click it is the release, not the
        // press, that must report the end.
        for (const InputEvent& e : c.events) said = box.Handle(e);
        EXPECT_EQ(box.Done(), c.done) << c.what;
        EXPECT_EQ(said, c.done) << c.what;
    }
}

// Puts events on the window's queue before the alert opens, and presses Escape once `patience`
// has passed with the alert still open.
class Player {
public:
    // The watcher sleeps until the destructor sets `closed_` or the time runs out. Its Escape
    // frees a test thread that would otherwise stay blocked in ShowAlert.
    explicit Player(std::chrono::milliseconds patience)
        : watch_([this, patience] {
              std::unique_lock<std::mutex> lock(m_);
              // The predicate is tested before sleeping, so an alert that closes before this
              // thread gets here is still noticed. On a timeout the lock is held again, which
              // guards the flag written below.
              if (cv_.wait_for(lock, patience, [this] { return closed_; })) return;
              pressedEscape_ = true;
              SDL_Event e{};
              e.type = SDL_KEYDOWN;
              e.key.keysym.sym = SDLK_ESCAPE;
              SDL_PushEvent(&e);
          }) {}
    // The inner scope gives the mutex back before the join; the watcher needs it to leave its
    // wait, so joining with it held would deadlock.
    ~Player() {
        {
            std::lock_guard<std::mutex> lock(m_);
            closed_ = true;
        }
        cv_.notify_all();
        watch_.join();
    }
    bool PressedEscape() {
        std::lock_guard<std::mutex> lock(m_);
        return pressedEscape_;
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool closed_ = false, pressedEscape_ = false;
    // Must stay the last member: members are built in order of declaration, and the thread uses
    // the mutex, the condition and the flags as soon as it starts.
    std::thread watch_;
};

SDL_Event SdlKey(SDL_Keycode k) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    return e;
}

// `dx` and `dy` are canvas units from the button's centre, so a `dy` of minus the button's height
// lands half a height above its top edge.
SDL_Event SdlButton(Uint32 type, const eng::RectF& r, float dx, float dy) {
    // The window shows the canvas at its own size, from its top-left corner.
    const float scale = static_cast<float>(eng::kAlertWindowWidth) / eng::kCanvasWidth;
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<Sint32>((r.x + r.w / 2 + dx) * scale);
    e.button.y = static_cast<Sint32>((r.y + r.h / 2 + dy) * scale);
    return e;
}

TEST(AlertWindow, ClosesOnItsButtonEnterOrTheWindowsCloseAndNotOnAClickBeside) {
    if (!testsupport::HasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    if (!testsupport::OnOwnDisplay()) return;
    {
        eng::sdl::ForeignAllocations foreign;
        // The queue has to exist before the alert opens, because the cases push their events
        // first.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    }
    auto r = testutil::Offscreen();
    ASSERT_TRUE(r);
    eng::AlertBox placed(kText, kButton);
    placed.Draw(*r);
    const eng::RectF b = placed.Button();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        bool closes;  // before the player loses patience
    };
    const Case cases[] = {
        {"Enter", {SdlKey(SDLK_RETURN)}, true},
        {"a click on the button", {SdlButton(SDL_MOUSEBUTTONDOWN, b, 0, 0), SdlButton(SDL_MOUSEBUTTONUP, b, 0, 0)}, true},
        {"the window closed", {quit}, true},
        {"a click beside the button",
         {SdlButton(SDL_MOUSEBUTTONDOWN, b, 0, -b.h), SdlButton(SDL_MOUSEBUTTONUP, b, 0, -b.h)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Copied because SDL_PushEvent takes a pointer to a non-const event and the case is const.
        for (SDL_Event e : c.events) ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        // A closing case gets 30 seconds so that a slow machine doesn't fail it; the other one has
        // to wait its patience out, so it is kept to 1.5 seconds.
        Player player(std::chrono::milliseconds(c.closes ? 30000 : 1500));
        EXPECT_TRUE(eng::ShowAlert({"苍澜灵匣", kText, kButton}, ""));
        // ShowAlert returns true in both kinds of case, so only this flag tells whether the case's
        // own events closed the window.
        EXPECT_EQ(player.PressedEscape(), !c.closes);
    }
}

}  // namespace
