// The taming panel of the settlement: the run's tamable monsters with the essence each needs,
// taming one (refused for a second unique boss or a missing resonance crystal), and a view of
// the followers already owned.
#pragma once

#include "core/records/Records.h"
#include "core/ui/FormDecls.h"

class Image_shoufu : public BaseFormBehaviour {
    ENG_COMPONENT(Image_shoufu)

public:
    static constexpr const char* kKeShouFu = "可收服怪物";
    static constexpr const char* kYiYou = "已有随从";

    // The follower detail lives with the follower screens; whoever assembles the scene hands
    // in how to show a monster there, read-only. Unset, a row press only plays its sound.
    static inline std::function<void(BaseFormBehaviour& settlement, const Ref<GuaiWu>&)> openGuaiWuDetail;

    Image_shoufu() = default;
    Image_shoufu(const Image_shoufu& other) : BaseFormBehaviour(other), one_guaiwu_shoufu(other.one_guaiwu_shoufu) {}

    eng::NodeRef one_guaiwu_shoufu;
    eng::ComponentRef<comButtonGroup> btn_group;
    eng::NodeRef tran_content;
    eng::ComponentRef<eng::Text> text_showTotCount;
    std::string currSelectBtnName = kKeShouFu;
    Ref<GuaiWu> currGuaiWuObj_ShouFu;

    void LoadShouFuGuaiWuMessage();
    void LoadGuaiWuList();
    // The tame button of a row: refusal, or the confirmation and then the taming.
    void DoShouFu(const Ref<GuaiWu>& m, int jingHunNeed);

    // The owned follower that makes a unique boss untamable, or null.
    static Ref<GuaiWu> OwnedUniqueBoss(const GuaiWu& m);
    // Families tamed with a resonance crystal instead of essence.
    static bool NeedsGongMingShuiJing(const std::string& gSort);

private:
    bool found_ = false;
    // The settlement, whose siblings are the warning, the confirmation and the follower detail.
    BaseFormBehaviour& Owner();
    eng::Node& AddRow(const Ref<GuaiWu>& m, const std::string& jingHun);
    void ShouFu(const Ref<GuaiWu>& m, int jingHunNeed);
};
