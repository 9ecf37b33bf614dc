// The bag and the detail as drawn: the rows' colours reach the picture, rows below the list
// are clipped away, and the detail is drawn over the bag.
#include "engine/Png.h"
#include "engine/Renderer.h"
#include "screens/test_baoguo_support.h"
#include "support/Pictures.h"

namespace {

using bagtest::kBag;
using bagtest::kDetail;

bool Red(eng::Color c) { return c.r > 180 && c.g < 80 && c.b < 80; }
bool Blue(eng::Color c) { return c.b > 180 && c.r < 80 && c.g < 80; }
bool Olive(eng::Color c) { return c.r > 90 && c.r < 140 && c.g > 90 && c.g < 140 && c.b < 40; }  // "#737300"

using testsupport::Count;

class BagPictures : public bagtest::BagScene {
protected:
    eng::RgbaImage Shoot(const std::string& name) { return testsupport::Shoot(e_, testutil::FreshDir("bag-pictures"), name); }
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
