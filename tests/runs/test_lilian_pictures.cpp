// The training screen and the reward choice as drawn: no label over another, none cut off.
#include "lilian_test_support.h"
#include "support/Pictures.h"
#include "support/TextOverlap.h"

namespace {

class LiLianPictures : public lilientest::LiLianScene {
protected:
    void ShootAndCheck(const std::string& name, const std::string& screen) {
        static const auto folder = testutil::FreshDir("lilian-pictures");
        const eng::RgbaImage img = testsupport::Shoot(e_, folder, name);
        ASSERT_GT(img.width, 0);
        testsupport::TextOverlapOptions o;
        o.root = e_.FindPath(screen);
        o.floating = {"Image_Waring"};
        ASSERT_TRUE(o.root) << screen;
        testsupport::ExpectNoTextOverlap(e_, o);
        const auto cut = testsupport::TextsCutOff(e_.DrawRoots(), o);
        EXPECT_TRUE(cut.empty()) << name << testsupport::JoinLines(cut);
    }
};

}  // namespace

TEST_F(LiLianPictures, TheScreenWithAPartyAndTheRewardChoiceFit) {
    Launch(1);
    run_->CurrChengYuanList->push_back(Boss("霍格"));
    run_->CurrChengYuanList->push_back(Boss("治安官哈迦德"));
    run_->CurrKeShouFuGuaiWuList->push_back(Boss("老瞎眼"));
    Back("胜利", 3);
    ShootAndCheck("reward", "Canvas/Panel_GetJiangLi");
    ASSERT_TRUE(Press(lilientest::kJiangLi + "Image_close"));
    ShootAndCheck("screen", "Canvas/Panel_ShiLian");
    ASSERT_TRUE(Press(lilientest::kScreen + "Canvas_down/Scroll View_suicong/Viewport/Content/#0"));
    ShootAndCheck("member", "Canvas/Panel_SuiCongCaoZuo");
}
