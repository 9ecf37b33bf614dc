#include "screens/Panel_GameSet.h"

#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "core/ui/Bind.h"
#include "core/ui/UiFind.h"
#include "core/ui/comSlider_widthText.h"
#include "core/ui/comToggle.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "progression/NewPlayerTables.h"
#include "progression/UserManager.h"

namespace {

constexpr const char* kKaiQi = "开启";
constexpr const char* kGuanBi = "关闭";

}  // namespace

void Panel_GameSet::FindWidgets() {
    const std::string c = "Canvas/Image_content/";
    slider_yinxiao = uifind::Ref<comSlider_widthText>(node(), c + "comSlider_withText1");
    slider_backgroundYinYue = uifind::Ref<comSlider_widthText>(node(), c + "comSlider_withText2");
    slider_kaiqilingxia = uifind::Ref<comSlider_widthText>(node(), c + "comSlider_withText3");
    slider_guanbilingxia = uifind::Ref<comSlider_widthText>(node(), c + "comSlider_withText4");
    toggle_autoFire = uifind::Ref<comToggle>(node(), c + "comToggle5");
    btn_chongzhi = uifind::Ref<eng::Button>(node(), c + "comButton_chongzhi");
    btn_save = uifind::Ref<eng::Button>(node(), c + "comButton_save");
    uikit::Bind(*btn_chongzhi, [this] { DoChongZhi(); });
    uikit::Bind(*btn_save, [this] { DoSave(); });
}

void Panel_GameSet::LoadPanel_GameSetMessage() {
    const Ref<User>& user = CunDangManager::currUserObj;
    if (!user) {
        eng::Log::Error("设置界面打不开：还没有进入存档");
        return;
    }
    if (!user->UGameSetObj) user->UGameSetObj = progression::NewSlotGameSet();
    currSetObj = user->UGameSetObj;
    if (!btn_save) FindWidgets();
    LoadControls();
}

// The controls write the live record: a change counts for the next battle or run even unsaved.
void Panel_GameSet::LoadControls() {
    const Ref<User::UGameSet> set = currSetObj;
    slider_yinxiao->LoadSliderCtr(0, 10, [set](float v) { set->Vol_yinxiao = MyTool::RoundToInt(v); },
                                  static_cast<float>(set->Vol_yinxiao));
    slider_backgroundYinYue->LoadSliderCtr(0, 10, [set](float v) { set->Vol_background = MyTool::RoundToInt(v); },
                                           static_cast<float>(set->Vol_background));
    slider_kaiqilingxia->LoadSliderCtr(0, 100, [set](float v) { set->Value_KaiQiLingXia = MyTool::RoundToInt(v); },
                                       static_cast<float>(set->Value_KaiQiLingXia));
    slider_guanbilingxia->LoadSliderCtr(0, 101, [set](float v) { set->Value_GuanBiLingXia = MyTool::RoundToInt(v); },
                                        static_cast<float>(set->Value_GuanBiLingXia));
    // A stored value out of range leaves its slider where it was; the caption says where that is.
    for (auto* s : {&slider_yinxiao, &slider_backgroundYinYue, &slider_kaiqilingxia, &slider_guanbilingxia})
        (*s)->LoadShowValue();
    // The run screen knows only these two words and takes anything else for "关闭"; the group
    // shows it so, instead of switching its first option on for an unset value.
    const std::string stored = set->Value_AutoTanSuo.str();
    const std::string shown = stored == kKaiQi ? kKaiQi : kGuanBi;
    toggle_autoFire->LoadToggleGroup_DanXuan(shown, [set](const std::string& on) { set->Value_AutoTanSuo = on; });
}

void Panel_GameSet::DoSave() {
    AudioManager::ReLoadSoundDicList();
    UserManager::SaveUserObj();
    node().SetActive(false);
}

void Panel_GameSet::DoChongZhi() {
    AudioManager::PlayYinXiao(AudioManager::YinXiao::点击, false);
    OpenSureForm(
        kChongZhiText,
        [](bool sure) {
            if (!sure) return;
            // A failed wipe has said why in the log; the game ends all the same.
            MyTool::ClearCurrCunDang();
            MyTool::QuitGame();
        },
        kChongZhiTitle);
}
