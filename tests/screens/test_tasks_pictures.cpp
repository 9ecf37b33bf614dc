/*
 * Draws the task list and the guide overlay off-screen and counts pixels of a given colour inside
 * the world rectangles of their nodes. Each test shows its panel in the live scene, runs at least
 * one frame, takes a picture and checks its width before counting, so node rectangles and picture
 * pixels share one scale.
 */
#include <gtest/gtest.h>

#include "test_tasks_support.h"

namespace {

bool Red(eng::Color c) { return c.r > 180 && c.g < 80 && c.b < 80; }
bool Dark(eng::Color c) { return c.r < 110 && c.g < 110 && c.b < 110; }
// The guide's highlight over the backdrop: warm yellow.
bool Lit(eng::Color c) { return c.r > 200 && c.g > 170 && c.b < 170; }

class ScreenPictures : public taskstest::MainScene {
protected:
    eng::RectF RectOf(const std::string& path) { return e_.FindPath(path)->WorldRect(); }
};

TEST_F(ScreenPictures, TheChosenTaskIsDrawnInRedAndItsDetailsFillTheBox) {
    AddWork("w-a", "其它", "屠戮人类", 20);
    AddWork("w-b", "其它", "屠戮野兽", 20);
    OpenList();
    const eng::RgbaImage img = Shoot("task_list");
    ASSERT_EQ(img.width, eng::kCanvasWidth);
    eng::Node* rows = e_.FindPath(taskstest::kRows);
    // Must stop here on any other count, because both rows are read by index below.
    ASSERT_EQ(rows->ChildCount(), 2);
    EXPECT_GT(CountPixels(img, rows->GetChild(0)->WorldRect(), Red), 200);
    EXPECT_EQ(CountPixels(img, rows->GetChild(1)->WorldRect(), Red), 0);
    EXPECT_GT(CountPixels(img, RectOf(taskstest::kList + "Image_oneWork/comScrollText"), Dark), 300);
}

TEST_F(ScreenPictures, TheGuideLightsOnlyTheAreaOfItsStepAndShowsItsText) {
    Frame();
    e_.FindPath("Canvas/Panel_ShuoMing")->SetActive(true);
    for (int i = 0; i < 10; ++i) Frame();
    const eng::RgbaImage img = Shoot("guide");
    ASSERT_EQ(img.width, eng::kCanvasWidth);
    const std::string c = "Canvas/Panel_ShuoMing/Canvas/";
    const eng::RectF area = RectOf(c + "Image_quyu");
    // The floor is a share of the area: one of 200 by 50 needs more than 9000 lit pixels.
    EXPECT_GT(CountPixels(img, area, Lit), static_cast<int>(area.w * area.h * 0.9f));
    EXPECT_EQ(CountPixels(img, RectOf(c + "Image_TanSuoList"), Lit), 0);
    EXPECT_GT(CountPixels(img, RectOf(c + "Image_showText/comText"), Dark), 300);
}

}  // namespace
