/*
 * Drives the settings screen in a live scene and compares the places a setting can be: the slider
 * captions, the live record in memory and the record read back from the save file. A typical test
 * starts a slot, opens the panel, moves a control and checks that the live record follows at once,
 * while the file and the playing volume follow only on saving. The slot has to come first, because
 * the helper for the live record dereferences the current user. Other tests cover odd or absent
 * settings, the reset with its question, and the drawn picture.
 */
#include <gtest/gtest.h>

#include "core/ui/comToggle.h"
#include "engine/ui/Slider.h"
#include "screens/Panel_GameSet.h"
#include "test_story_screens_support.h"

namespace {

namespace fs = std::filesystem;
constexpr const char* kScreen = "Canvas/Panel_GameSet";
const std::string kContent = "Canvas/Panel_GameSet/Canvas/Image_content/";
const std::string kSure = "Canvas/Panel_sureForm/Canvas/Image_content/";

class GameSet : public storytest::SideScreens {
protected:
    // Loading fills the controls from the live record, so a test that alters the record behind the
    // panel calls this again to see the result.
    Panel_GameSet& Open() {
        auto& p = screen_->OpenAndGetFormClass<Panel_GameSet>("Panel_GameSet");
        p.LoadPanel_GameSetMessage();
        return p;
    }
    // Sliders 1 to 4 stand for Vol_yinxiao, Vol_background, Value_KaiQiLingXia and
    // Value_GuanBiLingXia, in that order.
    std::string Caption(int slider) { return TextAt(kContent + "comSlider_withText" + std::to_string(slider) + "/comText"); }
    eng::Slider& SliderAt(int slider) { return Get<eng::Slider>(kContent + "comSlider_withText" + std::to_string(slider)); }
    std::string AutoShown() { return Get<comToggle>(kContent + "comToggle5").GetCurrToggleValue(); }
    // Reads the save data anew on each call, so it shows what was written and not what is in
    // memory; null when the read fails or holds no user.
    Ref<User::UGameSet> Stored() {
        const auto read = MyTool::GetObjFromSaveData<Ref<User>>(SaveSlots::kUserObj);
        return read.ok() && read.value ? read.value->UGameSetObj : nullptr;
    }
    // Fetch this afresh instead of keeping the reference, since UGameSetObj can be replaced by
    // another object.
    User::UGameSet& Live() { return *CunDangManager::currUserObj->UGameSetObj; }
};

}  // namespace

TEST_F(GameSet, ANewSlotShowsItsDefaults) {
    ASSERT_NO_FATAL_FAILURE(StartSlot());
    Open();
    EXPECT_EQ(Caption(1), "5 / 10");
    EXPECT_EQ(Caption(2), "3 / 10");
    EXPECT_EQ(Caption(3), "70 / 100");
    EXPECT_EQ(Caption(4), "95 / 101");
    EXPECT_EQ(AutoShown(), "关闭");
    EXPECT_EQ(Live().Value_AutoTanSuo, "关闭");
}

TEST_F(GameSet, ControlsEditTheLiveRecordAndSaveWritesItAndSetsTheMusicVolume) {
    ASSERT_NO_FATAL_FAILURE(StartSlot());
    AudioManager::SuiJiPlayBackground("环境");
    const std::string music = AudioManager::currPlayName_background;
    ASSERT_FALSE(music.empty());
    // The default of 3 out of 10 plays as 3 / 10 = 0.3.
    EXPECT_FLOAT_EQ(eng::Audio::Recording()->VolumeOf(music), 0.3f);
    Open();

    SliderAt(2).SetValue(7.f);  // as a drag would
    SliderAt(3).SetValue(40.f);
    SliderAt(4).SetValue(101.f);
    ASSERT_TRUE(Click(kContent + "comToggle5/Toggle1"));  // "开启"
    EXPECT_EQ(Caption(2), "7 / 10");
    EXPECT_EQ(Live().Vol_background, 7);
    EXPECT_EQ(Live().Value_KaiQiLingXia, 40);
    EXPECT_EQ(Live().Value_GuanBiLingXia, 101);
    EXPECT_EQ(Live().Value_AutoTanSuo, "开启");
    // In play at once, on file and in the speakers only after saving.
    EXPECT_EQ(Stored()->Vol_background, 3);
    EXPECT_FLOAT_EQ(eng::Audio::Recording()->VolumeOf(music), 0.3f);

    ASSERT_TRUE(Click(kContent + "comButton_save"));
    EXPECT_FALSE(Shown(kScreen));
    const Ref<User::UGameSet> stored = Stored();
    ASSERT_TRUE(stored);
    // Slider 1 was not moved, so its default of 5 must come through the save unchanged.
    EXPECT_EQ(stored->Vol_yinxiao, 5);
    EXPECT_EQ(stored->Vol_background, 7);
    EXPECT_EQ(stored->Value_KaiQiLingXia, 40);
    EXPECT_EQ(stored->Value_GuanBiLingXia, 101);
    EXPECT_EQ(stored->Value_AutoTanSuo, "开启");
    EXPECT_FLOAT_EQ(eng::Audio::Recording()->VolumeOf(music), 0.7f);
    // The music setting reaches this source as 7 / 10, while "dianji" below follows the untouched
    // Vol_yinxiao as 5 / 10.
    EXPECT_FLOAT_EQ(AudioManager::instance->SourceOf("b_fire")->volume(), 0.7f);
    EXPECT_FLOAT_EQ(AudioManager::instance->SourceOf("dianji")->volume(), 0.5f);
}

