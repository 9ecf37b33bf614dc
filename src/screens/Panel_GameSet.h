// The settings screen: the five settings of the current slot (effects and music volume, the two
// HP thresholds of the 灵匣 heal, automatic exploration) edited in place on the player record,
// a save button that applies the volumes and writes the player file, and the reset of the slot
// behind a confirmation.
#pragma once

#include "core/records/Records.h"
#include "core/ui/FormDecls.h"

class Panel_GameSet : public BaseFormBehaviour {
    ENG_COMPONENT(Panel_GameSet)

public:
    static constexpr const char* kChongZhiText =
        "确定要<color=red>重置</color>当前存档吗？\n<color=blue>此操作会清空当前所有数据！</color>\n"
        "<color=red>重置后需要重新进入游戏</color>";
    static constexpr const char* kChongZhiTitle = "重置存档";

    Panel_GameSet() = default;
    // A copy looks its widgets up again at its first load.
    Panel_GameSet(const Panel_GameSet& other) : BaseFormBehaviour(other) {}

    eng::ComponentRef<comSlider_widthText> slider_yinxiao;
    eng::ComponentRef<comSlider_widthText> slider_backgroundYinYue;
    eng::ComponentRef<comSlider_widthText> slider_kaiqilingxia;
    eng::ComponentRef<comSlider_widthText> slider_guanbilingxia;
    eng::ComponentRef<comToggle> toggle_autoFire;
    eng::ComponentRef<eng::Button> btn_chongzhi;
    eng::ComponentRef<eng::Button> btn_save;
    Ref<User::UGameSet> currSetObj;

    // Binds the screen to the current slot's settings and fills the controls. Without a
    // player record there is nothing to edit: an error line, and the controls stay as they were.
    void LoadPanel_GameSetMessage();

    // The save button: volumes to the sound sources, the player file written, the screen hidden.
    void DoSave();
    // The reset button: asks first; on "确定" empties the slot's folder and ends the game.
    void DoChongZhi();

private:
    void FindWidgets();
    void LoadControls();
};
