// The follower detail, its gear screen and the difficulty dialog as drawn: no label over
// another, none cut off.
#include "support/CleanPicture.h"
#include "test_guaiwu_support.h"

namespace {

class GuaiWuPictures : public guaiwutest::GuaiWuScreens {
protected:
    // The folder is static, so it is made fresh once per run and later pictures join the earlier
    // ones; names must therefore differ between calls.
    void ShootAndCheck(const std::string& name, const std::string& screen) {
        static const auto folder = testutil::FreshDir("guaiwu-pictures");
        testsupport::ExpectCleanPicture(e_, folder, name, screen, {});
    }
};

}  // namespace

// Reopens the sheet for each button row: passed, ready for a trial, and below level 60 with
// feeding alone. Both gear slots stay filled, so their names are drawn each time.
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
    // The gear screen is closed first, so that the detail's button 3 can be pressed and the dialog
    // is drawn without it.
    Get<Panel_GoodsSuiCong>("Canvas/Panel_GoodsSuiCong").node().SetActive(false);
    Press(3);
    ShootAndCheck("difficulty", "Canvas/Panel_NanDuSelect");
}
