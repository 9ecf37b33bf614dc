// The list of drawn second-attribute candidates of a part: choosing a row hands that candidate
// to the opener and hides the list. It has no close control: the re-roll it finishes has been
// paid for, so the player always leaves it with a choice.
#pragma once

#include <functional>

#include "core/BaseFormBehaviour.h"
#include "core/records/Records.h"
#include "engine/Handles.h"
#include "screens/one_select_prefab.h"

class Panel_BuJianShuXingSelect : public BaseFormBehaviour {
    ENG_COMPONENT(Panel_BuJianShuXingSelect)

public:
    static constexpr const char* kRowPrefab = kOneSelectPrefab;

    Panel_BuJianShuXingSelect() = default;
    Panel_BuJianShuXingSelect(const Panel_BuJianShuXingSelect& other) : BaseFormBehaviour(other) {}

    eng::NodeRef tran_content;

    // One row per candidate; an empty list (nothing to choose) hides the screen at once.
    void LoadNengLiSelectList(const List<Ref<Skill::Skill_BeiDong>>& bObjList,
                              std::function<void(const Ref<Skill::Skill_BeiDong>&)> callback);

    // The row text of a candidate.
    static std::string RowText(const Skill::Skill_BeiDong& b);
};

// Places the hidden list (named after its class) under the canvas and registers the row it
// pools.
eng::Node& BuildPanel_BuJianShuXingSelect(eng::Node& canvas);
