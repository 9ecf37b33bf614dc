// The replacements of one skill in the training-coin exchange: passives the follower can learn
// and, for an active skill, related actives it lacks; choosing one swaps it in and saves.
#pragma once

#include "core/records/Records.h"
#include "core/ui/FormDecls.h"

class Image_skillDuiHuan : public BaseFormBehaviour {
    ENG_COMPONENT(Image_skillDuiHuan)

public:
    static constexpr int kMaxOffers = 4;
    static constexpr int kMaxZhuDongOffers = 2;

    Image_skillDuiHuan() = default;
    Image_skillDuiHuan(const Image_skillDuiHuan& other) : BaseFormBehaviour(other) {}

    eng::ComponentRef<eng::Text> text_show;
    eng::NodeRef tran_content;

    // sType "主动" offers related actives too; any other kind is taken for a passive.
    void LoadSkillDuiHuanList(const Ref<GuaiWu>& currG, const std::string& sType, const std::string& sName,
                              std::function<void()> callback);

private:
    void AddRow(const std::string& caption, std::function<void()> onChoose);
    void Swap(const Ref<GuaiWu>& currG, const std::string& sType, const std::string& sName,
              const Ref<Skill::Skill_BeiDong>& beiDong, const Ref<Skill::Skill_ZhuDong>& zhuDong);

    std::function<void()> callback_;
};
