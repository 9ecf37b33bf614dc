// The training screen and the reward choice as drawn: no label over another, none cut off.
#include "lilian_test_support.h"
#include "support/CleanPicture.h"

namespace {

class LiLianPictures : public lilientest::LiLianScene {
protected:
    void ShootAndCheck(const std::string& name, const std::string& screen) {
        // Static, so the folder is set up once per process and the pictures of both tests gather
        // in it. The toast's node is handed over as the exception to the check.
        static const auto folder = testutil::FreshDir("lilian-pictures");
        testsupport::ExpectCleanPicture(e_, folder, name, screen, {"Image_Waring"});
    }
};

}  // namespace

// The dialog is shot while it lies over the screen and must be closed before the second shot.
// Closing without a choice takes the waiting boss, so the party is then drawn with three members.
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

TEST_F(LiLianPictures, TheRewardDialogLeavesTheTitleBehindItWholeOrCoversItWhole) {
    Launch(1);
    Back("胜利", 3);
    const eng::Node* title = e_.FindPath(lilientest::kScreen + "Canvas_top/showTitle");
    // The constant ends in a slash for appending children, which is cut off here to name the
    // dialog's own node.
    const eng::Node* dialog = e_.FindPath(lilientest::kJiangLi.substr(0, lilientest::kJiangLi.size() - 1));
    ASSERT_TRUE(title && dialog && dialog->activeInHierarchy());
    const eng::RectF t = title->WorldRect(), d = dialog->WorldRect();
    // World y grows downwards. For a title from 20 to 60, a dialog starting at 60 leaves it whole
    // and one reaching from 20 to 60 covers it, while one starting at 40 would cut through the
    // letters and fail.
    const bool whole = d.y >= t.y + t.h, covered = d.y <= t.y && d.y + d.h >= t.y + t.h;
    EXPECT_TRUE(whole || covered) << "title " << t.y << ".." << t.y + t.h << ", dialog from " << d.y;
}
