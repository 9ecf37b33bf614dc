// The follower list and the exchange as drawn: the deploy captions keep their colours in the
// rows, and the raise offers are drawn over the exchange sheet.
#include "engine/Png.h"
#include "engine/Renderer.h"
#include "test_followers_support.h"
#include "support/Pictures.h"

namespace {

// Each test wants one strong channel and two weak ones, so black, white and grey pixels match
// neither, nor does a glyph edge half blended into white: (255, 128, 128) fails the limit of 80.
bool Red(eng::Color c) { return c.r > 180 && c.g < 80 && c.b < 80; }
bool Blue(eng::Color c) { return c.b > 180 && c.r < 80 && c.g < 80; }

class SuiCongScreenPictures : public followertest::FollowerScreens {
protected:
    // The folder is a function-local static, so it is made once per run and both tests' pictures
    // land in it; each needs its own name.
    eng::RgbaImage Shoot(const std::string& name) {
        static const auto folder = testutil::FreshDir("follower-pictures");
        return testsupport::Shoot(e_, folder, name);
    }
    int Count(const eng::RgbaImage& img, const std::string& path, bool (*match)(eng::Color)) {
        return testsupport::Count(img, e_.FindPath(path)->WorldRect(), match);
    }
};

}  // namespace

TEST_F(SuiCongScreenPictures, DeployCaptionsAreDrawnInTheirColours) {
    FuseBrain(500);
    // Only this follower is marked, so row #0 must be captioned in red and the unmarked row #1 in
    // blue.
    AddFollower("秃鹫", "阿一")->IsChuZhan = true;
    AddFollower("蛇", "阿二");
    screen_->OpenAndGetFormClass<Panel_SuiCongList>("Panel_SuiCongList").LoadSuiCongMessage(nullptr);
    Frame();
    const eng::RgbaImage img = Shoot("follower-list");
    // Stops here on an empty picture, where the check for no blue pixels would pass without
    // proving anything.
    ASSERT_GT(img.width, 0);
    const std::string rows = "Canvas/Panel_SuiCongList/Canvas/Image_content/Scroll View/Viewport/Content/";
    EXPECT_GT(Count(img, rows + "#0/Image_shoufu", Red), 20);
    EXPECT_EQ(Count(img, rows + "#0/Image_shoufu", Blue), 0);
    EXPECT_GT(Count(img, rows + "#1/Image_shoufu", Blue), 20);
}

TEST_F(SuiCongScreenPictures, RaiseOffersAreDrawnOverTheSheet) {
    auto gm = AddFollower("秃鹫", "阿一");
    gm->LiLianBi = 50;
    auto& p = screen_->OpenAndGetFormClass<Panel_LiLianDuiHuan>("Panel_LiLianDuiHuan");
    p.LoadDuiHuanMessage(gm, nullptr);
    Frame();
    p.DoTiSheng();
    Frame();
    // The offers appear only once the question raised by DoTiSheng is answered with yes.
    Confirm(true);
    const eng::RgbaImage img = Shoot("exchange-offers");
    ASSERT_GT(img.width, 0);
    // Each offer names its amount in blue.
    for (int i = 1; i <= 3; ++i)
        EXPECT_GT(Count(img, "Canvas/Panel_LiLianDuiHuan/Canvas/Image_content/Image_select/one_select" + std::to_string(i), Blue), 10);
}
