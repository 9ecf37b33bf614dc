/*
 * Draws the start screen into a PNG and judges from the pixels whether its title came out as real
 * characters. The title's drawn width is split into four cells and the ink in each is counted;
 * glyphs differ in ink, boxes do not. One test expects the default font to pass this measure, and
 * another feeds it a font without Chinese to show that the measure can fail. A last test runs the
 * game binary itself in a window.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "e2e_util.h"
#include "engine/Log.h"
#include "engine/Png.h"

namespace {

// The font warnings of a deliberately box-drawing font are expected.
struct Mute {
    Mute() { eng::Log::SetEcho(false); }
    // The echo is switched on, not put back to its earlier state, so an inner Mute would end the
    // silence of an outer one.
    ~Mute() { eng::Log::SetEcho(true); }
};

// Each colour channel may differ by up to tol; alpha is not compared.
bool Near(eng::Color a, eng::Color b, int tol) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

// The ink of the start screen's title, cut into four equal cells across its drawn width.
struct TitleCells {
    // The defaults stand for failure: a flat picture, and no cells until a title wide enough has
    // been found.
    bool flat = true;
    std::vector<int> ink;
};

TitleCells DrawTitle(const std::string& font, const std::string& dirName) {
    app::SessionOptions o;
    o.dataDir = e2e::FreshDir(dirName);
    o.seed = 1;
    o.timeUrl = "";
    o.fontPath = font;
    app::Harness h(o);
    h.Frame();
    const std::string file = (o.dataDir / "begin.png").string();
    const app::Harness::Outcome shot = h.Screenshot(file);
    EXPECT_TRUE(shot) << shot.why;
    eng::RgbaImage img;
    std::string error;
    EXPECT_TRUE(eng::LoadPng(file, img, error)) << error;
    EXPECT_EQ(img.width, eng::kCanvasWidth);
    EXPECT_EQ(img.height, eng::kCanvasHeight);
    TitleCells out;
    out.flat = eng::IsOneFlatColour(img);
    // The node's rectangle is used directly as pixel positions, which holds only because the
    // picture has the size of the canvas, as checked above.
    const eng::RectF box = h.Find("Canvas/Panel_begin/Image_content/showTitle")->WorldRect();
    // The corner pixel serves as the background colour, so nothing else may be drawn there.
    const eng::Color bg = img.At(5, 5);
    const int x0 = static_cast<int>(box.x), x1 = static_cast<int>(box.x + box.w);
    const int y0 = static_cast<int>(box.y), y1 = static_cast<int>(box.y + box.h);
    // The bounds start crossed over. If no pixel differs from the background, right - left stays
    // negative and the function returns with ink empty.
    int left = x1, right = -1;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (!Near(img.At(x, y), bg, 60)) left = std::min(left, x), right = std::max(right, x);
    if (right - left < 100) return out;
    // The division drops up to three columns at the right: a title 403 pixels wide gives cells of
    // 100.
    const int cell = (right - left + 1) / 4;
    for (int i = 0; i < 4; ++i) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = left + i * cell; x < left + (i + 1) * cell; ++x) n += !Near(img.At(x, y), bg, 60);
        out.ink.push_back(n);
    }
    return out;
}

// Four distinct glyphs carry clearly different amounts of ink; the boxes a font without
// Chinese draws carry the same.
bool LooksLikeFourGlyphs(const TitleCells& t) {
    if (t.ink.size() != 4) return false;
    const auto [lo, hi] = std::minmax_element(t.ink.begin(), t.ink.end());
    // The test for *lo > 0 keeps the division valid. Cells of 400 and 430 give 1.075 and pass, 400
    // and 415 give about 1.04 and do not.
    return *lo > 0 && static_cast<double>(*hi) / *lo > 1.05;
}

}  // namespace

TEST(Screenshot, HeadlessPictureShowsTheTitleAsGlyphs) {
    const TitleCells t = DrawTitle("", "shot");
    EXPECT_FALSE(t.flat);
    ASSERT_EQ(t.ink.size(), 4u) << "no title ink found";
    EXPECT_TRUE(LooksLikeFourGlyphs(t)) << t.ink[0] << " " << t.ink[1] << " " << t.ink[2] << " " << t.ink[3];
}

// The title must still be found, or the check would fail for lack of ink and prove nothing about
// boxes.
TEST(Screenshot, TheGlyphCheckCatchesBoxes) {
    const std::string latinOnly = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (!std::filesystem::exists(latinOnly)) GTEST_SKIP() << "no font without Chinese glyphs to try";
    Mute mute;
    const TitleCells t = DrawTitle(latinOnly, "shot-boxes");
    ASSERT_EQ(t.ink.size(), 4u);
    EXPECT_FALSE(LooksLikeFourGlyphs(t)) << t.ink[0] << " " << t.ink[1] << " " << t.ink[2] << " " << t.ink[3];
}

// Runs the game binary in a real window on a virtual display. Registered as its own ctest
// (window_xvfb), which names the binary in CANGLAN_BIN.
TEST(WindowRun, TwoSecondsInAWindowLeaveAPicture) {
    const char* bin = std::getenv("CANGLAN_BIN");
    if (!bin || !*bin) GTEST_SKIP() << "CANGLAN_BIN is not set; the window_xvfb test runs this";
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const auto dir = e2e::FreshDir("window");
    const std::string png = (dir / "window.png").string();
    const std::string cmd = std::string("xvfb-run -a '") + bin + "' --seconds 2 --data-dir '" + (dir / "data").string() +
                            "' --time-url '' --screenshot '" + png + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    eng::RgbaImage img;
    std::string error;
    ASSERT_TRUE(eng::LoadPng(png, img, error)) << error;
    EXPECT_GT(img.width, 0);
    EXPECT_FALSE(eng::IsOneFlatColour(img));
}
