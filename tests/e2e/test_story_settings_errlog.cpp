// The story player, the settings screen and the error-log viewer as a player reaches them in
// scene "Main": from the start screen, by clicks only (the story plays by itself on a new slot,
// the other two open from the hub's menu).
#include <gtest/gtest.h>

#include <sstream>

#include "app/Harness.h"
#include "core/CunDangManager.h"
#include "core/ErrorLogOnGUIMyTools.h"
#include "core/MyTool.h"
#include "e2e_util.h"
#include "engine/Log.h"
#include "engine/Png.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kStory = "Canvas/Panel_JuQing";
const std::string kStoryContent = "Canvas/Panel_JuQing/Canvas/Image_content/";
const std::string kSet = "Canvas/Panel_GameSet/Canvas/Image_content/";
const std::string kLog = "Canvas/Panel_ErrLog/Canvas/Image_content/";

class MainSideScreens : public e2e::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        h_ = std::make_unique<app::Harness>(e2e::GameOptions(data_, 5));
        ASSERT_TRUE(e2e::EnterSlot1(*h_));
        h_->Frame();
    }
    // The opening of a new slot would cover the menu a second after the start: the tests of the
    // menu's screens play a slot that has seen it.
    void SkipOpening() { CunDangManager::currUserObj->UJuQingJinDu = 1; }
    void ClickMenu(const std::string& label) { ASSERT_TRUE(e2e::ClickMenu(*h_, label)); }
    void TearDown() override {
        h_.reset();
        ErrorLogOnGUIMyTools::RemoveHookForTest();
        SessionTest::TearDown();
    }
    // Reads the story on: waits for the line to wait for a tap, then taps; false past the cap.
    bool ReadOneLine() {
        if (!h_->RunUntil([&] { return Shown(kStoryContent + "showTiShi"); }, 30.0)) return false;
        return static_cast<bool>(h_->Click(kStory));
    }

    fs::path data_ = e2e::FreshDir("main-side-screens");
};

}  // namespace

TEST_F(MainSideScreens, TheStoryPlaysTheOpeningThenTheGuideWithItsPart) {
    EXPECT_FALSE(Shown(kStory));
    ASSERT_TRUE(h_->RunUntil([&] { return Shown(kStory); }, 1.5));  // a second after the start
    EXPECT_EQ(h_->Texts(kStoryContent + "showTitle"), "剧情");
    for (int i = 0; i < 9; ++i) ASSERT_TRUE(ReadOneLine()) << i;
    EXPECT_FALSE(Shown(kStory));
    ASSERT_TRUE(h_->RunUntil([&] { return Shown(kStory); }, 2.0));  // the guide, a second later
    EXPECT_EQ(h_->Texts(kStoryContent + "showTitle"), "新手指引");
    ASSERT_TRUE(ReadOneLine());
    ASSERT_TRUE(h_->RunUntil([&] { return Shown(kStoryContent + "showTiShi"); }, 30.0));
    EXPECT_NE(h_->Texts(kStoryContent + "showContent").find("\n获得：狼大脑 × 1"), std::string::npos);
    const std::string parts = e2e::ReadBytes(data_ / "cundang1" / "currBuJianList.json");
    EXPECT_NE(parts.find("狼大脑"), std::string::npos);
    for (int i = 0; i < 3 && Shown(kStory); ++i) ReadOneLine();
    EXPECT_FALSE(Shown(kStory));
    EXPECT_TRUE(Shown("Canvas/Panel_ShuoMing")) << "the guide overlay follows the guide";
}

TEST_F(MainSideScreens, SettingsSaveTheMusicVolume) {
    SkipOpening();
    ClickMenu("设置");
    ASSERT_TRUE(Shown("Canvas/Panel_GameSet"));
    EXPECT_EQ(h_->Texts(kSet + "comSlider_withText2/comText"), "3 / 10");
    // A press at 70 % of the music slider's track sets it to 7.
    eng::Node* slider = h_->Find(kSet + "comSlider_withText2");
    ASSERT_TRUE(slider);
    const eng::RectF r = slider->WorldRect();
    eng::InputEvent press;
    press.type = eng::InputType::PointerDown;
    press.x = r.x + r.w * 0.7f;
    press.y = r.y + r.h / 2;
    h_->engine().HandleInput(press);
    eng::InputEvent up = press;
    up.type = eng::InputType::PointerUp;
    h_->engine().HandleInput(up);
    EXPECT_EQ(h_->Texts(kSet + "comSlider_withText2/comText"), "7 / 10");
    Click(kSet + "comButton_save");
    EXPECT_FALSE(Shown("Canvas/Panel_GameSet"));
    EXPECT_NE(e2e::ReadBytes(data_ / "cundang1" / "currUserObj.json").find("\"Vol_background\":7"), std::string::npos);
}

TEST_F(MainSideScreens, TheErrorLogShowsWhatWentWrongAndClears) {
    SkipOpening();
    ClickMenu("error");
    EXPECT_EQ(h_->Texts(kLog + "showCount"), "<color=#5B5B5B>暂无错误日志</color>");
    Click("Canvas/Panel_ErrLog/Image_close");
    eng::Log::Error("读取物品时产生了错误：bad row");
    ClickMenu("error");
    EXPECT_NE(h_->Texts(kLog + "comScrollText").find("读取物品时产生了错误：bad row"), std::string::npos);
    EXPECT_NE(h_->Texts(kLog + "showCount").find("当前第 <color=blue>1</color> 条"), std::string::npos);
    const std::string file = (data_ / "main_error_log.png").string();
    const app::Harness::Outcome shot = h_->Screenshot(file);
    EXPECT_TRUE(shot) << shot.why;
    Click(kLog + "comButton3");
    EXPECT_EQ(h_->Texts("Canvas/Image_Waring/comText"), "<color=red>已经是最后一条了</color>");
    Click(kLog + "comButton1");
    EXPECT_EQ(h_->Texts(kLog + "showCount"), "<color=#5B5B5B>暂无错误日志</color>");
}
