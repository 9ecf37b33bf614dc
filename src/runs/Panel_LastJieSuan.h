// The settlement of an exploration: what the run grants (all of it, half of it by rolls after
// an early leave, nothing after a lost fight or an emergency retreat), the kills paying off
// the parts' rejection, the defeat penalty, three tabs of text, the taming panel, and leaving
// with the grant, the whole-slot save and scene "Main".
#pragma once

#include "core/records/Records.h"
#include "core/ui/FormDecls.h"

class Panel_LastJieSuan : public BaseFormBehaviour {
    ENG_COMPONENT(Panel_LastJieSuan)

public:
    static constexpr const char* kJiangLi = "奖 励";
    static constexpr const char* kShangHai = "伤害统计";
    static constexpr const char* kJiSha = "击杀列表";

    Panel_LastJieSuan() = default;
    // The grant belongs to one run: a copy starts empty and unprepared.
    Panel_LastJieSuan(const Panel_LastJieSuan& other) : BaseFormBehaviour(other) {}

    eng::ComponentRef<comButtonGroup> class_btnGroup;
    eng::ComponentRef<comScrollText> class_showText;
    eng::ComponentRef<eng::Button> btn_shoufu;
    eng::ComponentRef<eng::Button> btn_likai;
    List<Ref<Goods>> list_goods = NewList<Ref<Goods>>();
    List<Ref<BuJian>> list_bujian = NewList<Ref<BuJian>>();
    IntDict dicList_jinghun = NewDict<int>();
    IntDict dicList_suicongjingyan = NewDict<int>();
    int val_jingyan = 0;
    int val_nengliang = 0;
    std::string currSelectBtnName = kJiangLi;

    // Prepares the settlement of the current run; only the first call of a run counts.
    void LoadTanSuoResult();
    void LoadText();
    // Shows the taming panel.
    void ShouFuGuaiWu();
    // Grants (once), writes the whole slot and loads scene "Main". A slot that cannot be written
    // keeps the player here, told why, and the button tries again.
    void DoLiKai();
    // What a quit of the game keeps of the shown settlement: what its leave button grants and
    // writes, the tamed followers among it, without the way to "Main".
    static void LeaveOnQuit();

    // The early-leave share of the run's spoils, each thing kept on a roll of 50 or more.
    void BanJianFenPei(FireModel::TanSuoModel& r);
    // The run's kills pay off the rejection values of the fused parts, in list order.
    static void DiXiaoPaiYi(int kills);
    // The text of the reward tab after a lost run, applying the penalty the first time.
    std::string ShiBaiChengFa();

private:
    bool prepared_ = false;
    bool granted_ = false;
    bool left_ = false;
    bool penaltyDone_ = false;
    std::string penaltyText_;
    void FindWidgets();
    std::string JiangLiText();
    void Grant();
    void KeepGrant();
};
