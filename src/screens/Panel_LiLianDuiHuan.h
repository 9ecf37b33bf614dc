// The training-coin exchange: a follower spends 50 training coins on a raise of one attribute
// (chosen from up to three offers drawn after paying) or on swapping one of its skills for one
// of up to four drawn replacements (the panels Image_skillSelect and Image_skillDuiHuan).
#pragma once

#include "core/records/Records.h"
#include "core/ui/FormDecls.h"

class Image_skillSelect;
class Image_skillDuiHuan;

class Panel_LiLianDuiHuan : public BaseFormBehaviour {
    ENG_COMPONENT(Panel_LiLianDuiHuan)

public:
    static constexpr int kXiaoHao = 50;
    static constexpr int kOfferRows = 3;

    Panel_LiLianDuiHuan() = default;
    // A copy looks its widgets up again at its first load.
    Panel_LiLianDuiHuan(const Panel_LiLianDuiHuan& other) : BaseFormBehaviour(other) {}

    eng::ComponentRef<comScrollText> text_show;
    eng::ComponentRef<eng::Button> btn_tiSheng, btn_duiHuan;
    eng::NodeRef tran_select;
    eng::ComponentRef<Image_skillSelect> class_skillSelect;
    eng::ComponentRef<Image_skillDuiHuan> class_skillDuiHuan;

    Ref<User::UGuaiWuModel> currGM;
    std::function<void()> callback;

    void LoadDuiHuanMessage(const Ref<User::UGuaiWuModel>& currGM_, std::function<void()> callback_);

    // The two buttons, as their clicks run them.
    void DoTiSheng();
    void DoDuiHuanSkill();

    // The exchange text of a follower (a follower without a raise list gets an empty one).
    static std::string GetDuiHuanShowText(User::UGuaiWuModel& gm);

private:
    void FindWidgets();
    void ShowOffers(const List<Ref<User::UTiShengValue>>& offers);
    void TakeOffer(const Ref<User::UTiShengValue>& offer);
};

// Places the hidden screen (named after its class) with its two skill panels under the canvas
// and registers the pooled row "Prefabs/Main/one_select_prefab". Place it before the common
// dialogs.
eng::Node& BuildPanel_LiLianDuiHuan(eng::Node& canvas);
