// The bag and the detail as drawn: the rows' colours reach the picture, rows below the list
// are clipped away, and the detail is drawn over the bag.
#include "engine/Png.h"
#include "engine/Renderer.h"
#include "screens/test_baoguo_support.h"

namespace {

using bagtest::kBag;
using bagtest::kDetail;

bool Red(eng::Color c) { return c.r > 180 && c.g < 80 && c.b < 80; }
bool Blue(eng::Color c) { return c.b > 180 && c.r < 80 && c.g < 80; }
bool Olive(eng::Color c) { return c.r > 90 && c.r < 140 && c.g > 90 && c.g < 140 && c.b < 40; }  // "#737300"

int Count(const eng::RgbaImage& img, eng::RectF r, bool (*match)(eng::Color)) {
    int n = 0;
    for (int y = std::max(0, static_cast<int>(r.y)); y < std::min(img.height, static_cast<int>(r.y + r.h)); ++y)
        for (int x = std::max(0, static_cast<int>(r.x)); x < std::min(img.width, static_cast<int>(r.x + r.w)); ++x)
            n += match(img.At(x, y)) ? 1 : 0;
    return n;
}

class BagPictures : public bagtest::BagScene {
protected:
    eng::RgbaImage Shoot(const std::string& name) {
        eng::RendererOptions o;
        o.kind = eng::RendererKind::Offscreen;
        std::string error;
        auto r = eng::CreateRenderer(o, error);
        EXPECT_TRUE(r) << error;
        eng::RgbaImage img;
        if (!r) return img;
        e_.Draw(*r, {235, 225, 205, 255});
        const std::string file = (testutil::FreshDir("bag-pictures") / (name + ".png")).string();
        EXPECT_TRUE(r->SaveScreenshot(file));
        EXPECT_TRUE(eng::LoadPng(file, img, error)) << error;
        return img;
    }
    eng::RectF RectOf(const std::string& path) { return e_.FindPath(path)->WorldRect(); }
};

TEST_F(BagPictures, RowsStayInsideTheListAndTheDetailCoversTheBag) {
    for (int i = 0; i < 40; ++i) AddItem("材料", "铁矿" + std::to_string(i), 1, i + 1);
    OpenBag();
    eng::RgbaImage bag = Shoot("bag");
    ASSERT_GT(bag.width, 0);
    const eng::RectF list = RectOf(kBag + "Scroll View");
    EXPECT_GT(Count(bag, list, Olive), 1000);
    const eng::RectF below{list.x, list.y + list.h, list.w, RectOf(kBag + "showChengFa").y - list.y - list.h};
    EXPECT_EQ(Count(bag, below, Olive), 0);  // the rows past the list's end are clipped
    EXPECT_GT(Count(bag, RectOf(kBag + "showChengFa"), Blue), 100);
    EXPECT_GT(Count(bag, RectOf(kBag + "showChengFa"), Red), 30);

    ASSERT_TRUE(ClickRow(1));
    Frame();
    eng::RgbaImage detail = Shoot("detail");
    const eng::RectF text = RectOf(kDetail + "comScrollText");
    EXPECT_GT(Count(detail, text, Olive), 100);  // the name in the description
    EXPECT_LT(Count(detail, text, Olive), Count(bag, text, Olive) / 4);  // the bag's rows are covered
}

}  // namespace
