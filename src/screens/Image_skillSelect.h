// The skill list of the training-coin exchange: one row per skill of the follower; choosing a
// row pays 50 training coins and opens the replacements for that skill.
#pragma once

#include <functional>

#include "core/BaseFormBehaviour.h"
#include "core/records/Records.h"
#include "engine/Handles.h"

class Image_skillDuiHuan;

class Image_skillSelect : public BaseFormBehaviour {
    ENG_COMPONENT(Image_skillSelect)

public:
    static constexpr const char* kRowPrefab = "Prefabs/Main/one_select_prefab";

    Image_skillSelect() = default;
    Image_skillSelect(const Image_skillSelect& other) : BaseFormBehaviour(other) {}

    eng::NodeRef tran_content;
    eng::ComponentRef<Image_skillDuiHuan> class_skillDuiHuan;

    void LoadSkillSelectList(const Ref<User::UGuaiWuModel>& currGM, std::function<void()> callback);

private:
    void FindWidgets();
    void AddRow(const std::string& caption, std::function<void()> onChoose);
    void Choose(const Ref<User::UGuaiWuModel>& currGM, const std::string& sType, const std::string& sName);

    std::function<void()> callback_;
};
