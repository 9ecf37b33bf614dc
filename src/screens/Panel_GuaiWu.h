// The sheet of one follower with its armour and weapon slots. In action mode (from the follower
// list) it feeds gear for experience below level 60, resets a tamed boss to its boss build from
// level 60, runs the follower trial at level 60 and, once the trial is passed, starts trainings
// and opens the training-coin exchange. Read-only mode (from the settlement) only shows.
#pragma once

#include "core/records/Records.h"
#include "core/ui/FormDecls.h"

class Panel_GuaiWu : public BaseFormBehaviour {
    ENG_COMPONENT(Panel_GuaiWu)

public:
    static constexpr int kMaxLevel = 60;
    static constexpr const char* kShiLianShuiJing = "试炼水晶";
    static constexpr const char* kQiZhaShuiJing = "欺诈水晶";
    static constexpr const char* kBenYuanShuiJing = "本源水晶";
    static constexpr const char* kLiLianShuiJing = "历练水晶";
    static constexpr const char* kTiJiao = "提交试炼";
    static constexpr const char* kXinXi = "试炼信息";
    static constexpr const char* kKaiQi = "开启试炼";
    static constexpr int kShiLianBossCount = 5;

    Panel_GuaiWu() = default;
    // A copy looks its widgets up again at its first load.
    Panel_GuaiWu(const Panel_GuaiWu& other) : BaseFormBehaviour(other) {}

    eng::ComponentRef<comScrollText> class_show;
    eng::NodeRef tran_btn1, tran_ben2, tran_btn3, tran_btn4, tran_btn5;
    eng::ComponentRef<eng::Button> btn_huju, btn_wuqi;
    eng::ComponentRef<eng::Text> text_btn_huju, text_btn_wuqi;
    Ref<Goods::Goods_SuiCong> currS_huju, currS_wuqi;

    Ref<GuaiWu> currGuaiWu;
    bool showTunShi = false;
    std::function<void()> callback;
    // The follower's record (null for a monster that is no follower) and the crystals of the
    // trial found at load.
    Ref<User::UGuaiWuModel> currGM;
    Ref<Goods> goods_shiLian, goods_qiZha;

    void LoadGuaiWuMessage(const Ref<GuaiWu>& currGuaiWu_, bool showTunShi_, std::function<void()> callback_);

    // The actions, as their buttons run them.
    void DoWeiYang();
    void DoHuiGui();
    void DoShiLian();
    void DoLiLian();
    void DoDuiHuan();
    void DoSlot(const std::string& gSort);

    // Experience of feeding count units of a bag entry (0 for an item that is not gear food).
    static long long GetWeiYangJingYan(const Goods& g, int count);
    // The trial's boss pool, in the order it is drawn from.
    static List<Str> GetShiLianBossPool();

private:
    void FindWidgets();
    void LoadButtons();
    void LoadSlots();
    // The caller's refresh, then this screen again with the follower as it is now.
    void AfterChange();
    void Reload();
    void EatGoods(const IntDict& chosen);
    void DoHuiGuiSure();
    void StartShiLian();
    void ShowShiLianXinXi();
    void SubmitShiLian();
    void PayAndBeginLiLian(int nanDu);
    void PutOn(const Ref<Goods>& view);
};

// Places the hidden screen (named after its class) under the canvas. It opens its siblings
// "Panel_GoodsSuiCong", "Panel_GoodsSelect_one", "Panel_GoodsSelect_more", "Panel_NanDuSelect"
// and "Panel_LiLianDuiHuan"; place it before the common dialogs.
eng::Node& BuildPanel_GuaiWu(eng::Node& canvas);
