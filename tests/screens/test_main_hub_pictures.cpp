// The hub as drawn, in its message view and its menu view: no label over another, none cut off.
#include <gtest/gtest.h>

#include "support/Pictures.h"
#include "support/TextOverlap.h"
#include "test_main_hub_support.h"

namespace {

using namespace hubtest;

// Puts the hub into a given view, saves a picture of it and checks the labels of that same state.
class HubPictures : public HubScene {
protected:
    void ShootAndCheck(const std::string& name) {
        // Static, so the folder is made once and pictures from both tests in one run land
        // together.
        static const auto folder = testutil::FreshDir("hub-pictures");
        Frame();
        const eng::RgbaImage img = testsupport::Shoot(e_, folder, name);
        // An empty picture ends the helper here, before the text checks.
        ASSERT_GT(img.width, 0);
        testsupport::ExpectNoTextOverlap(e_);
        const auto cut = testsupport::TextsCutOff(e_.DrawRoots());
        EXPECT_TRUE(cut.empty()) << name << testsupport::JoinLines(cut);
    }
};

TEST_F(HubPictures, TheMessageViewWithASelectedPointAndALog) {
    Player().UJuQingJinDu = 1;
    // Logged before entering, so the message view is already filled when it is first drawn.
    for (const char* line : {"<color=#3C3C3C>到达了<color=#842B00>艾尔文森林</color>的<color=#484891>明镜湖</color>区域</color>",
                             "开始探索目标<color=#FF5151>游荡的癞皮狼</color>"})
        CunDangManager::GetInstrance().AddOneMainXiaoXi(line);
    EnterMain();
    ASSERT_TRUE(Click(kPoints + "/#0"));
    ShootAndCheck("message-view");
}

TEST_F(HubPictures, TheMenuViewOfALevelSixtyPlayerWithEveryEntry) {
    Player().UJuQingJinDu = 1;
    Player().ULevel = 60;
    for (const char* type : {"大脑", "胃", "腺体"}) Fuse(type);
    EnterMain();
    ASSERT_TRUE(Click(kArea + "btn_changeView"));
    // Confirms that level 60 with the three parts gives the full menu; with fewer rows the picture
    // would test less than its name says.
    ASSERT_EQ(Rows(kMenu).size(), 11u);
    ShootAndCheck("menu-view");
}

}  // namespace
