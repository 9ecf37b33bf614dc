// The follower detail, its gear screen and the difficulty dialog as drawn: no label over
// another, none cut off.
#include "support/Pictures.h"
#include "support/TextOverlap.h"
#include "test_guaiwu_support.h"

namespace {

class GuaiWuPictures : public guaiwutest::GuaiWuScreens {
protected:
    void ShootAndCheck(const std::string& name, const std::string& screen) {
        static const auto folder = testutil::FreshDir("guaiwu-pictures");
        const eng::RgbaImage img = testsupport::Shoot(e_, folder, name);
        ASSERT_GT(img.width, 0);
        testsupport::TextOverlapOptions o;
        o.root = e_.FindPath(screen);
        ASSERT_TRUE(o.root) << screen;
        testsupport::ExpectNoTextOverlap(e_, o);
        const auto cut = testsupport::TextsCutOff(e_.DrawRoots(), o);
        EXPECT_TRUE(cut.empty()) << name << testsupport::JoinLines(cut);
    }
};

}  // namespace

TEST_F(GuaiWuPictures, TheDetailWithGearAndEveryButtonRowFits) {
    auto gm = AddFollower("秃鹫", "阿一");
    Gear("生命之铠", gm->GuaiWuObj->Id);
    Gear("力量之刃", gm->GuaiWuObj->Id);
    gm->IsShiLian = true;
    OpenDetail(gm);
    ShootAndCheck("detail-passed", "Canvas/Panel_GuaiWu");

    gm->IsShiLian = false;
    Give(Panel_GuaiWu::kShiLianShuiJing, 1);
    OpenDetail(gm);
    ShootAndCheck("detail-trial", "Canvas/Panel_GuaiWu");

    gm->GuaiWuObj->GLevel = 30;
    OpenDetail(gm);
    ShootAndCheck("detail-feed", "Canvas/Panel_GuaiWu");
}

TEST_F(GuaiWuPictures, TheGearScreenAndTheDifficultyDialogFit) {
    auto gm = AddFollower("秃鹫", "阿一");
    gm->IsShiLian = true;
    Gear("生命之铠", gm->GuaiWuObj->Id);
    OpenDetail(gm);
    ASSERT_TRUE(Click(guaiwutest::kDetail + "Image_huju"));
    Frame();
    ShootAndCheck("gear", "Canvas/Panel_GoodsSuiCong");
    Get<Panel_GoodsSuiCong>("Canvas/Panel_GoodsSuiCong").node().SetActive(false);
    Press(3);
    ShootAndCheck("difficulty", "Canvas/Panel_NanDuSelect");
}
