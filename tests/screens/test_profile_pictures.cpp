// The profile and the part editor as drawn: colour marks in the part rows and the editor's
// button captions.
#include <algorithm>

#include "engine/Png.h"
#include "engine/Renderer.h"
#include "engine/test_platform_util.h"
#include "screens/test_profile_support.h"
#include "support/Pictures.h"

namespace profiletest {
namespace {

// One channel must exceed 180 while the other two stay below 80, so greys and washed-out edge
// pixels do not match: (200, 60, 60) is red, (200, 100, 60) is not.
bool Red(eng::Color c) { return c.r > 180 && c.g < 80 && c.b < 80; }
bool Blue(eng::Color c) { return c.b > 180 && c.r < 80 && c.g < 80; }

class ProfilePictures : public ProfileScene {
protected:
    eng::RgbaImage Shoot(const std::string& name) {
        // The static makes the folder on the first shot and hands the same one to later shots, so
        // shots need distinct names.
        static const auto folder = testutil::FreshDir("profile-pictures");
        return testsupport::Shoot(e_, folder, name);
    }
    int Count(const eng::RgbaImage& img, const std::string& path, bool (*match)(eng::Color)) {
        return testsupport::Count(img, e_.FindPath(path)->WorldRect(), match);
    }
};

TEST_F(ProfilePictures, ARowMarksTheRejectionOfItsFusedPartInRed) {
    // Leaves two types unlocked, so the list is short and the two rows checked below hold the
    // brain and the horn.
    for (const auto& j : *Player().UJieSuoBuJianList) j->IsJieSuo = j->BType == "大脑" || j->BType == "角";
    AddPart("大脑", "智慧之脑", true);
    AddPart("角", "犀牛角", true)->BPaiYiValue = 30;
    OpenProfile();
    const eng::RgbaImage img = Shoot("profile");
    ASSERT_GT(img.width, 0);
    const std::string rows = std::string(kProfileBody) + "Scroll View/Viewport/Content/";
    // The brain was given no rejection value here; its zero ties the red in the next row to the
    // horn's 30.
    EXPECT_EQ(Count(img, rows + "#0/Text_up", Red), 0);
    EXPECT_GT(Count(img, rows + "#1/Text_up", Red), 10);
}

TEST_F(ProfilePictures, EditorCaptionsAreDrawnInTheirColours) {
    OpenEditor("角");
    eng::RgbaImage img = Shoot("editor-empty");
    ASSERT_GT(img.width, 0);
    EXPECT_GT(Count(img, std::string(kEditorBody) + "comButton1", Blue), 10);

    // With a fused horn the blue caption is at button 3 instead of button 1; the editor is opened
    // again to load the new part.
    AddPart("角", "犀牛角", true);
    OpenEditor("角");
    img = Shoot("editor-horn");
    EXPECT_EQ(Count(img, std::string(kEditorBody) + "comButton1", Blue), 0);
    EXPECT_GT(Count(img, std::string(kEditorBody) + "comButton3", Blue), 10);  // "开启冲撞"
}

}  // namespace
}  // namespace profiletest
