// The profile and the part editor as drawn: colour marks in the part rows and the editor's
// button captions.
#include <algorithm>

#include "engine/Png.h"
#include "engine/Renderer.h"
#include "engine/test_platform_util.h"
#include "screens/test_profile_support.h"

namespace profiletest {
namespace {

bool Red(eng::Color c) { return c.r > 180 && c.g < 80 && c.b < 80; }
bool Blue(eng::Color c) { return c.b > 180 && c.r < 80 && c.g < 80; }

class ProfilePictures : public ProfileScene {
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
        static const auto folder = testutil::FreshDir("profile-pictures");
        const std::string file = (folder / (name + ".png")).string();
        EXPECT_TRUE(r->SaveScreenshot(file));
        EXPECT_TRUE(eng::LoadPng(file, img, error)) << error;
        return img;
    }
    int Count(const eng::RgbaImage& img, const std::string& path, bool (*match)(eng::Color)) {
        const eng::RectF r = e_.FindPath(path)->WorldRect();
        int n = 0;
        for (int y = std::max(0, static_cast<int>(r.y)); y < std::min(img.height, static_cast<int>(r.y + r.h)); ++y)
            for (int x = std::max(0, static_cast<int>(r.x)); x < std::min(img.width, static_cast<int>(r.x + r.w)); ++x)
                n += match(img.At(x, y)) ? 1 : 0;
        return n;
    }
};

TEST_F(ProfilePictures, ARowMarksTheRejectionOfItsFusedPartInRed) {
    for (const auto& j : *Player().UJieSuoBuJianList) j->IsJieSuo = j->BType == "大脑" || j->BType == "角";
    AddPart("大脑", "智慧之脑", true);
    AddPart("角", "犀牛角", true)->BPaiYiValue = 30;
    OpenProfile();
    const eng::RgbaImage img = Shoot("profile");
    ASSERT_GT(img.width, 0);
    const std::string rows = std::string(kProfileBody) + "Scroll View/Viewport/Content/";
    EXPECT_EQ(Count(img, rows + "#0/Text_up", Red), 0);
    EXPECT_GT(Count(img, rows + "#1/Text_up", Red), 10);
}

TEST_F(ProfilePictures, EditorCaptionsAreDrawnInTheirColours) {
    OpenEditor("角");
    eng::RgbaImage img = Shoot("editor-empty");
    ASSERT_GT(img.width, 0);
    EXPECT_GT(Count(img, std::string(kEditorBody) + "comButton1", Blue), 10);

    AddPart("角", "犀牛角", true);
    OpenEditor("角");
    img = Shoot("editor-horn");
    EXPECT_EQ(Count(img, std::string(kEditorBody) + "comButton1", Blue), 0);
    EXPECT_GT(Count(img, std::string(kEditorBody) + "comButton3", Blue), 10);  // "开启冲撞"
}

}  // namespace
}  // namespace profiletest
