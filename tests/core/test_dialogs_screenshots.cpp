/*
 * Draws open dialogs off-screen and counts pixels of a given colour inside the rectangle of a
 * node, which shows that the text is really drawn in the colour its tag or type asks for. The
 * counts are lower bounds, apart from the zeros that rule a colour out.
 */
#include <gtest/gtest.h>

#include "dialogs_test_support.h"
#include "engine/Png.h"
#include "engine/Renderer.h"
#include "engine/test_platform_util.h"
#include "support/Pictures.h"

namespace {

struct Ink {
    const char* what;
    bool (*match)(eng::Color);
};

// Takes only strong red; pixels blended with the background at the edges of a letter mostly fall
// out.
bool Red(eng::Color c) { return c.r > 180 && c.g < 80 && c.b < 80; }
bool Blue(eng::Color c) { return c.b > 180 && c.r < 80 && c.g < 80; }
// A dark red that stops at 149, so no pixel counts both here and in Red.
bool TitleInk(eng::Color c) { return c.r > 80 && c.r < 150 && c.g < 70 && c.b < 50; }

using testsupport::Count;

class DialogPictures : public uitest::UiScene {
protected:
    // Draws the scene off-screen into a PNG in the test folder and reads it back.
    eng::RgbaImage Shoot(const std::string& name) { return testsupport::Shoot(e_, testutil::FreshDir("dialog-pictures"), name); }
    eng::RectF RectOf(const std::string& path) { return e_.FindPath(path)->WorldRect(); }
};

}  // namespace

TEST_F(DialogPictures, ConfirmationShowsItsTextInTheColoursOfItsTags) {
    screen_->OpenSureForm("<color=red>确定要重置当前存档吗？</color>\n重置后无法恢复。", nullptr, "");
    const eng::RgbaImage img = Shoot("sure_form");
    // The rectangles are in canvas units and are used as pixel positions, so the picture must have
    // the width of the canvas.
    ASSERT_EQ(img.width, eng::kCanvasWidth);
    const std::string c = "Canvas/Panel_sureForm/Canvas/Image_content/";
    EXPECT_GT(Count(img, RectOf(c + "comScrollText"), Red), 300);
    EXPECT_GT(Count(img, RectOf(c + "showTitle"), TitleInk), 300);
    EXPECT_GT(Count(img, RectOf(c + "comButton1"), Blue), 150);  // "确 定"
    EXPECT_GT(Count(img, RectOf(c + "comButton2"), Red), 150);   // "取 消"
    // The confirm button has no red at all, so the two captions cannot have been swapped.
    EXPECT_EQ(Count(img, RectOf(c + "comButton1"), Red), 0);
}

TEST_F(DialogPictures, ToastShowsItsTextInItsColour) {
    screen_->OpenWaringForm("背包已满，无法拾取！", 0, 1.5f);
    const eng::RgbaImage red = Shoot("toast_red");
    EXPECT_GT(Count(red, RectOf("Canvas/Image_Waring"), Red), 300);
    // Replaces the red toast; none of its ink may be left in the second picture.
    screen_->OpenWaringForm("获得了金币", 2, 1.5f);
    const eng::RgbaImage blue = Shoot("toast_blue");
    EXPECT_GT(Count(blue, RectOf("Canvas/Image_Waring"), Blue), 300);
    EXPECT_EQ(Count(blue, RectOf("Canvas/Image_Waring"), Red), 0);
}
