// The walk from the player's region to another one, opened from a region row of the main
// screen: it shows the destination and its energy cost and, once the player departs, fills a
// bar of 100 steps of 0.02 s of game time (twice as fast with a fused "脚") and moves the
// player on arrival. The energy is paid on arrival, so a walk cut short (the screen hidden,
// the scene left, the game closed) costs nothing and moves nothing.
#pragma once

#include "core/records/Records.h"
#include "core/ui/FormDecls.h"
#include "screens/Panel_moveHub.h"

class Panel_move : public BaseFormBehaviour {
    ENG_COMPONENT(Panel_move)

public:
    static constexpr int kFull = 100;
    static constexpr float kStepSeconds = 0.02f;

    Panel_move() = default;
    // A copy looks its widgets up again at its first load.
    Panel_move(const Panel_move& other) : BaseFormBehaviour(other) {}

    float time_cd_leiji = 0;
    eng::NodeRef btn_close;
    eng::ComponentRef<comScrollText> showText_scroll;
    eng::ComponentRef<eng::Slider> slider_jindu;
    eng::ComponentRef<eng::Button> btn_chufa;
    bool hasNengLiang = false;
    int currJinDu = 0;
    std::string mapName, quYuName;
    bool isMoving = false;
    MoveHub class_main;
    int val_NengLiangXiaoHao = 0;
    int val_moveSuDu = 1;

    // Prepares a walk to that region; refused with a toast (and the screen hidden) when the
    // player lacks the energy or the region is not in the catalogue.
    void LoadMoveMessage(const Ref<Map::QuYu>& quQuObj, MoveHub class_main_);
    void LoadJinDu();
    // The departure button's action.
    void DoChuFa();

protected:
    // Fixed steps are game time, so a walk lasts as long at any frame rate, windowed or not.
    void FixedUpdate(float dt) override;
    void OnDisable() override;

private:
    void FindWidgets();
    void DoDaoDa();
};

// Places the hidden screen (named after its class) under the canvas. Place it before the
// common dialogs.
eng::Node& BuildPanel_move(eng::Node& canvas);