TEST_F(GameSet, OddStoredSettingsAreShownSafelyAndKeptUntilMoved) {
    ASSERT_NO_FATAL_FAILURE(StartSlot());
    // Slider 1 ends at 10, so 12 cannot be shown on it.
    Live().Vol_yinxiao = 12;
    Live().Value_AutoTanSuo = nullptr;
    Open();
    EXPECT_EQ(Caption(1), "0 / 10");  // out of range: not shown ...
    EXPECT_EQ(Live().Vol_yinxiao, 12);  // ... and not changed
    EXPECT_EQ(AutoShown(), "关闭");      // unset reads as off, as the run screen takes it
    SliderAt(1).SetValue(4.f);
    EXPECT_EQ(Live().Vol_yinxiao, 4);

    // A record stored without settings gets a new slot's.
    CunDangManager::currUserObj->UGameSetObj = nullptr;
    Open();
    ASSERT_TRUE(CunDangManager::currUserObj->UGameSetObj);
    EXPECT_EQ(Live().Vol_yinxiao, 5);
    EXPECT_EQ(Live().Value_GuanBiLingXia, 95);
    EXPECT_EQ(Caption(4), "95 / 101");
}

TEST_F(GameSet, WithoutASlotThereIsNothingToEdit) {
    Open();
    EXPECT_TRUE(Logged(eng::LogType::Error, "设置界面打不开"));
}

TEST_F(GameSet, ResetAsksFirstCancelKeepsEveryFileConfirmEmptiesTheSlotAndQuits) {
    ASSERT_NO_FATAL_FAILURE(StartSlot());
    Open();
    // The snapshot is compared after cancelling, so a change to any file in it fails the test.
    const auto before = Snapshot(dir());
    ASSERT_FALSE(before.empty());

    ASSERT_TRUE(Click(kContent + "comButton_chongzhi"));
    EXPECT_EQ(eng::Audio::Recording()->Played().back(), "dianji");
    ASSERT_TRUE(Shown("Canvas/Panel_sureForm"));
    EXPECT_EQ(TextAt(kSure + "showTitle"), "重置存档");
    EXPECT_EQ(TextAt(kSure + "comScrollText/Viewport/Content"),
              "确定要<color=red>重置</color>当前存档吗？\n<color=blue>此操作会清空当前所有数据！</color>\n"
              "<color=red>重置后需要重新进入游戏</color>");
    ASSERT_TRUE(Click(kSure + "comButton2"));
    // Some time passes before the checks, so that a write or quit that comes slightly late is seen
    // too.
    RunSeconds(0.2);
    EXPECT_EQ(Snapshot(dir()), before);
    EXPECT_FALSE(eng::Device::QuitRequested());
    EXPECT_TRUE(Shown(kScreen));

    ASSERT_TRUE(Click(kContent + "comButton_chongzhi"));
    ASSERT_TRUE(Click(kSure + "comButton1"));
    EXPECT_TRUE(eng::Device::QuitRequested());
    // The slot's folder itself stays; only its contents go.
    EXPECT_TRUE(fs::is_directory(dir() / "cundang1"));
    EXPECT_TRUE(fs::is_empty(dir() / "cundang1"));
}

TEST_F(GameSet, TheScreenIsReadableOffScreen) {
    ASSERT_NO_FATAL_FAILURE(StartSlot());
    Open();
    const eng::RgbaImage img = Shoot("settings");
    ASSERT_EQ(img.width, eng::kCanvasWidth);
    // The minimums show that enough coloured pixels lie in each label's area, not that the words
    // are right.
    for (int i = 1; i <= 4; ++i) EXPECT_GT(Count(img, kContent + "showText" + std::to_string(i), Ink), 300) << i;
    EXPECT_GT(Count(img, kContent + "comSlider_withText2/comText", Ink), 200);
    EXPECT_GT(Count(img, kContent + "comButton_chongzhi", Red), 150);
    EXPECT_GT(Count(img, kContent + "comButton_save", Blue), 150);
}
